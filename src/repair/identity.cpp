/*
 * Compares or corrects the identity record of one table. Both functions build the statements for
 * that table, ask first whether it exists, and turn a database error into a shown message and
 * `Failed`. The check only reads; the repair has the server work out the largest number inside the
 * write itself, so it needs no check before it.
 */
#include "repair/identity.h"

#include "repair/statements.h"

namespace repair {

CheckOutcome checkMaxNo(ToolState& state, Screen& screen, std::string_view table, std::string_view idColumn) {
    const Statements sql{state.gDataBase, state.gAccId, table, idColumn};
    try {
        if (state.gConn.query(sql.tableTest()).empty()) {
            return CheckOutcome::TableMissing;
        }
        const db::Recordset record = state.gConn.query(sql.identityRead());
        state.gIdentityNo = record.empty() ? 0 : record.front().integer();

        const db::Recordset maximum = state.gConn.query(sql.maximumQuery());
        // MAX over no rows still yields one row, which holds NULL, so an empty table shows up as a
        // null field.
        state.gTableMaxNo = maximum.empty() || maximum.front().isNull() ? 0 : maximum.front().integer();

        return state.gIdentityNo == state.gTableMaxNo ? CheckOutcome::Agrees : CheckOutcome::Differs;
    } catch (const db::Error& error) {
        screen.showError(error.what(), state.gTitle);
        return CheckOutcome::Failed;
    }
}

RepairOutcome repairMaxNo(ToolState& state, Screen& screen, std::string_view table,
                          std::string_view idColumn) {
    const Statements sql{state.gDataBase, state.gAccId, table, idColumn};
    try {
        if (state.gConn.query(sql.tableTest()).empty()) {
            return RepairOutcome::TableMissing;
        }
        const bool hasRecord = !state.gConn.query(sql.recordLookup()).empty();
        // An UPDATE of an absent record would change no row and still succeed, hence the lookup
        // first.
        state.gConn.execute(hasRecord ? sql.identityUpdate() : sql.identityInsert());
        return RepairOutcome::Repaired;
    } catch (const db::Error& error) {
        screen.showError(error.what(), state.gTitle);
        return RepairOutcome::Failed;
    }
}

}  // namespace repair
