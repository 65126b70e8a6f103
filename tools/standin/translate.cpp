/*
 * Turns a T-SQL batch into SQLite statements in one pass by recursive descent: translate builds a
 * Translator, whose batch method calls the rules, and these call one another down to term. The
 * rules share the position next_, which only moves forward; at looks ahead without consuming.
 * Translated text travels up as return values, while the tables met on the way gather in tables_
 * until statement hands them over. The first token that fits no rule throws, so a batch yields all
 * of its statements or none.
 */
#include "standin/translate.h"

#include <utility>

#include "standin/result.h"
#include "standin/tokens.h"

namespace standin {
namespace {

// Doubles each mark inside the text so that it can't end the literal early: it's becomes 'it''s'.
std::string quote(std::string_view text, char mark) {
    std::string quoted(1, mark);
    for (const char c : text) {
        quoted.append(c == mark ? 2 : 1, c);
    }
    return quoted + mark;
}

// Not double quotes, in which SQLite takes an unknown name for a text.
std::string quoteName(std::string_view name) {
    return quote(name, '`');
}

// Each rule of the grammar is a member that consumes its tokens and returns them in SQLite's dialect.
class Translator {
public:
    Translator(std::string_view batch, std::string database)
        : tokens_(tokenise(batch)), database_(std::move(database)) {}

    std::vector<Statement> batch() {
        std::vector<Statement> statements;
        while (!at(Token::Kind::End)) {
            // Skips empty statements, so stray or trailing semicolons do no harm. Between two
            // statements a semicolon is required.
            if (accept(";")) {
                continue;
            }
            statements.push_back(statement());
            if (!at(Token::Kind::End)) {
                expect(";");
            }
        }
        return statements;
    }

private:
    Statement statement() {
        if (accept("use")) {
            // Later tables in this batch that name no database of their own now resolve to this
            // one.
            database_ = name();
            return UseStatement{database_};
        }
        // Anything that is not an insert or update goes to select, which refuses it unless it
        // starts with that keyword.
        std::string text = at("insert") ? insert() : at("update") ? update() : select();
        // The text has to be complete first, since building it fills tables_. The exchange leaves
        // the list empty for the next statement.
        return SqliteStatement{std::move(text), std::exchange(tables_, {})};
    }

    std::string insert() {
        expect("insert");
        expect("into");
        // Read into a variable first because the operands of + have no fixed order of evaluation,
        // and select must not consume tokens before the target is read.
        const std::string target = table();
        return "INSERT INTO " + target + " " + select();
    }

    std::string update() {
        expect("update");
        const std::string target = table();
        expect("set");
        const std::string assignments = list(&Translator::assignment, ",");
        return "UPDATE " + target + " SET " + assignments + where();
    }

    std::string assignment() {
        const std::string column = quoteName(name());
        expect("=");
        return column + " = " + sum();
    }

    std::string select() {
        expect("select");
        std::string text = accept("distinct") ? "SELECT DISTINCT " : "SELECT ";
        text += accept("*") ? "*" : list(&Translator::resultColumn, ",");
        if (accept("from")) {
            text += " FROM " + table();
        }
        text += where();
        if (accept("order")) {
            expect("by");
            text += " ORDER BY " + collatedSum();
        }
        return text;
    }

    // A computed column has no name.
    std::string resultColumn() {
        // Remembers the first token to tell a plain column from an expression. For a, the value is
        // `a`, equal to the quoted token, so the column keeps its name; for a + 1 the value is
        // tsql_plus(`a`, 1), which differs.
        const std::string first = tokens_[next_].text;
        const std::string value = sum();
        return value + " COLLATE tsql AS " + quoteName(value == quoteName(first) ? first : "");
    }

    std::string where() { return accept("where") ? " WHERE " + list(&Translator::comparison, "and") : ""; }

    std::string comparison() {
        // One COLLATE is enough: SQLite applies an explicit collation on either operand to the
        // whole comparison, and the left one takes precedence.
        const std::string left = collatedSum();
        expect("=");
        return left + " = " + sum();
    }

    std::string table() {
        const std::string first = name();
        // A lone t means table t of the current database. For one..t the first name turns out to
        // be the database, and the reference becomes {one, t, "one..t"}. A single dot is refused.
        TableReference reference{database_, first, first};
        if (accept(".")) {
            expect(".");
            const std::string second = name();
            reference = {first, second, first + ".." + second};
        }
        tables_.push_back(reference);

        const std::string schema = quoteName(schemaOf(reference.database));
        // SQLite keeps its catalogue in sqlite_schema, so a subquery stands in for this table. The
        // reference recorded above still carries the name sysobjects.
        if (lowerCase(reference.table) == "sysobjects") {
            return "(SELECT name FROM " + schema + ".sqlite_schema WHERE type <> 'index')";
        }
        return schema + "." + quoteName(reference.table);
    }

    std::string collatedSum() { return sum() + " COLLATE tsql"; }

