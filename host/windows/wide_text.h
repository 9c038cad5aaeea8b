#pragma once

#include <string>
#include <string_view>

// UTF-8 to the wide texts of the Windows API; empty when the text is not valid UTF-8.
std::wstring wideFromUtf8(std::string_view text);
