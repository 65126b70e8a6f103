#pragma once

#include <string>
#include <string_view>
#include <vector>

// Between the driver, on Linux, and probe.exe, under Wine. A request is one record. Its answer is any number
// of records, then an empty line; a failure is a record that starts with kFailure.
namespace driver {

using Record = std::vector<std::string>;

inline constexpr std::string_view kFailure = "!";

// One line, without its end: every field is closed by a tab, and control characters in it are escaped.
inline std::string encode(const Record& record) {
    std::string line;
    for (const std::string& field : record) {
        for (const char c : field) {
            if (c == '\\' || static_cast<unsigned char>(c) < ' ') {
                line += {'\\', static_cast<char>(c ^ '@')};
            } else {
                line += c;
            }
        }
        line += '\t';
    }
    return line;
}

inline Record decode(std::string_view line) {
    Record record;
    std::string field;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\t') {
            record.push_back(field);
            field.clear();
        } else {
            field += line[i] == '\\' ? static_cast<char>(line.at(++i) ^ '@') : line[i];
        }
    }
    return record;
}

}  // namespace driver
