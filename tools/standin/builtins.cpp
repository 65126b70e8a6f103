/*
 * Gives an SQLite connection the pieces of T-SQL behaviour that SQLite lacks: '+' on texts, RIGHT,
 * conversion to int, and a collation. SQLite calls each function through the `call` wrapper, which
 * deals with NULL and turns a thrown SqlError into an SQLite error, while the full error goes to
 * the `failure` given to addBuiltins. The SQL has to use the registered tsql names to reach any of
 * this.
 */
#include "standin/builtins.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "standin/tokens.h"

namespace standin {
namespace {

// The text is fetched before its size, because fetching may convert the value and the size must be
// that of the UTF-8 form. The view is valid only while SQLite keeps the value unchanged.
std::string_view textOf(sqlite3_value* value) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
    return {text, static_cast<std::size_t>(sqlite3_value_bytes(value))};
}

std::string_view withoutTrailingBlanks(std::string_view text) {
    // For a text of blanks alone, npos + 1 wraps to 0 and the result is empty.
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

void answerText(sqlite3_context* context, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, which plus needs because it passes a temporary
    // string.
    sqlite3_result_text(context, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void plus(sqlite3_context* context, sqlite3_value** arguments) {
    if (sqlite3_value_type(arguments[0]) != SQLITE_TEXT || sqlite3_value_type(arguments[1]) != SQLITE_TEXT) {
        throw SqlError(SqlError::unlisted, "The stand-in server takes '+' only between texts.");
    }
    answerText(context, std::string(textOf(arguments[0])).append(textOf(arguments[1])));
}

void right(sqlite3_context* context, sqlite3_value** arguments) {
    const std::string_view text = textOf(arguments[0]);
    std::size_t start = text.size();
    for (int wanted = sqlite3_value_int(arguments[1]); wanted > 0 && start > 0;) {
        // UTF-8 continuation bytes do not count, so no character is cut: the last 3 of "账套01" are
        // "套01", five bytes. A count of zero or less gives an empty text, too large a count the
        // whole one.
        const bool continuesCharacter = (text[--start] & 0xC0) == 0x80;
        wanted -= continuesCharacter ? 0 : 1;
    }
    answerText(context, text.substr(start));
}

// SQL Server allows blanks around the number, and reads a text without digits, even a lone sign, as 0.
std::int64_t parseInt(std::string_view text) {
    std::string_view digits = withoutTrailingBlanks(text);
    // The min covers an empty text, where the search gives npos.
    digits.remove_prefix(std::min(digits.find_first_not_of(' '), digits.size()));
    const bool negative = digits.starts_with('-');
    if (negative || digits.starts_with('+')) {
        digits.remove_prefix(1);
    }

    // Being unsigned, it makes from_chars refuse a second sign, as in "--5".
    std::uint32_t magnitude = 0;
    const auto [end, status] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    // Without digits, end equals the start: an empty rest passes as 0, "abc" fails. Too many
    // digits are still consumed whole, so they reach the overflow error below.
    if (end != digits.data() + digits.size()) {
        throw SqlError(245, "Conversion failed when converting the nvarchar value '" + std::string(text) +
                                "' to data type int.");
    }
    // Negating in 64 bits lets "-2147483648" through, while "2147483648" is refused.
    const std::int64_t number = negative ? -std::int64_t{magnitude} : magnitude;
    if (status == std::errc::result_out_of_range || !std::in_range<std::int32_t>(number)) {
        throw SqlError(248, "The conversion of the nvarchar value '" + std::string(text) +
                                "' overflowed an int column.");
    }
    return number;
}

void castToInt(sqlite3_context* context, sqlite3_value** arguments) {
    const bool isText = sqlite3_value_type(arguments[0]) == SQLITE_TEXT;
    const std::int64_t number = isText ? parseInt(textOf(arguments[0])) : sqlite3_value_int64(arguments[0]);
    // Matters for numeric arguments, since parseInt has already checked texts.
    if (!std::in_range<std::int32_t>(number)) {
        throw SqlError(8115, "Arithmetic overflow error converting expression to data type int.");
    }
    sqlite3_result_int64(context, number);
}

// Any NULL argument makes the answer NULL. An exception must not pass through SQLite, so it is kept aside.
template <void (*function)(sqlite3_context*, sqlite3_value**)>
void call(sqlite3_context* context, int count, sqlite3_value** arguments) {
    if (std::any_of(arguments, arguments + count,
                    [](sqlite3_value* argument) { return sqlite3_value_type(argument) == SQLITE_NULL; })) {
        return;
    }
    try {
        function(context, arguments);
    } catch (const SqlError& error) {
        *static_cast<std::optional<SqlError>*>(sqlite3_user_data(context)) = error;
        sqlite3_result_error(context, error.what(), -1);
    }
}

// Like SQL Server's default collation, this ignores case and trailing blanks.
int compare(void* /*unused*/, int leftSize, const void* left, int rightSize, const void* right) {
    const auto key = [](const void* text, int size) {
        return lowerCase(
            withoutTrailingBlanks({static_cast<const char*>(text), static_cast<std::size_t>(size)}));
    };
    // Both sides are reduced to the same kind of key, which keeps the order consistent for sorting
    // and indexes.
    return key(left, leftSize).compare(key(right, rightSize));
}

}  // namespace

// `failure` is registered by address, so it must live as long as the connection can run these
// functions.
void addBuiltins(sqlite3* connection, std::optional<SqlError>& failure) {
    const auto add = [&](const char* name, int argumentCount, auto function) {
        sqlite3_create_function(connection, name, argumentCount, SQLITE_UTF8, &failure, function, nullptr,
                                nullptr);
    };
    add("tsql_plus", 2, call<plus>);
    add("tsql_right", 2, call<right>);
    add("tsql_int", 1, call<castToInt>);
    sqlite3_create_collation(connection, "tsql", SQLITE_UTF8, nullptr, compare);
}

}  // namespace standin
