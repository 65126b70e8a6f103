/*
 * Builds the SQL text for one table and sends nothing itself. The public statements are put
 * together from three private fragments: the condition that picks the record, the largest running
 * number, and that number with NULL turned into 0. Check and repair share these, so both mean the
 * same record and the same maximum.
 */
#include "repair/statements.h"

#include "platform/database/quoting.h"

namespace repair {

Statements::Statements(std::string_view database, std::string_view accountId, std::string_view table,
                       std::string_view idColumn)
    : database_{db::identifier(database)},
      accountId_{db::literal(accountId)},
      table_{table},
      idColumn_{idColumn} {}

std::string Statements::tableTest() const {
    return "SELECT * FROM " + database_ + "..SYSOBJECTS WHERE NAME ='" + table_ + "'";
}

std::string Statements::identityRead() const {
    return "Select iChildID  FROM QZSYSTEM..ZM_IDENTITY  where " + isTheRecord();
}

std::string Statements::maximumQuery() const {
    return "Select " + largestIdNumber() + " from " + database_ + ".." + table_;
}

std::string Statements::recordLookup() const {
    return "Select * from QZSYSTEM..ZM_IDENTITY  where " + isTheRecord();
}

std::string Statements::identityUpdate() const {
    return "UPDATE   QZSYSTEM..ZM_IDENTITY  SET iFatherId = " + maximumExpression() +
           " ,iChildId = " + maximumExpression() + " WHERE  " + isTheRecord();
}

// Without a column list the values go in by position, so their order must match the table's
// columns.
std::string Statements::identityInsert() const {
    return "INSERT INTO QZSYSTEM..ZM_IDENTITY SELECT " + accountId_ + ",'" + table_ + "', " +
           maximumExpression() + ",  " + maximumExpression();
}

std::string Statements::isTheRecord() const {
    return "cAcc_ID = " + accountId_ + " and cVouchType='" + table_ + "'";
}

// Only the last seven characters of an id are its running number.
std::string Statements::largestIdNumber() const {
    // An id of 1000000225 gives '0000225' and so 225; a NULL id counts as 0.
    return "MAX(CAST(RIGHT(isnull(" + idColumn_ + ",0),7) AS INT))";
}

// An empty table has a NULL maximum, which would otherwise be stored as such.
std::string Statements::maximumExpression() const {
    return "IsNull((SELECT " + largestIdNumber() + " FROM " + database_ + ".." + table_ + "),0)";
}

}  // namespace repair
