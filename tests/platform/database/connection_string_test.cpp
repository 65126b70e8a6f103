/*
 * Checks that a typed value stays one value when it is quoted for an OLE DB string and when that
 * string is translated to ODBC form. Malformed strings must throw instead of being passed on.
 */
#include "platform/database/connection_string.h"

#include <gtest/gtest.h>

#include "platform/database/error.h"

namespace {

TEST(ConnectionString, NoTypedCharacterAddsOrEndsAPairInEitherGrammar) {
    struct Case {
        std::string typed, oleDb, odbc;
    };
    // The grammars quote differently: for `a};Server=evil` the first adds double quotes, while the
    // second adds braces and doubles the inner brace to `}}`.
    const std::vector<Case> cases{
        {"", "", ""},
        {"a b=c}", "a b=c}", "a b=c}"},
        {"x;Data Source=evil", "\"x;Data Source=evil\"", "{x;Data Source=evil}"},
        {"it's", "\"it's\"", "it's"},
        {R"("a"")", R"("""a""""")", R"("a"")"},
        {" a", "\" a\"", "{ a}"},
        {"a ", "\"a \"", "{a }"},
        {"{a}", "{a}", "{{a}}}"},
        {"a};Server=evil", "\"a};Server=evil\"", "{a}};Server=evil}"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(db::connectionValue(c.typed), c.oleDb);
        EXPECT_EQ(db::toOdbcConnectionString("User ID=SA;PassWord = " + c.oleDb +
                                             ";Initial Catalog=master;Data Source=" + c.oleDb),
                  "Driver={SQL Server};Server=" + c.odbc + ";UID=SA;PWD=" + c.odbc + ";Database=master");
    }
}

TEST(ConnectionString, AMalformedOneIsRefused) {
    const std::string start = "User ID=SA;Initial Catalog=master;Data Source=s";
    // In turn: no password pair at all, a quote left open, and text after the closing quote.
    for (const char* end : {"", ";PassWord=\"open", ";PassWord=\"a\"b"}) {
        EXPECT_THROW(db::toOdbcConnectionString(start + end), db::Error) << end;
    }
}

}  // namespace
