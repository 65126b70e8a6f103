#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Malformed input becomes U+FFFD in either direction.
std::u16string toUtf16(std::string_view utf8);
std::string toUtf8(std::u16string_view utf16);

// Up to `count` characters, after skipping `skip` characters.
std::string characters(std::string_view utf8, std::size_t skip, std::size_t count);

// The text with every `mark` written twice: the escape rule of SQL and of connection strings.
std::string doubled(std::string_view text, char mark);

}  // namespace platform
