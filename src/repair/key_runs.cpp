/*
 * Checks or repairs the table of one key and turns the outcome into report text. The catalogue
 * supplies the table and its id column, the identity functions do the database work, and the
 * outcome picks the text appended to gReport, so report order is call order. The progress text is
 * set only after a table's queries, so during them the screen still shows what was set before.
 */
#include "repair/key_runs.h"

#include "repair/catalogue.h"
#include "repair/identity.h"

namespace repair {
namespace {

constexpr auto kTableMissingLine = "    帐套数据库中不存在该表！\r\n";

void showProgress(Screen& screen, std::string_view doing, std::string_view caption) {
    screen.setProgressText(std::string{doing}.append(caption).append("...................."));
    screen.yield();
}

// Caption "BOM版本" and table "bom_bom" give "BOM版本（bom_bom）：".
std::string heading(std::string_view caption, std::string_view tableName) {
    return std::string{caption}.append("（").append(tableName).append("）：");
}

// The finding brings its own line breaks: one that starts with a break stands below the heading,
// any other stays on the heading's line.
void addCheckBlock(ToolState& state, Screen& screen, std::string_view caption, std::string_view tableName,
                   const std::string& finding) {
    showProgress(screen, "正在检测", caption);
    state.gReport += heading(caption, tableName) + finding + kSeparatorLine;
}

void addCheckReport(ToolState& state, Screen& screen, std::string_view caption, std::string_view tableName,
                    const std::string& identityText, const std::string& maxText) {
    // One number fills both places of a pair, so 225 prints as (225,225).
    const std::string identityLine =
        "    ZM_Identity表中对应的最大号为：(" + identityText + "," + identityText + ")；\r\n";
    const std::string maxLine = "    分别不等于对应表中的相应值：(" + maxText + "," + maxText + ")\r\n";
    addCheckBlock(state, screen, caption, tableName, "\r\n" + identityLine + maxLine);
}

void addRepairReport(ToolState& state, Screen& screen, std::string_view caption, std::string_view tableName,
                     bool ok) {
    showProgress(screen, "正在修复", caption);
    // No separator yet, because the caller may still add a line to this block.
    state.gReport += heading(caption, tableName) + (ok ? "修复成功！\r\n" : "修复失败！\r\n");
}

}  // namespace

void checkByKey(ToolState& state, Screen& screen, std::string_view key) {
    // Zeroed before the lookup, so that an unknown key does not leave the previous table's numbers
    // behind.
    state.gIdentityNo = 0;
    state.gTableMaxNo = 0;
    const auto entry = findEntry(key);
    if (!entry) {
        return;
    }
    switch (checkMaxNo(state, screen, entry->tableName, entry->idColumn)) {
    case CheckOutcome::Agrees:
        break;
    case CheckOutcome::Differs:
        addCheckReport(state, screen, entry->caption, entry->tableName, std::to_string(state.gIdentityNo),
                       std::to_string(state.gTableMaxNo));
        break;
    case CheckOutcome::TableMissing:
        addCheckBlock(state, screen, entry->caption, entry->tableName,
                      std::string{"\r\n"} + kTableMissingLine);
        break;
    case CheckOutcome::Failed:
        // An empty report reads as "no errors", so a table that could not be checked must leave a block.
        addCheckBlock(state, screen, entry->caption, entry->tableName, "检测失败！\r\n");
        break;
    }
}

void repairByKey(ToolState& state, Screen& screen, std::string_view key) {
    if (const auto entry = findEntry(key)) {
        const RepairOutcome outcome = repairMaxNo(state, screen, entry->tableName, entry->idColumn);
        addRepairReport(state, screen, entry->caption, entry->tableName, outcome == RepairOutcome::Repaired);
        if (outcome == RepairOutcome::TableMissing) {
            state.gReport += kTableMissingLine;
        }
    }
    // Comes last so that the missing-table line falls inside the block. An unknown key adds this
    // line alone.
    state.gReport += kSeparatorLine;
}

}  // namespace repair
