#pragma once

#include <string>
#include <string_view>

namespace db {

// A T-SQL text literal, with its quotes.
std::string literal(std::string_view text);

// A T-SQL name, in brackets only if it holds anything but ASCII letters, digits and "_".
std::string identifier(std::string_view name);

}  // namespace db
