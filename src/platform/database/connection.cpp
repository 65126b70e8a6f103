/*
 * Runs SQL through ODBC behind the Connection class. A Link exists only while connected and owns
 * the environment and connection handles. Each query gets its own statement handle, keeps the
 * first column of the first result and reads the later results just for their errors.
 * Handle::check turns a failing return code into an Error with the driver's messages. Text goes
 * out as UTF-16 and comes back as UTF-8.
 */
#include "platform/database/connection.h"

#ifdef _WIN32
#include <windows.h>
#endif
#include <sql.h>
#include <sqlext.h>

#include <algorithm>
#include <array>

#include "platform/database/connection_string.h"
#include "platform/text.h"

namespace db {
namespace {

// Limits connecting only; statements have the timeout that is given to open().
constexpr SQLULEN kLoginTimeoutSeconds = 15;

// The assertion stops the build where SQLWCHAR has another size, since the cast would then misread
// the text.
SQLWCHAR* wide(char16_t* text) {
    static_assert(sizeof(SQLWCHAR) == sizeof(char16_t));
    return reinterpret_cast<SQLWCHAR*>(text);
}

// ODBC takes integer attributes through a pointer parameter, so the value itself is cast and no
// address is passed.
SQLPOINTER number(SQLULEN value) {
    return reinterpret_cast<SQLPOINTER>(value);
}

// Every layer that a message passes through puts its own name before it, in brackets.
std::string withoutSources(std::string_view message) {
    // "[A][B]text" becomes "text". A bracket that closes at the very end is kept, so that
    // something remains, and a missing one gives npos, which also stops the loop.
    while (message.starts_with('[') && message.find(']') < message.size() - 1) {
        message.remove_prefix(message.find(']') + 1);
    }
    return std::string{message};
}

struct Diagnostic {
    bool isError;
    std::string message;
};

// Owns one ODBC handle and frees it once, hence no copying. If allocation fails the constructor
// throws, and the destructor does not run.
class Handle {
public:
    Handle(SQLSMALLINT type, SQLHANDLE parent) : type_{type} {
        if (!SQL_SUCCEEDED(SQLAllocHandle(type, parent, &handle_))) {
            throw Error{"无法分配 ODBC 句柄。"};
        }
    }
    ~Handle() { SQLFreeHandle(type_, handle_); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    SQLHANDLE get() const { return handle_; }

    // Throws on failure; false means that there was no data, or no more.
    bool check(SQLRETURN result) const {
        if (result == SQL_SUCCESS || result == SQL_NO_DATA) {
            return result == SQL_SUCCESS;
        }
        // Read at once, because the next call on the same handle would discard the records.
        const std::vector<Diagnostic> records = diagnostics();
        // A driver may pass on the server's error as "success with information".
        if (result == SQL_SUCCESS_WITH_INFO && std::ranges::none_of(records, &Diagnostic::isError)) {
            return true;
        }
        std::string description;
        for (const Diagnostic& record : records) {
            // Drops repeats, including a message that is part of one already taken.
            if (description.find(record.message) == std::string::npos) {
                description += (description.empty() ? "" : "\r\n") + record.message;
            }
        }
        throw Error{description.empty() ? "数据库操作失败，驱动程序没有给出原因。" : description};
    }

private:
    std::vector<Diagnostic> diagnostics() const {
        std::vector<Diagnostic> records;
        // ODBC numbers the records from 1, and the first failing read marks the end.
        for (SQLSMALLINT record = 1;; ++record) {
            std::array<char16_t, SQL_SQLSTATE_SIZE + 1> state{};
            std::array<char16_t, 4096> message{};
            SQLINTEGER nativeCode = 0;
            SQLSMALLINT length = 0;
            if (!SQL_SUCCEEDED(SQLGetDiagRecW(type_, handle_, record, wide(state.data()), &nativeCode,
                                              wide(message.data()), message.size() - 1, &length))) {
                return records;
            }
            // The first two characters of the state are its class: "01000" is only a warning,
            // while "42000" is an error.
            const std::u16string_view stateClass{state.data(), 2};
            records.push_back({.isError = stateClass != u"00" && stateClass != u"01",
                               .message = withoutSources(platform::toUtf8(message.data()))});
        }
    }

    SQLSMALLINT type_;
    SQLHANDLE handle_ = SQL_NULL_HANDLE;
};

class Environment : public Handle {
public:
    Environment() : Handle{SQL_HANDLE_ENV, SQL_NULL_HANDLE} {
        // The version has to be set before a connection handle can be allocated from this one.
        check(SQLSetEnvAttr(get(), SQL_ATTR_ODBC_VERSION, number(SQL_OV_ODBC3), 0));
    }
};

// Reads column 1 in pieces of up to 255 characters and a terminator. bytesLeft is what remained
// before the call: 300 characters give 600, which is not below 512, so a second piece follows with
// 90 and ends the loop. The truncation reported by the first call is a warning that check lets
// pass.
Field readFirstColumn(const Handle& statement) {
    std::u16string value;
    std::array<char16_t, 256> chunk{};
    SQLLEN bytesLeft = 0;
    while (statement.check(
        SQLGetData(statement.get(), 1, SQL_C_WCHAR, chunk.data(), sizeof chunk, &bytesLeft))) {
        if (bytesLeft == SQL_NULL_DATA) {
            return Field{std::nullopt};
        }
        value += chunk.data();
        // SQL_NO_TOTAL is negative and must be ruled out before the comparison; the loop then runs
        // on until there is no more data.
        if (bytesLeft != SQL_NO_TOTAL && bytesLeft < SQLLEN{sizeof chunk}) {
            break;
        }
    }
    return Field{platform::toUtf8(value)};
}

}  // namespace

// What exists only while the connection is open.
class Connection::Link {
public:
    Link(std::u16string odbcString, std::chrono::seconds commandTimeout)
        : commandTimeoutSeconds_{static_cast<SQLULEN>(commandTimeout.count())} {
        // This limit has to be in place before the connection attempt that it is to govern.
        connection_.check(
            SQLSetConnectAttrW(connection_.get(), SQL_ATTR_LOGIN_TIMEOUT, number(kLoginTimeoutSeconds), 0));
        const SQLRETURN result = SQLDriverConnectW(connection_.get(), nullptr, wide(odbcString.data()),
                                                   SQL_NTS, nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT);
        // Here the information may well tell of failures, such as a protocol tried before the one that
        // worked.
        if (result != SQL_SUCCESS_WITH_INFO) {
            connection_.check(result);
        }
    }
    // Runs before the members are destroyed, so the disconnect precedes the freeing of the handle.
    ~Link() { SQLDisconnect(connection_.get()); }

