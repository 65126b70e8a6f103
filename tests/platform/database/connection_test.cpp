#include "support/database_test.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Connection : public DatabaseTest {
protected:
    void SetUp() override {
        server.createDatabase("db");
        server.sql("db", "CREATE TABLE t(x TEXT); INSERT INTO t VALUES ('1'), ('2'), ('three')");
        ASSERT_TRUE(open());
    }
};

TEST_F(Connection, ValuesArriveWhole) {
    // Makes 900 UTF-16 units or 2100 UTF-8 bytes, with a surrogate pair in each repeat, so a cut
    // at a buffer edge would show.
    std::string longText;
    for (int i = 0; i < 300; ++i) {
        longText += "帐𠮷";
    }
    server.sql("db",
               "DELETE FROM t; INSERT INTO t VALUES ('" + longText + "'), (''), (NULL), ('-2147483648')");

    const db::Recordset rows = state.gConn.query("SELECT x FROM db..t");

    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].text(), longText);
    EXPECT_EQ(rows[1].text(), "");
    // NULL throws, so it cannot be mistaken for the empty text in the row before.
    EXPECT_THROW(rows[2].text(), db::Error);
    EXPECT_EQ(rows[3].integer(), INT32_MIN);
}

TEST_F(Connection, AnErrorIsAFailureWheneverItArrivesAndTheConnectionStaysUsable) {
    // The error comes at once, after rows that convert, or in a later result. All results must
    // therefore be read before the batch counts as done.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"SELECT nope FROM db..t", "nope"},
        {"SELECT CAST(x AS INT) FROM db..t", "three"},
        {"SELECT 1; SELECT nope FROM db..t", "nope"},
        {"UPDATE db..t SET x = x; SELECT 1; SELECT CAST(x AS INT) FROM db..t", "three"},
    };
    for (const auto& c : cases) {
        EXPECT_THAT([&] { state.gConn.execute(c.first); }, ThrowsMessage<db::Error>(HasSubstr(c.second)));
        EXPECT_EQ(state.gConn.query("SELECT x FROM db..t").size(), 3);
    }
}

TEST_F(Connection, AnErrorReadsAsTheServerWroteIt) {
    EXPECT_THAT([&] { state.gConn.query("SELECT nope FROM db..t"); },
                ThrowsMessage<db::Error>(testing::StrEq("Invalid column name 'nope'.")));
}

TEST_F(Connection, AStatementThatTouchesNoRowIsNoFailure) {
    EXPECT_NO_THROW(state.gConn.execute("UPDATE db..t SET x = '0' WHERE x = 'absent'"));
}

TEST_F(Connection, ADefaultDatabaseIsRefusedUntilItExists) {
    EXPECT_THAT([&] { state.gConn.setDefaultDatabase("帐]套"); },
                ThrowsMessage<db::Error>(HasSubstr("帐]套")));

    server.createDatabase("帐]套");
    // Empties the log, so that the check below sees just the second attempt.
    server.takeStatements();
    state.gConn.setDefaultDatabase("帐]套");
    EXPECT_THAT(server.takeStatements(), testing::ElementsAre("USE [帐]]套]"));
}

}  // namespace
