#pragma once

// For the sources of platform/ only: no other header includes this one.

#include <windows.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/text.h"

namespace platform {

inline std::wstring toWide(std::string_view utf8) {
    const std::u16string utf16 = toUtf16(utf8);
    return {utf16.begin(), utf16.end()};
}

inline std::string fromWide(std::wstring_view wide) {
    return toUtf8(std::u16string{wide.begin(), wide.end()});
}

// Passes on the result of a Win32 call that answers null or false when it fails.
template <typename Result>
Result required(Result result, const char* call) {
    if (!result) {
        throw std::runtime_error{std::string{call} + " 失败，错误 " + std::to_string(GetLastError()) + "。"};
    }
    return result;
}

}  // namespace platform
