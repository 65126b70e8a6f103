#pragma once

#include <chrono>
#include <memory>
#include <string_view>

#include "platform/database/error.h"
#include "platform/database/recordset.h"

namespace db {

// A connection to SQL Server on which every statement commits by itself. Failures are thrown as Error.
class Connection {
public:
    Connection();
    ~Connection();

    // Takes an OLE DB connection string. An open connection is closed first, and stays closed on failure.
    void open(std::string_view connectionString, std::chrono::seconds commandTimeout);
    void close();

    void setDefaultDatabase(std::string_view name);
    Recordset query(std::string_view statement);
    void execute(std::string_view statement) { query(statement); }

private:
    class Link;
    Link& link();

    std::unique_ptr<Link> link_;
};

}  // namespace db
