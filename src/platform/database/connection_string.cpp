#include "platform/database/connection_string.h"

#include <algorithm>
#include <map>

#include "platform/database/error.h"
#include "platform/text.h"

namespace db {
namespace {

// The string holds the password, so no part of it goes into the message.
constexpr auto kMalformed = "连接字符串的格式不正确。";

std::string_view trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

bool hasOuterBlank(std::string_view value) {
    return trimmed(value).size() != value.size();
}

// Removes the text up to and including `mark`, or all of it, and returns what stood before the mark.
std::string_view takeUntil(std::string_view& rest, char mark) {
    const std::string_view taken = rest.substr(0, rest.find(mark));
    rest.remove_prefix(std::min(taken.size() + 1, rest.size()));
    return taken;
}

std::string takeValue(std::string_view& rest) {
    rest = trimmed(rest);
    if (!rest.starts_with('"')) {
        return std::string{trimmed(takeUntil(rest, ';'))};
    }
    std::string value;
    while (rest.starts_with('"')) {
        rest.remove_prefix(1);
        if (rest.find('"') == std::string_view::npos) {
            throw Error{kMalformed};
        }
        value += takeUntil(rest, '"');
        if (rest.starts_with('"')) {
            value += '"';
        }
    }
    if (!trimmed(takeUntil(rest, ';')).empty()) {
        throw Error{kMalformed};
    }
    return value;
}

// Keys are not case-sensitive; they are returned in lower case.
std::map<std::string, std::string> parse(std::string_view rest) {
    std::map<std::string, std::string> pairs;
    while (!rest.empty()) {
        std::string key{trimmed(takeUntil(rest, '='))};
        std::ranges::transform(key, key.begin(), [](char c) {
            return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        });
        pairs[key] = takeValue(rest);
    }
    return pairs;
}

// Braces only where they are needed: drivers disagree on how "}" is escaped inside them.
std::string odbcValue(const std::string& value) {
    const bool bare =
        value.find(';') == std::string::npos && !value.starts_with('{') && !hasOuterBlank(value);
    return bare ? value : "{" + platform::doubled(value, '}') + "}";
}

}  // namespace

std::string connectionValue(std::string_view value) {
    const bool bare = value.find_first_of(";'\"") == std::string_view::npos && !hasOuterBlank(value);
    return bare ? std::string{value} : '"' + platform::doubled(value, '"') + '"';
}

std::string toOdbcConnectionString(std::string_view oleDb) {
    const auto pairs = parse(oleDb);
    const auto value = [&](const char* key) {
        const auto pair = pairs.find(key);
        if (pair == pairs.end()) {
            throw Error{kMalformed};
        }
        return odbcValue(pair->second);
    };
    return "Driver={SQL Server};Server=" + value("data source") + ";UID=" + value("user id") +
           ";PWD=" + value("password") + ";Database=" + value("initial catalog");
}

}  // namespace db
