#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace standin {

struct Token {
    enum class Kind { Word, BracketedName, Integer, Text, Symbol, End };

    Kind kind;
    std::string text;  // Without quotes or brackets, and with their doubling undone.
};

// Splits T-SQL into tokens, of which the last is End. Throws SqlError for a quote or bracket left open.
std::vector<Token> tokenise(std::string_view batch);

// The form in which keywords and names are compared. Like SQLite, it knows the case of ASCII letters only.
std::string lowerCase(std::string_view text);

}  // namespace standin
