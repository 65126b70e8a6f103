#pragma once

#include <string>
#include <string_view>

namespace db {

// A value as it must stand in an OLE DB connection string to be read back unchanged.
std::string connectionValue(std::string_view value);

// The ODBC form of an OLE DB connection string: its server, user, password and catalogue, for the
// SQL Server driver that Windows ships. Throws Error if one of the four is absent.
std::string toOdbcConnectionString(std::string_view oleDb);

}  // namespace db
