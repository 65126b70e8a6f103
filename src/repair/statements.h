#pragma once

#include <string>
#include <string_view>

namespace repair {

// The statements for one table of one account set. The table and its id column are constants of the
// program and go in as they are; the database name and the account id come from the server and are quoted.
class Statements {
public:
    Statements(std::string_view database, std::string_view accountId, std::string_view table,
               std::string_view idColumn);

    std::string tableTest() const;
    std::string identityRead() const;
    std::string maximumQuery() const;
    std::string recordLookup() const;
    std::string identityUpdate() const;
    std::string identityInsert() const;

private:
    std::string isTheRecord() const;
    std::string largestIdNumber() const;
    std::string maximumExpression() const;

    std::string database_;
    std::string accountId_;
    std::string table_;
    std::string idColumn_;
};

}  // namespace repair
