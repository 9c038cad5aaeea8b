/*
 * Provides string helpers for trimming, case folding, splitting and replacing text, for number
 * parsing and formatting that accept or produce '.' or ',' decimals, and for Base64,
 * quoted-printable and HTML encoding. parseInt and parseDecimal build on trim, and parseDecimal
 * and formatGermanDecimal also use replaceAll. base64EncodeMime wraps the output of base64Encode
 * into lines.
 */
#include "util/text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace planocloud::text {

std::string trim(std::string_view text) {
    const auto isBlank = [](unsigned char c) { return std::isspace(c) != 0; };
    while (!text.empty() && isBlank(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return std::string(text);
}

std::string lower(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

bool startsWith(std::string_view text, std::string_view prefix) {
    // substr clamps its length, so a prefix longer than the text simply compares unequal.
    return text.substr(0, prefix.size()) == prefix;
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const auto end = text.find(separator, start);
        // Always yields at least one part. Empty text gives one empty string, "a$$b" gives "a",
        // "", "b", and a trailing separator adds an empty last part.
        parts.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

std::string replaceAll(std::string text, std::string_view from, std::string_view to) {
    if (from.empty())
        return text;
    std::size_t position = 0;
    while ((position = text.find(from, position)) != std::string::npos) {
        text.replace(position, from.size(), to);
        // Skipping past the inserted text stops a replacement that contains the searched text,
        // such as "a" to "aa", from looping.
        position += to.size();
    }
    return text;
}

std::optional<std::int64_t> parseInt(std::string_view text) {
    const std::string trimmed = trim(text);
    if (trimmed.empty())
        return std::nullopt;
    std::int64_t value = 0;
    const char *begin = trimmed.data();
    // from_chars does not accept a leading '+', so it is skipped by hand. Trailing characters or
    // an out-of-range value make the parse fail.
    if (*begin == '+')
        ++begin;
    const auto [end, error] = std::from_chars(begin, trimmed.data() + trimmed.size(), value);
    if (error != std::errc() || end != trimmed.data() + trimmed.size())
        return std::nullopt;
    return value;
}

std::optional<double> parseDecimal(std::string_view text) {
    // A decimal comma is read as a point: " 1,5 " gives 1.5, while "1.234,5" becomes "1.234.5" and
    // fails.
    const std::string trimmed = replaceAll(trim(text), ",", ".");
    if (trimmed.empty())
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
    if (error != std::errc() || end != trimmed.data() + trimmed.size())
        return std::nullopt;
    return value;
}

std::string formatDecimal(double value) {
    char buffer[64];
    // to_chars with no format writes the shortest text that reads back as the same double, so 0.1
    // gives "0.1".
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error != std::errc())
        return "0";
    return std::string(buffer, end);
}

std::string formatGermanDecimal(double value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    // Rounds with printf and swaps the point for a comma, with no thousands grouping: 1234.5 with
    // 2 decimals gives "1234,50".
    return replaceAll(buffer, ".", ",");
}

namespace {

constexpr char base64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

} // namespace

std::string base64Encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // Each full 3-byte group becomes 4 characters. A lone 'M' skips this loop, goes to the tail
    // below and becomes "TQ==".
    for (; i + 2 < bytes.size(); i += 3) {
        const unsigned v = (static_cast<unsigned char>(bytes[i]) << 16)
                         | (static_cast<unsigned char>(bytes[i + 1]) << 8)
                         | static_cast<unsigned char>(bytes[i + 2]);
        out += base64Alphabet[(v >> 18) & 63];
        out += base64Alphabet[(v >> 12) & 63];
        out += base64Alphabet[(v >> 6) & 63];
        out += base64Alphabet[v & 63];
    }
    if (i + 1 == bytes.size()) {
        const unsigned v = static_cast<unsigned char>(bytes[i]) << 16;
        out += base64Alphabet[(v >> 18) & 63];
        out += base64Alphabet[(v >> 12) & 63];
        out += "==";
    } else if (i + 2 == bytes.size()) {
        const unsigned v = (static_cast<unsigned char>(bytes[i]) << 16)
                         | (static_cast<unsigned char>(bytes[i + 1]) << 8);
        out += base64Alphabet[(v >> 18) & 63];
        out += base64Alphabet[(v >> 12) & 63];
        out += base64Alphabet[(v >> 6) & 63];
        out += '=';
    }
    return out;
}

std::string base64EncodeMime(std::string_view bytes) {
    const std::string flat = base64Encode(bytes);
    std::string out;
    // Every line of up to 76 characters ends in CRLF, the last one included; empty input gives
    // empty output.
    for (std::size_t i = 0; i < flat.size(); i += 76) {
        out += flat.substr(i, 76);
        out += "\r\n";
    }
    return out;
}

std::string quotedPrintableEncode(std::string_view bytes) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    std::size_t lineLength = 0;
    const auto emit = [&](std::string_view piece) {
        // A piece that would push the line past 75 characters is preceded by a soft break "=\r\n",
        // so an encoded triple is never split across lines.
        if (lineLength + piece.size() > 75) {
            out += "=\r\n";
            lineLength = 0;
        }
        out += piece;
        lineLength += piece.size();
    };
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        // Line ends become CRLF whatever the input used, because lone CRs are dropped.
        if (c == '\n') {
            out += "\r\n";
            lineLength = 0;
        } else if (c == '\r') {
            continue;
        } else if ((c >= 33 && c <= 126 && c != '=') || (c == ' ' && i + 1 < bytes.size() && bytes[i + 1] != '\n')) {
            emit(std::string(1, static_cast<char>(c)));
        } else {
            const char encoded[] = {'=', hex[c >> 4], hex[c & 15]};
            emit(std::string_view(encoded, 3));
        }
    }
    return out;
}

std::string htmlEscape(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
    return out;
}

} // namespace planocloud::text
