/*
 * Converts in two passes: the first asks MultiByteToWideChar for the length, the second fills a
 * string of that size; MB_ERR_INVALID_CHARS makes bad input yield zero, hence empty.
 */
#include "wide_text.h"

#include <windows.h>

std::wstring wideFromUtf8(std::string_view text) {
    if (text.empty())
        return {};
    const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(),
                                           static_cast<int>(text.size()), nullptr, 0);
    if (length <= 0)
        return {};
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()), wide.data(),
                        length);
    return wide;
}
