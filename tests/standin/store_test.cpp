#include "standin/store.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace standin {
namespace {

// A default-made value stands for SQL NULL in the expected rows.
const Value null;

class StandinStore : public testing::Test {
protected:
    StandinStore() {
        store.createDatabase("Books");
        store.sql("Books",
                  "CREATE TABLE Item(Id INT, Code TEXT);"
                  "INSERT INTO Item VALUES (1, '10'), (2, 'b'), (3, 'C'), (4, NULL);");
    }

    Result lastResult(const std::string& batch) { return store.execute(batch, database).back(); }

    Rows rows(const std::string& batch) {
        const Result result = lastResult(batch);
        // The message is evaluated only when the expectation fails, so the error is not
        // dereferenced when there is none.
        EXPECT_FALSE(result.error) << batch << ": " << result.error->what();
        return result.rows;
    }

    std::string error(const std::string& batch) {
        const auto found = lastResult(batch).error;
        return found ? std::to_string(found->number()) + " " + found->what() : "no error";
    }

    Store store;
    std::string database = "master";
};

// These answers were taken from an independent T-SQL server.
TEST_F(StandinStore, AnswersTheMaximumQueryAsARealServerDoes) {
    const std::string query = "Select MAX(CAST(RIGHT(isnull(Id,0),7) AS INT)) from Books..t";
    const auto fill = [this](const std::string& type, const std::string& ids) {
        store.sql("Books", "DROP TABLE IF EXISTS t; CREATE TABLE t(Id " + type + ");" +
                               (ids.empty() ? "" : "INSERT INTO t VALUES " + ids));
    };
    struct Case {
        std::string type;
        std::string ids;
        Value answer;
    };
    // No rows give NULL, but a NULL id counts as 0 because of `isnull`. The minus sign is one of
    // the seven characters: -5 keeps it, whereas -12345678 is cut to 2345678. 'AB0000034' loses
    // its letters and gives 34.
    const std::vector<Case> cases = {
        {"INT", "(1000000125), (45), (NULL)", 125},
        {"INT", "", null},
        {"INT", "(NULL)", 0},
        {"INT", "(-5)", -5},
        {"INT", "(-12345678)", 2345678},
        {"BIGINT", "(99990000009), (10000010)", 10},
        {"TEXT", "('AB0000034')", 34},
    };
    for (const auto& [type, ids, answer] : cases) {
        fill(type, ids);
        EXPECT_EQ(rows(query), Rows{{answer}}) << ids;
    }

    fill("TEXT", "('1'), ('12X4')");
    EXPECT_EQ(error(query),
              "245 Conversion failed when converting the nvarchar value '12X4' to data type int.");
}

TEST_F(StandinStore, FollowsSqlServerWhereSqliteDiffers) {
    // Names and texts compare without regard to case, trailing blanks do not matter in `'c '`, and
    // `+` joins texts but gives NULL if one side is NULL. NULL sorts first, `RIGHT` counts
    // characters, and an empty text casts to 0. SYSOBJECTS lists the tables of the named database
    // and returns the name as it was created.
    const std::vector<std::pair<std::string, Rows>> cases = {
        {"SELECT '[' + Code + ']' FROM Books..Item ORDER BY Code", {{null}, {"[10]"}, {"[b]"}, {"[C]"}}},
        {"select ID from BOOKS..ITEM where code = 'c ' and id = 3", {{3}}},
        {"SELECT * FROM books..SYSOBJECTS WHERE NAME ='ITEM'", {{"Item"}}},
        {"SELECT * FROM master..SYSOBJECTS WHERE NAME ='Item'", {}},
        {"SELECT RIGHT('a帐套', 2), RIGHT('', 2), 'it''s; [x]'", {{"帐套", "", "it's; [x]"}}},
        {"SELECT CAST(' +7 ' AS INT), CAST('' AS INT), CAST('-2147483648' AS INT)", {{7, 0, -2147483648}}},
        {"USE [Books]; SELECT MAX(Id) FROM Item", {{4}}},
    };
    for (const auto& [query, expected] : cases) {
        EXPECT_EQ(rows(query), expected) << query;
    }
}

TEST_F(StandinStore, RefusesWhatIsWrongOrNotSupported) {
    // The same overflow has two numbers: 248 when the source is text and 8115 when it is a number.
    // `LIMIT` and `ifnull` are valid in SQLite, so they must be stopped before they could work.
    // `DROP` is refused here although `sql` accepts it for set-up.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"USE Nope", "911 Database 'Nope' does not exist. Make sure that the name is entered correctly."},
        {"SELECT * FROM Books..Nope", "208 Invalid object name 'Books..Nope'."},
        {"SELECT * FROM Nope..SYSOBJECTS", "208 Invalid object name 'Nope..SYSOBJECTS'."},
        {"SELECT * FROM Item", "208 Invalid object name 'Item'."},
        {"SELECT [Nope] FROM Books..Item", "207 Invalid column name 'Nope'."},
        {"SELECT CAST('2147483648' AS INT)",
         "248 The conversion of the nvarchar value '2147483648' overflowed an int column."},
        {"SELECT CAST(2147483648 AS INT)",
         "8115 Arithmetic overflow error converting expression to data type int."},
        {"SELECT 'a''", "105 Unclosed quotation mark after the character string 'a''."},
        {"SELECT * FROM", "102 Incorrect syntax near 'FROM'."},
        {"SELECT * FROM Books..Item LIMIT 1", "102 Incorrect syntax near 'LIMIT'."},
        {"SELECT (SELECT Id FROM Books..Item)", "102 Incorrect syntax near 'SELECT'."},
        {"DROP TABLE Books..Item", "102 Incorrect syntax near 'DROP'."},
        {"SELECT ifnull(1, 2)", "195 'ifnull' is not a recognized built-in function name."},
        {"SELECT 1 + '2'", "50000 The stand-in server takes '+' only between texts."},
    };
    for (const auto& [batch, expected] : cases) {
        EXPECT_EQ(error(batch), expected) << batch;
    }
}

