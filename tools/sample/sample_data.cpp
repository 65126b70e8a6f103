#include "sample/sample_data.h"

#include <sstream>

#include "sample/tables.h"

namespace sample {
namespace {

// The ERP puts a prefix before the seven digits of the running number.
constexpr int kIdPrefix = 1'000'000'000;

struct Account {
    const char* id;
    const char* name;
    int firstYear;
    int numberOffset;
};

constexpr int kNewestYear = 2026;
constexpr std::array<Account, 2> kAccounts{
    {{"001", "江南精密机械", 2024, 0}, {"002", "北辰电器制造", 2025, 5000}}};

// Collects the SQL for the year's own database and for QZSYSTEM separately, then runs each as one
// batch. `rowsPerTable` must be at least 1, since the recursion below starts with one row.
void addYear(standin::Server& server, const Account& account, int year, int rowsPerTable) {
    std::ostringstream tables;
    std::ostringstream system;
    // Each year back lowers the numbers by 30. With 25 rows, account 001 starts at -35 for 2024,
    // so its first table gets 65 as its largest number and holds ids 1000000065 down to
    // 1000000041.
    int largest = account.numberOffset + rowsPerTable - 30 * (kNewestYear - year);
    for (const Table& table : kTables) {
        largest += 100;
        tables << "CREATE TABLE " << table.name << "(" << table.idColumn << " INT);"
               << "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < "
               << rowsPerTable << ") INSERT INTO " << table.name << " SELECT " << kIdPrefix + largest
               << " - i FROM n;";
        // ZM_IDENTITY has no year column, so an account gets one record per table, taken from its
        // newest year.
        if (year == kNewestYear) {
            system << "INSERT INTO ZM_IDENTITY VALUES ('" << account.id << "', '" << table.name << "', "
                   << largest << ", " << largest << ");";
        }
    }
    for (int month = 1; month <= 12; ++month) {
        system << "INSERT INTO ZM_period VALUES ('" << account.id << "', " << year << ", " << month << ");";
    }
    const std::string database = std::string{"QZDATA_"} + account.id + "_" + std::to_string(year);
    server.createDatabase(database);
    server.sql(database, tables.str());
    server.sql("QZSYSTEM", system.str());
}

}  // namespace

void createSystemDatabase(standin::Server& server) {
    server.createDatabase("QZSYSTEM");
    server.sql("QZSYSTEM", R"(
        CREATE TABLE ZM_ACCOUNT(cAcc_ID TEXT, cAcc_Name TEXT);
        CREATE TABLE ZM_period(cAcc_ID TEXT, iYear INT, iPeriod INT);
        CREATE TABLE ZM_IDENTITY(cAcc_ID TEXT, cVouchType TEXT, iFatherId INT, iChildId INT))");
}

void load(standin::Server& server, int rowsPerTable) {
    createSystemDatabase(server);
    for (const Account& account : kAccounts) {
        server.sql("QZSYSTEM", std::string{"INSERT INTO ZM_ACCOUNT VALUES ('"} + account.id + "', '" +
                                   account.name + "')");
        for (int year = account.firstYear; year <= kNewestYear; ++year) {
            // Older years stay at 25 rows whatever the caller asks for.
            addYear(server, account, year, year == kNewestYear ? rowsPerTable : 25);
        }
    }
    // Runs last because it changes rows that addYear inserted. With 25 rows, bom_opcomponent is
    // the second table and ends at 225, while its record drops to 220.
    server.sql("QZSYSTEM", R"(
        UPDATE ZM_IDENTITY SET iFatherId = iFatherId - 5, iChildId = iChildId - 5
            WHERE cAcc_ID = '001' AND cVouchType IN ('bom_opcomponent', 'mom_order', 'mps_schedule');
        UPDATE ZM_IDENTITY SET iFatherId = iFatherId + 40, iChildId = iChildId + 40
            WHERE cAcc_ID = '001' AND cVouchType = 'mps_forecastdetail';
        DELETE FROM ZM_IDENTITY WHERE cAcc_ID = '001' AND cVouchType = 'sfc_optransform')");
}

}  // namespace sample
