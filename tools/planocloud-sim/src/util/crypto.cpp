/*
 * Wraps OpenSSL for password hashing, random tokens and UUIDs, and turns all byte output into
 * lower-case hex through toHex. hashPassword and verifyPassword share the four-part text form.
 * verifyPassword splits that text, decodes the salt and hash with fromHex, reruns derive with the
 * stored salt and iteration count, and compares the two results.
 */
#include "util/crypto.h"

#include "util/text.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <stdexcept>
#include <vector>

namespace planocloud::crypto {

namespace {

constexpr int saltBytes = 16;
constexpr int hashBytes = 32;

std::string toHex(const unsigned char *data, std::size_t size) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        // High nibble first, so the byte 0xA5 becomes "a5".
        out += digits[data[i] >> 4];
        out += digits[data[i] & 15];
    }
    return out;
}

std::vector<unsigned char> fromHex(std::string_view hex) {
    std::vector<unsigned char> out;
    // An odd length or any character outside 0-9 and a-f (upper case included) yields an empty
    // vector, which verifyPassword then rejects.
    if (hex.size() % 2 != 0)
        return out;
    const auto value = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int high = value(hex[i]);
        const int low = value(hex[i + 1]);
        if (high < 0 || low < 0)
            return {};
        out.push_back(static_cast<unsigned char>(high * 16 + low));
    }
    return out;
}

std::vector<unsigned char> derive(std::string_view password, const std::vector<unsigned char> &salt,
                                  int iterations) {
    std::vector<unsigned char> hash(hashBytes);
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                          static_cast<int>(salt.size()), iterations, EVP_sha256(), hashBytes,
                          hash.data()) != 1)
        throw std::runtime_error("password hashing failed");
    return hash;
}

std::vector<unsigned char> randomBytes(int count) {
    std::vector<unsigned char> bytes(static_cast<std::size_t>(count));
    if (RAND_bytes(bytes.data(), count) != 1)
        throw std::runtime_error("no random bytes available");
    return bytes;
}

} // namespace

std::string hashPassword(std::string_view password, int iterations) {
    const auto salt = randomBytes(saltBytes);
    const auto hash = derive(password, salt, iterations);
    return "pbkdf2-sha256$" + std::to_string(iterations) + "$" + toHex(salt.data(), salt.size()) + "$"
         + toHex(hash.data(), hash.size());
}

bool verifyPassword(std::string_view password, std::string_view stored) {
    const auto parts = text::split(stored, '$');
    if (parts.size() != 4 || parts[0] != "pbkdf2-sha256")
        return false;
    const auto iterations = text::parseInt(parts[1]);
    const auto salt = fromHex(parts[2]);
    const auto expected = fromHex(parts[3]);
    // An iteration count outside 1 to 10,000,000, an empty salt or a hash that is not 32 bytes
    // fails before any derivation is run.
    if (!iterations || *iterations < 1 || *iterations > 10'000'000 || salt.empty()
        || expected.size() != hashBytes)
        return false;
    const auto actual = derive(password, salt, static_cast<int>(*iterations));
    // CRYPTO_memcmp takes the same time no matter where the bytes differ.
    return CRYPTO_memcmp(actual.data(), expected.data(), hashBytes) == 0;
}

std::string randomHex(int bytes) {
    const auto random = randomBytes(bytes);
    return toHex(random.data(), random.size());
}

std::string sha256Hex(std::string_view text) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char *>(text.data()), text.size(), digest);
    return toHex(digest, sizeof digest);
}

std::string randomUuid() {
    auto bytes = randomBytes(16);
    // Sets the version nibble to 4 and the top two bits of byte 8 to binary 10, the marks of a
    // version 4 UUID.
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);
    const std::string hex = toHex(bytes.data(), bytes.size());
    // Splits the 32 hex characters into groups of 8-4-4-4-12.
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) + "-"
         + hex.substr(20);
}

} // namespace planocloud::crypto