TEST_F(StandinStore, KeepsWhatCameBeforeAnErrorAndRunsNothingAfterIt) {
    const auto results =
        store.execute("SELECT 1; SELECT CAST(Code AS INT) FROM Books..Item; SELECT 3", database);

    // The second result keeps the row converted before 'b' failed, next to its error, and the
    // third statement gives no result at all.
    ASSERT_EQ(results.size(), 2U);
    EXPECT_EQ(results[0].rows, Rows{{1}});
    EXPECT_EQ(results[1].rows, Rows{{10}});
    EXPECT_TRUE(results[1].error);
}

TEST_F(StandinStore, AWriteThatFailsHalfWayChangesNothing) {
    // The first Code, '10', converts before 'b' fails, so a write without rollback would leave an
    // Id of 10.
    EXPECT_TRUE(lastResult("UPDATE Books..Item SET Id = CAST(Code AS INT)").error);
    EXPECT_TRUE(lastResult("INSERT INTO Books..Item SELECT CAST(Code AS INT), '' FROM Books..Item").error);

    EXPECT_EQ(store.sql("Books", "SELECT Id FROM Item"), (Rows{{1}, {2}, {3}, {4}}));
}

TEST_F(StandinStore, WritesAcrossManyDatabasesOfAnyName) {
    // Twenty is more than the ten databases SQLite attaches to one connection by default, and each
    // name holds four quoting characters. In the statement the closing bracket is doubled.
    for (int i = 0; i < 20; ++i) {
        const std::string name = "帐'`\"]" + std::to_string(i);
        store.createDatabase(name);
        store.sql(name, "CREATE TABLE t(Id INT)");

        rows("INSERT INTO [帐'`\"]]" + std::to_string(i) + "]..t SELECT (SELECT MAX(Id) FROM Books..Item)");

        EXPECT_EQ(store.sql(name, "SELECT * FROM t"), Rows{{4}});
    }
}

TEST_F(StandinStore, SetUpThatFailsThrows) {
    EXPECT_THROW(store.sql("Books", "SELECT 1; SELECT * FROM Nope; SELECT 2"), SqlError);
    EXPECT_THROW(store.sql("Nope", "SELECT 1"), SqlError);
    // Database names are compared without case, so this one already exists.
    EXPECT_THROW(store.createDatabase("BOOKS"), SqlError);
}

}  // namespace
}  // namespace standin