    // The length is counted in bytes, so a name of 15 characters gives 30.
    void setDefaultDatabase(std::u16string name) {
        connection_.check(SQLSetConnectAttrW(connection_.get(), SQL_ATTR_CURRENT_CATALOG, name.data(),
                                             static_cast<SQLINTEGER>(name.size() * sizeof(char16_t))));
    }

    Recordset query(std::u16string text) {
        const Handle statement{SQL_HANDLE_STMT, connection_.get()};
        SQLHSTMT handle = statement.get();
        statement.check(SQLSetStmtAttrW(handle, SQL_ATTR_QUERY_TIMEOUT, number(commandTimeoutSeconds_), 0));
        // Without this the driver would rewrite anything in braces as an ODBC escape sequence.
        statement.check(SQLSetStmtAttrW(handle, SQL_ATTR_NOSCAN, number(SQL_NOSCAN_ON), 0));
        // An UPDATE that meets no row answers SQL_NO_DATA; check returns false for it instead of
        // throwing, and that result can be ignored here.
        statement.check(SQLExecDirectW(handle, wide(text.data()), SQL_NTS));

        Recordset rows = fetchAll(statement);
        // An error can come as late as the last result (from a trigger, say), so all are read.
        while (statement.check(SQLMoreResults(handle))) {
            fetchAll(statement);
        }
        return rows;
    }

private:
    static Recordset fetchAll(const Handle& statement) {
        SQLSMALLINT columns = 0;
        statement.check(SQLNumResultCols(statement.get(), &columns));
        Recordset rows;
        // A statement such as an UPDATE has no columns, and fetching from it would be an error.
        while (columns > 0 && statement.check(SQLFetch(statement.get()))) {
            rows.push_back(readFirstColumn(statement));
        }
        return rows;
    }

    // The order matters: the connection handle is allocated from the environment and, declared
    // after it, is freed before it.
    Environment environment_;
    Handle connection_{SQL_HANDLE_DBC, environment_.get()};
    SQLULEN commandTimeoutSeconds_;
};

// Both are defined here because unique_ptr can delete a Link only where that class is complete.
Connection::Connection() = default;
Connection::~Connection() = default;

void Connection::open(std::string_view connectionString, std::chrono::seconds commandTimeout) {
    close();
    link_ =
        std::make_unique<Link>(platform::toUtf16(toOdbcConnectionString(connectionString)), commandTimeout);
}

void Connection::close() {
    link_.reset();
}

void Connection::setDefaultDatabase(std::string_view name) {
    link().setDefaultDatabase(platform::toUtf16(name));
}

Recordset Connection::query(std::string_view statement) {
    return link().query(platform::toUtf16(statement));
}

Connection::Link& Connection::link() {
    // Reached when a statement is run before open, after close or after a failed open.
    if (!link_) {
        throw Error{"数据库连接未打开。"};
    }
    return *link_;
}

}  // namespace db
