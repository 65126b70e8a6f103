/*
 * Gives out a field's stored text or parses it as a number; `integer` reads through `text`, which
 * makes the NULL check for both.
 */
#include "platform/database/recordset.h"

#include <charconv>

#include "platform/database/error.h"

namespace db {

const std::string& Field::text() const {
    if (!value_) {
        throw Error{"字段的值为 NULL，无法转换。"};
    }
    return *value_;
}

std::int32_t Field::integer() const {
    const std::string& digits = text();
    const char* const end = digits.data() + digits.size();
    std::int32_t number = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, number);
    // Parsing "12a" succeeds with 12, and only `stop` shows the rest.
    if (error != std::errc{} || stop != end) {
        throw Error{"字段的值“" + digits + "”无法转换为 32 位整数。"};
    }
    return number;
}

}  // namespace db
