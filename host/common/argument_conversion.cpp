/*
 * Converts the host's UTF-16 command line into the UTF-8 arguments the engine receives.
 * engineArguments cuts each argument to kMaxArgumentLength and converts it with utf8FromUtf16,
 * which encodes each code point through appendUtf8. It then asks qtOptionLength how many arguments
 * to skip.
 */
#include "argument_conversion.h"

#include "qt_options.h"

#include <utility>

namespace host {

namespace {

bool isHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Encodes one code point in one to four bytes. For example, U+00E9 gives 0xC3 0xA9. A surrogate
// pair yields at most 0x10FFFF, so the four-byte branch never needs more.
void appendUtf8(std::string &out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

} // namespace

std::optional<std::string> utf8FromUtf16(std::u16string_view text) {
    std::string out;
    // This reserves one byte per unit; non-ASCII text grows beyond that.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = text[i];
        // A low surrogate seen here has no high surrogate before it, because valid pairs are
        // consumed together below.
        if (isLowSurrogate(unit))
            return std::nullopt;
        if (!isHighSurrogate(unit)) {
            appendUtf8(out, unit);
            continue;
        }
        if (i + 1 == text.size() || !isLowSurrogate(text[i + 1]))
            return std::nullopt;
        // For example, D83D followed by DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        const char32_t low = text[++i];
        appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
    }
    return out;
}

std::vector<std::string> engineArguments(const std::vector<std::u16string> &commandLine) {
    std::vector<std::string> arguments;
    for (std::size_t i = 1; i < commandLine.size(); ++i) {
        // The cut counts code units, so a cut between a high and a low surrogate makes the
        // argument fail conversion and become empty.
        const std::u16string_view argument = std::u16string_view(commandLine[i]).substr(0, kMaxArgumentLength);
        std::string converted = utf8FromUtf16(argument).value_or(std::string());
        // Qt's own options would load plug-ins or style sheets of the caller's choosing.
        if (const std::size_t length = qtOptionLength(converted); length > 0) {
            // length includes this argument, so only length - 1 more are skipped. A value-taking
            // option at the end just runs i past the size and ends the loop.
            i += length - 1;
            continue;
        }
        arguments.push_back(std::move(converted));
    }
    return arguments;
}

} // namespace host
