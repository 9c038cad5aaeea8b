#pragma once

#include <string>
#include <string_view>

namespace planocloud::crypto {

// A stored password: PBKDF2-HMAC-SHA256 over a random salt. The text form is
// "pbkdf2-sha256$<iterations>$<salt hex>$<hash hex>".
std::string hashPassword(std::string_view password, int iterations);
bool verifyPassword(std::string_view password, std::string_view stored);

// Random bytes as lower-case hex (for tokens).
std::string randomHex(int bytes);
// SHA-256 of the text as lower-case hex (tokens are stored only as this).
std::string sha256Hex(std::string_view text);
// A random version 4 UUID.
std::string randomUuid();

} // namespace planocloud::crypto
