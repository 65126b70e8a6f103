#include "support/database_test.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using ServerConnection = DatabaseTest;

TEST_F(ServerConnection, TheStringHasItsSixPairs) {
    EXPECT_EQ(login::connectionString("(local)", "SA", ""),
              "Provider=SQLOLEDB.1;Persist Security Info=False;User ID=SA;PassWord = ;"
              "Initial Catalog=master;Data Source=(local)");
    // A value with a semicolon or quote is wrapped in double quotes and its own double quotes are
    // doubled, so a password of one quote becomes four.
    EXPECT_EQ(login::connectionString("a;b", "o'c", "\""),
              R"(Provider=SQLOLEDB.1;Persist Security Info=False;User ID="o'c";PassWord = """";)"
              R"(Initial Catalog=master;Data Source="a;b")");
}

TEST_F(ServerConnection, AnyPasswordArrivesWhole) {
    for (const std::string password : {"", " 密;码 \"a\" 'b';Database=x ", " a ", "{a", "a}=b", "\"a\""}) {
        // Each password gets its own server, which records the login as received, so a password
        // cut at a semicolon would show.
        const standin::Server guarded{password};
        EXPECT_TRUE(open(addressOf(guarded), password)) << password;
        EXPECT_THAT(guarded.logins(), ElementsAre(standin::Login{"SA", password, "master"}));
    }
    EXPECT_THAT(loginErrors, ElementsAre());
}

TEST_F(ServerConnection, AWrongPasswordGivesOneErrorAndLeavesTheEarlierConnectionClosed) {
    ASSERT_TRUE(open());

    EXPECT_FALSE(open(addressOf(server), "hunter2"));
    // The message must not reveal the password, nor keep the bracketed prefixes that ODBC drivers
    // put before the server's text.
    EXPECT_THAT(loginErrors, ElementsAre(AllOf(HasSubstr("Login failed for user 'SA'."),
                                               Not(HasSubstr("hunter2")), Not(HasSubstr("[")))));
    EXPECT_THROW(state.gConn.query("SELECT 1"), db::Error);

    EXPECT_TRUE(open());
    EXPECT_EQ(state.gConn.query("SELECT 1").at(0).integer(), 1);
    EXPECT_EQ(loginErrors.size(), 1);

    login::closeConnection(state);
    EXPECT_THROW(state.gConn.query("SELECT 1"), db::Error);
}

TEST_F(ServerConnection, AClosedPortGivesOneError) {
    // Below the range of free ports, so the server of a test running alongside cannot be on it.
    EXPECT_FALSE(open("127.0.0.1,1", "s3cret"));
    EXPECT_THAT(loginErrors, ElementsAre(AllOf(HasSubstr("Unable to connect"), Not(HasSubstr("s3cret")))));
}

TEST_F(ServerConnection, TheAccountIdIsCharactersTwoToFour) {
    // Characters are counted, not bytes: 甲乙丙 takes nine bytes in UTF-8. Short entries give what is
    // left, and an empty one still replaces the old id.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"[001]江南", "001"}, {"[甲乙丙]江南", "甲乙丙"}, {"[7]", "7]"}, {"[", ""}, {"", ""}};
    for (const auto& [entry, id] : cases) {
        state.gAccId = "old";
        login::setAccountId(state, entry);
        EXPECT_EQ(state.gAccId, id);
    }
}

}  // namespace
