#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace standin {

// NULL, an integer, or UTF-8 text.
using Value = std::variant<std::monostate, std::int64_t, std::string>;
using Row = std::vector<Value>;
using Rows = std::vector<Row>;

}  // namespace standin
