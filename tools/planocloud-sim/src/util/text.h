#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace planocloud::text {

std::string trim(std::string_view text);
std::string lower(std::string_view text);
bool startsWith(std::string_view text, std::string_view prefix);
std::vector<std::string> split(std::string_view text, char separator);
std::string replaceAll(std::string text, std::string_view from, std::string_view to);

// A trimmed decimal integer; none when the text is not one.
std::optional<std::int64_t> parseInt(std::string_view text);
// A trimmed decimal number that may use "," for ".", none when it is not one.
std::optional<double> parseDecimal(std::string_view text);
// Shortest decimal text that reads back as the same number ("5", "2.5").
std::string formatDecimal(double value);
// The value with exactly `decimals` places and a decimal comma, as German servers write it.
std::string formatGermanDecimal(double value, int decimals);

std::string base64Encode(std::string_view bytes);
// Standard Base64 wrapped at 76 characters with CRLF, as MIME bodies carry it.
std::string base64EncodeMime(std::string_view bytes);
std::string quotedPrintableEncode(std::string_view bytes);
std::string htmlEscape(std::string_view text);

} // namespace planocloud::text
