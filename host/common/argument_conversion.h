#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

// The longest command line Windows passes on; nothing beyond it is read.
inline constexpr std::size_t kMaxArgumentLength = 32767;

// Strict UTF-16 to UTF-8: an unpaired surrogate makes the whole text fail.
std::optional<std::string> utf8FromUtf16(std::u16string_view text);

// The arguments the engine receives: the command line without the program name (argument 0)
// and without Qt's own options (with their values; see qtOptionLength), each converted strictly;
// an argument that fails to convert becomes empty, so that the others keep their positions.
std::vector<std::string> engineArguments(const std::vector<std::u16string> &commandLine);

} // namespace host
