/*
 * Builds T-SQL tokens by doubling the closing delimiter inside the text: `O'Neil` becomes
 * `'O''Neil'`, and `a]b` becomes `[a]]b]`; a plain name passes through unchanged.
 */
#include "platform/database/quoting.h"

#include <algorithm>

#include "platform/text.h"

namespace db {

std::string literal(std::string_view text) {
    return "'" + platform::doubled(text, '\'') + "'";
}

std::string identifier(std::string_view name) {
    const bool plain = std::ranges::all_of(name, [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
    return plain ? std::string{name} : "[" + platform::doubled(name, ']') + "]";
}

}  // namespace db
