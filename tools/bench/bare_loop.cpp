// The floor for a run: ODBC and nothing else. The first line of input is a connection string. After it, each
// group of lines up to an empty one is sent as statements, and the microseconds that took are printed.

#include "platform/win32.h"

#include <sql.h>
#include <sqlext.h>

#include <array>
#include <chrono>
#include <iostream>
#include <vector>

int main() {
    SQLHENV environment = nullptr;
    SQLHDBC connection = nullptr;
    SQLHSTMT statement = nullptr;
    std::string line;
    std::getline(std::cin, line);
    SQLAllocHandle(SQL_HANDLE_ENV, nullptr, &environment);
    SQLSetEnvAttr(environment, SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    SQLAllocHandle(SQL_HANDLE_DBC, environment, &connection);
    SQLDriverConnectW(connection, nullptr, platform::toWide(line).data(), SQL_NTS, nullptr, 0, nullptr,
                      SQL_DRIVER_NOPROMPT);
    SQLAllocHandle(SQL_HANDLE_STMT, connection, &statement);

    std::vector<std::wstring> texts;
    while (std::getline(std::cin, line)) {
        if (!line.empty()) {
            texts.push_back(platform::toWide(line));
            continue;
        }
        const auto start = std::chrono::steady_clock::now();
        for (std::wstring& text : texts) {
            if (!SQL_SUCCEEDED(SQLExecDirectW(statement, text.data(), SQL_NTS))) {
                return 1;
            }
            std::array<wchar_t, 256> value{};
            SQLLEN size = 0;
            while (SQL_SUCCEEDED(SQLFetch(statement))) {
                SQLGetData(statement, 1, SQL_C_WCHAR, value.data(), sizeof value, &size);
            }
            SQLFreeStmt(statement, SQL_CLOSE);
        }
        std::cout << (std::chrono::steady_clock::now() - start) / std::chrono::microseconds{1} << std::endl;
        texts.clear();
    }
}
