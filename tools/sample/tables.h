/*
 * Lists the tables that each sample year database receives, with the one id column of each. The
 * order matters: addYear walks the list from the top and raises the largest id number by 100 per
 * entry, so moving or inserting an entry renumbers those after it. In the newest year of account
 * 001 with 25 rows, bom_bom as the first ends at 125 and mps_schedule as the 72nd at 7225. The
 * array's size is written out and has to change with the list: a surplus entry does not compile,
 * and a shortfall leaves null names at the end.
 */
#pragma once

#include <array>

namespace sample {

// Both names go into CREATE TABLE without quotes, so they must be plain SQL identifiers.
struct Table {
    // Must be unique in the list, as a second CREATE TABLE of the same name fails. It is also
    // stored as cVouchType, by which load picks out the records it alters, so a renamed table
    // needs the same change there.
    const char* name;
    // May recur in several tables, as MoDId does.
    const char* idColumn;
};

// The ERP's side of the schema. It is deliberately not taken from the product's catalogue: a slip in a
// name there must meet a database that does not share it.
inline constexpr std::array<Table, 72> kTables{{
    {"bom_bom", "BomId"},
    {"bom_opcomponent", "OpComponentId"},
    {"bom_opcomponentloc", "LocationId"},
    {"bom_opcomponentopt", "OptionsId"},
    {"bom_opcomponentrmk", "RemarkId"},
    {"bom_opcomponentsub", "ComponentSubId"},
    {"crp_resload", "ResLoadId"},
    {"crp_resourcelist", "ResListId"},
    {"crp_resourcelistdetail", "ResListDId"},
    {"ecn_ecnapply", "ApplyId"},
    {"ecn_ecnapplydetail", "ApplyDId"},
    {"ecn_ecngrade", "GradeId"},
    {"ecn_ecnnote", "NoteId"},
    {"ecn_ecnnotedetail", "NoteDId"},
    {"ecn_ecnreason", "ReasonId"},
    {"ecn_bom", "EBomId"},
    {"ecn_opcomponent", "OpComponentId"},
    {"ecn_opcomponentloc", "LocationId"},
    {"ecn_opcomponentopt", "OptionsId"},
    {"ecn_opcomponentrmk", "RemarkId"},
    {"ecn_opcomponentsub", "ComponentSubId"},
    {"ecn_prouting", "EcnRoutingId"},
    {"ecn_proutingdetail", "EcnRoutingDId"},
    {"ecn_proutingdinsp", "RoutingInspId"},
    {"ecn_proutingdres", "RoutingResId"},
    {"mom_moallocate", "AllocateId"},
    {"mom_moallocatehistory", "HistoryId"},
    {"mom_order", "MoId"},
    {"mom_morder", "MoDId"},
    {"mom_remorder", "MoDId"},
    {"mom_mormk", "RemarkId"},
    {"mom_motype", "MoTypeId"},
    {"mom_orderdetail", "MoDId"},
    {"mom_orderdetailhistory", "HistoryId"},
    {"mom_parameter", "Id"},
    {"mom_partproline", "PartProLineId"},
    {"mom_partprolinedetail", "PartProLineDId"},
    {"mps_atp", "ATPId"},
    {"mps_forecast", "ForecastId"},
    {"mps_forecastdata", "FDId"},
    {"mps_forecastdetail", "ForecastDId"},
    {"mps_forecastvs", "ForecastVsId"},
    {"mps_netdemand", "DemandId"},
    {"mps_netdemandbak", "DemandId"},
    {"mps_plancode", "PlanCodeId"},
    {"mps_planproject", "ProjectId"},
    {"mps_timebucket", "TbId"},
    {"mps_timebucketd", "TbDId"},
    {"mps_timefence", "TfId"},
    {"mps_timefenced", "TfDId"},
    {"sfc_morouting", "MoRoutingId"},
    {"sfc_moroutingdetail", "MoRoutingDId"},
    {"sfc_moroutinginsp", "MoRoutingInspId"},
    {"sfc_moroutingres", "MoRoutingResId"},
    {"sfc_moroutingshift", "MoRoutingShiftId"},
    {"sfc_operation", "OperationId"},
    {"sfc_operationinsp", "OperationInspId"},
    {"sfc_operationres", "OperationResId"},
    {"sfc_optransform", "TransformId"},
    {"sfc_prouting", "PRoutingId"},
    {"sfc_proutingdetail", "PRoutingDId"},
    {"sfc_proutingdinsp", "PRoutinginspId"},
    {"sfc_proutingdres", "PRoutingResId"},
    {"sfc_resexception", "ExceptionId"},
    {"sfc_resource", "ResId"},
    {"sfc_workcenter", "WcId"},
    {"sfc_workhrnote", "WorkHrId"},
    {"sfc_workhrnotedetail", "WorkHrDId"},
    {"sfc_workhrnotereason", "WorkHrReasonDId"},
    {"sfc_workhrnotesum", "WorkHrSumId"},
    {"sfc_workshift", "WorkShiftId"},
    {"mps_schedule", "SchId"},
}};

}  // namespace sample