    std::string sum() {
        std::string text = term();
        // Wraps what has been read so far, which keeps + left-associative: a + b + c becomes
        // tsql_plus(tsql_plus(`a`, `b`), `c`). The grouping matters when texts and integers are
        // mixed.
        while (accept("+")) {
            text.insert(0, "tsql_plus(");
            text += ", " + term() + ")";
        }
        return text;
    }

    std::string term() {
        if (at(Token::Kind::Text)) {
            return quoteText(take(Token::Kind::Text));
        }
        if (at(Token::Kind::Integer)) {
            return take(Token::Kind::Integer);
        }
        if (accept("-")) {
            return std::string("-").append(take(Token::Kind::Integer));
        }
        // Has to precede the name rule, or NULL would become a column. A bracketed [null] doesn't
        // match here and stays a name.
        if (accept("null")) {
            return "NULL";
        }
        if (at("(")) {
            return subquery();
        }
        // A word is a function only if a parenthesis follows; otherwise it falls through to a
        // column name.
        if (at(Token::Kind::Word) && at("(", 1)) {
            return call();
        }
        return quoteName(name());
    }

    // Only an aggregate is sure to give one row. Of several, SQLite would take the first instead of failing.
    std::string subquery() {
        expect("(");
        // Looks past the current token, which select checks itself: the word after it must be max,
        // followed by a parenthesis. Tables inside the subquery join those of the enclosing
        // statement.
        if (!at("max", 1) || !at("(", 2)) {
            refuse();
        }
        const std::string query = select();
        expect(")");
        return "(" + query + ")";
    }

    std::string call() {
        // Kept as written for the error message, while the lower-case form picks the function.
        const std::string written = take(Token::Kind::Word);
        const std::string function = lowerCase(written);
        expect("(");
        std::string text;
        // The collation goes inside the call so that max ranks texts by the same rules as
        // comparisons and sorting.
        if (function == "max") {
            text = "max(" + collatedSum();
        } else if (function == "isnull") {
            text = "ifnull(" + sum();
            expect(",");
            text += ", " + sum();
        } else if (function == "right") {
            text = "tsql_right(" + sum();
            expect(",");
            text += ", " + take(Token::Kind::Integer);
        } else if (function == "cast") {
            text = "tsql_int(" + sum();
            expect("as");
            expect("int");
        } else {
            throw SqlError(195, "'" + written + "' is not a recognized built-in function name.");
        }
        expect(")");
        return text + ")";
    }

    std::string name() {
        // When neither kind is present, the take of a bracketed name fails and reports the token.
        return take(at(Token::Kind::Word) ? Token::Kind::Word : Token::Kind::BracketedName);
    }

    // Needs at least one item, and another after each separator, so a trailing comma is refused by
    // the item rule.
    std::string list(std::string (Translator::*item)(), const std::string& separator) {
        std::string text = (this->*item)();
        while (accept(separator)) {
            text += " " + separator + " " + (this->*item)();
        }
        return text;
    }

    bool at(Token::Kind kind) const { return tokens_[next_].kind == kind; }

    // `wanted` is a symbol, or a keyword in lower case.
    bool at(std::string_view wanted, std::size_t ahead = 0) const {
        // Looking ahead near the end of the batch could otherwise read beyond the End token.
        if (next_ + ahead >= tokens_.size()) {
            return false;
        }
        const Token& token = tokens_[next_ + ahead];
        // Bracketed names and texts never match, so [select] and 'select' can't be mistaken for
        // the keyword.
        return (token.kind == Token::Kind::Word || token.kind == Token::Kind::Symbol) &&
               lowerCase(token.text) == wanted;
    }

    bool accept(std::string_view wanted) {
        if (!at(wanted)) {
            return false;
        }
        ++next_;
        return true;
    }

    void expect(std::string_view wanted) {
        if (!accept(wanted)) {
            refuse();
        }
    }

    std::string take(Token::Kind kind) {
        if (!at(kind)) {
            refuse();
        }
        return tokens_[next_++].text;
    }

    [[noreturn]] void refuse() const {
        // End has no text to show, so the token before it is named: a lone select reports near
        // 'select'. There is one, because batch starts no statement at End.
        const Token& culprit = tokens_[at(Token::Kind::End) ? next_ - 1 : next_];
        throw SqlError(102, "Incorrect syntax near '" + culprit.text + "'.");
    }

    std::vector<Token> tokens_;
    // Index of the next unread token. No rule consumes End, so it stays a valid index.
    std::size_t next_ = 0;
    std::string database_;
    std::vector<TableReference> tables_;
};

}  // namespace

std::vector<Statement> translate(std::string_view batch, const std::string& database) {
    return Translator(batch, database).batch();
}

// The prefix keeps clear of SQLite's own "main" and "temp".
std::string schemaOf(const std::string& database) {
    // Lower case gives Sales and SALES the same schema, db_sales.
    return "db_" + lowerCase(database);
}

std::string quoteText(std::string_view text) {
    return quote(text, '\'');
}

}  // namespace standin
