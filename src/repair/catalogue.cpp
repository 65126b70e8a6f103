/*
 * Holds a fixed table that ties keys such as Key1 to a table name, an identifier name and a
 * Chinese description, and answers two questions about it. One lookup finds a single entry by its
 * key, and the other lists the entries that apply to a given edition. Both hand out copies of the
 * entries and change no state, so they can be called in any order. The lookup by key ignores
 * editions: Key5 is found even where the list leaves it out.
 */
#include "repair/catalogue.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace repair {
namespace {

// The array's size is written out, so it must change with the number of rows: a row too many does
// not compile, and one too few leaves a blank entry at the end. Keys must stay unique, because a
// search stops at the first match. Identifier names do repeat, as MoDId does in Key29, Key30 and
// Key33, so they cannot stand in for the key. The order of the rows is the order in which they are
// listed.
constexpr std::array<CatalogueEntry, 72> kCatalogue{{
    {"Key1", "bom_bom", "BomId", "BOM版本"},
    {"Key2", "bom_opcomponent", "OpComponentId", "BOM子件"},
    {"Key3", "bom_opcomponentloc", "LocationId", "BOM子件定位符"},
    {"Key4", "bom_opcomponentopt", "OptionsId", "BOM子件选项"},
    {"Key5", "bom_opcomponentrmk", "RemarkId", "BOM子件备注", "BOM子件备注", "W6.71"},
    {"Key6", "bom_opcomponentsub", "ComponentSubId", "BOM子件替代料"},
    {"Key7", "crp_resload", "ResLoadId", "产能资源负载"},
    {"Key8", "crp_resourcelist", "ResListId", "产能资源列表"},
    {"Key9", "crp_resourcelistdetail", "ResListDId", "产能资源列表明细"},
    {"Key10", "ecn_ecnapply", "ApplyId", "工程变更单"},
    {"Key11", "ecn_ecnapplydetail", "ApplyDId", "工程变更单明细"},
    {"Key12", "ecn_ecngrade", "GradeId", "工程变更等级"},
    {"Key13", "ecn_ecnnote", "NoteId", "工程变更记录单"},
    {"Key14", "ecn_ecnnotedetail", "NoteDId", "工程变更记录单明细"},
    {"Key15", "ecn_ecnreason", "ReasonId", "工程变更原因"},
    {"Key16", "ecn_bom", "EBomId", "工程BOM版本"},
    {"Key17", "ecn_opcomponent", "OpComponentId", "工程BOM子件"},
    {"Key18", "ecn_opcomponentloc", "LocationId", "工程BOM子件定位符"},
    {"Key19", "ecn_opcomponentopt", "OptionsId", "工程BOM子件选项"},
    {"Key20", "ecn_opcomponentrmk", "RemarkId", "工程BOM子件备注", "工程BOM子件备注", "W6.71"},
    {"Key21", "ecn_opcomponentsub", "ComponentSubId", "工程BOM子件替代料"},
    {"Key22", "ecn_prouting", "EcnRoutingId", "工程工艺路线"},
    {"Key23", "ecn_proutingdetail", "EcnRoutingDId", "工程工艺路线明细"},
    {"Key24", "ecn_proutingdinsp", "RoutingInspId", "工程工艺路线检验资料"},
    {"Key25", "ecn_proutingdres", "RoutingResId", "工程工艺路线资源"},
    {"Key26", "mom_moallocate", "AllocateId", "生产订单子件"},
    {"Key27", "mom_moallocatehistory", "HistoryId", "生产订单子件历史"},
    {"Key28", "mom_order", "MoId", "生产订单"},
    {"Key29", "mom_morder", "MoDId", "生产订单明细"},
    {"Key30", "mom_remorder", "MoDId", "重复计划明细"},
    {"Key31", "mom_mormk", "RemarkId", "生产订单明细备注", "生产订单明细备注", "W6.71"},
    {"Key32", "mom_motype", "MoTypeId", "生产订单类别"},
    {"Key33", "mom_orderdetail", "MoDId", "生产订单/重复计划明细"},
    {"Key34", "mom_orderdetailhistory", "HistoryId", "生产订单/重复计划明细历史"},
    {"Key35", "mom_parameter", "Id", "生产制造参数"},
    {"Key36", "mom_partproline", "PartProLineId", "物料生产线"},
    {"Key37", "mom_partprolinedetail", "PartProLineDId", "物料生产线明细"},
    {"Key38", "mps_atp", "ATPId", "ATP"},
    {"Key39", "mps_forecast", "ForecastId", "产品预测单"},
    {"Key40", "mps_forecastdata", "FDId", "产品预测单明细"},
    {"Key41", "mps_forecastdetail", "ForecastDId", "产品预测单明细", "产品预测单明细1"},
    {"Key42", "mps_forecastvs", "ForecastVsId", "预测版本"},
    {"Key43", "mps_netdemand", "DemandId", "MPS/MRP净算"},
    {"Key44", "mps_netdemandbak", "DemandId", "MPS/MRP净算备份"},
    {"Key45", "mps_plancode", "PlanCodeId", "MRP/MPS计划代号"},
    {"Key46", "mps_planproject", "ProjectId", "MRP/MPS计划"},
    {"Key47", "mps_timebucket", "TbId", "时格"},
    {"Key48", "mps_timebucketd", "TbDId", "时格明细"},
    {"Key49", "mps_timefence", "TfId", "时栅"},
    {"Key50", "mps_timefenced", "TfDId", "时栅明细"},
    {"Key51", "sfc_morouting", "MoRoutingId", "生产订单工序资料"},
    {"Key52", "sfc_moroutingdetail", "MoRoutingDId", "生产订单工序资料明细"},
    {"Key53", "sfc_moroutinginsp", "MoRoutingInspId", "生产订单工序资料明细检验资料"},
    {"Key54", "sfc_moroutingres", "MoRoutingResId", "生产订单工序资料明细资源"},
    {"Key55", "sfc_moroutingshift", "MoRoutingShiftId", "生产订单工序资料班次"},
    {"Key56", "sfc_operation", "OperationId", "标准工序"},
    {"Key57", "sfc_operationinsp", "OperationInspId", "标准工序检验资料"},
    {"Key58", "sfc_operationres", "OperationResId", "标准工序资源"},
    {"Key59", "sfc_optransform", "TransformId", "工序转移单"},
    {"Key60", "sfc_prouting", "PRoutingId", "工艺路线"},
    {"Key61", "sfc_proutingdetail", "PRoutingDId", "工艺路线明细"},
    {"Key62", "sfc_proutingdinsp", "PRoutinginspId", "工艺路线明细检验资料"},
    {"Key63", "sfc_proutingdres", "PRoutingResId", "工艺路线明细资源"},
    {"Key64", "sfc_resexception", "ExceptionId", "资源例外"},
    {"Key65", "sfc_resource", "ResId", "资源"},
    {"Key66", "sfc_workcenter", "WcId", "工作中心"},
    {"Key67", "sfc_workhrnote", "WorkHrId", "工时记录单"},
    {"Key68", "sfc_workhrnotedetail", "WorkHrDId", "工时记录单明细式"},
    {"Key69", "sfc_workhrnotereason", "WorkHrReasonDId", "工时记录单原因式"},
    {"Key70", "sfc_workhrnotesum", "WorkHrSumId", "工时记录单明细"},
    {"Key71", "sfc_workshift", "WorkShiftId", "班次"},
    {"Key72", "mps_schedule", "SchId", "Mps/Mrp供需"},
}};

}  // namespace

// Searches from the top and compares the whole key, case included: "Key7" is found, while "key7"
// and "Key07" give nullopt, as does an empty key.
std::optional<CatalogueEntry> findEntry(std::string_view key) {
    const auto* entry = std::ranges::find(kCatalogue, key, &CatalogueEntry::key);
    return entry == kCatalogue.end() ? std::nullopt : std::optional{*entry};
}

// Keeps the table's order. For "W6.71" the three rows marked with it, Key5, Key20 and Key31, drop
// out and 69 remain; an edition that no row names gets all 72.
std::vector<CatalogueEntry> listedEntries(std::string_view edition) {
    std::vector<CatalogueEntry> listed;
    std::ranges::copy_if(kCatalogue, std::back_inserter(listed), [&](const CatalogueEntry& entry) {
        // The test for an empty mark matters when the edition is empty too: the two would compare
        // equal, and every unmarked row would be dropped.
        return entry.skipForVersion.empty() || entry.skipForVersion != edition;
    });
    return listed;
}

}  // namespace repair
