/*
 * Cuts a batch into tokens by eating a string_view from the front: tokenise drops the blanks, then
 * takeToken looks at the first characters, picks the kind and removes what it took. The helpers
 * that take text shorten the caller's view, so the view itself is the read position. The tokens
 * own copies of their text and don't depend on the batch.
 */
#include "standin/tokens.h"

#include <algorithm>

#include "standin/result.h"

namespace standin {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isWordCharacter(char c) {
    // Keeps the bytes of a multi-byte UTF-8 character in one word. Where char is signed, such a
    // byte would be negative without the cast and fail the test.
    const bool beyondAscii = static_cast<unsigned char>(c) >= 0x80;
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || isDigit(c) || beyondAscii;
}

std::string take(std::string_view& rest, std::size_t count) {
    std::string taken(rest.substr(0, count));
    rest.remove_prefix(count);
    return taken;
}

std::string takeWhile(std::string_view& rest, bool (*belongs)(char)) {
    return take(rest,
                static_cast<std::size_t>(std::find_if_not(rest.begin(), rest.end(), belongs) - rest.begin()));
}

// `rest` starts at the opening mark. A doubled closing mark stands for itself.
std::string takeQuoted(std::string_view& rest, char closing) {
    std::string text;
    rest.remove_prefix(1);
    while (true) {
        const std::size_t end = rest.find(closing);
        if (end == std::string_view::npos) {
            text += rest;
            throw SqlError(105, "Unclosed quotation mark after the character string '" + text + "'.");
        }
        // For it''s' this adds "it", drops one mark, finds a second, adds it and searches on; the
        // mark after "s" has no twin and ends the text.
        text += take(rest, end);
        rest.remove_prefix(1);
        if (!rest.starts_with(closing)) {
            return text;
        }
        text += take(rest, 1);
    }
}

// `rest` must not be empty, because its front is read.
Token takeToken(std::string_view& rest) {
    // Has to come before the word test, which would take the N as a word of its own.
    if (rest.starts_with("N'")) {
        rest.remove_prefix(1);
    }
    if (rest.front() == '\'') {
        return {Token::Kind::Text, takeQuoted(rest, '\'')};
    }
    if (rest.front() == '[') {
        return {Token::Kind::BracketedName, takeQuoted(rest, ']')};
    }
    // Digits may continue a word but not start one: 2x gives the integer 2 and the word x.
    if (isDigit(rest.front())) {
        return {Token::Kind::Integer, takeWhile(rest, isDigit)};
    }
    if (isWordCharacter(rest.front())) {
        return {Token::Kind::Word, takeWhile(rest, isWordCharacter)};
    }
    return {Token::Kind::Symbol, take(rest, 1)};
}

}  // namespace

std::vector<Token> tokenise(std::string_view batch) {
    std::vector<Token> tokens;
    for (takeWhile(batch, isBlank); !batch.empty(); takeWhile(batch, isBlank)) {
        tokens.push_back(takeToken(batch));
    }
    tokens.push_back({Token::Kind::End, ""});
    return tokens;
}

std::string lowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

}  // namespace standin
