/*
 * Runs fillTransport over small tables held in memory and compares the transport columns it
 * writes, blanks included, for four kinds of report. rowsOf builds the tables and transportSources
 * gathers them for job J1. The first test goes through transport, which reduces a run to the mode
 * text and four captions; the other two call fillTransport themselves because they check the
 * conveyance and place columns. Each run needs an output row made from chitColumns and opened with
 * addNew beforehand.
 */
#include "reports/chits/chit_builder.h"
#include "reports/chits/chit_records.h"

#include <gtest/gtest.h>

namespace darvolex::test {
namespace {

using reports::chits::Chit;
using reports::chits::ChitJob;
using reports::chits::ChitSources;

// Values pair with columns by position, so a row may be shorter than the column list but not
// longer, since columns[at] has no bounds check. Trailing columns without a value are left unset.
data::Recordset rowsOf(std::vector<data::ColumnDef> columns, const std::vector<QStringList>& rows)
{
    // The columns are passed without a move because the loop below still reads their names.
    data::Recordset set = data::Recordset::fabricate(columns);
    for (const QStringList& values : rows) {
        set.addNew();
        // A null QString leaves its column unset, while an empty one is stored: QString() marks
        // missing data, "" a blank entry.
        for (int at = 0; at < values.size(); ++at)
            if (!values[at].isNull())
                set.setValue(QString::fromLatin1(columns[at].name), values[at]);
        set.update();
    }
    return set;
}

/// One job J1 with a row in every transport table; its sea port of loading is stored with a leading blank and its
/// sea port of discharge is missing.
ChitSources transportSources()
{
    ChitSources sources;
    // Six values for ten columns: DISC_PORT is skipped as null, and OCEAN_BL to BK_REF1 are never
    // reached.
    sources.sea = rowsOf({{"JOB_NO"},
                          {"VESSEL_ID"},
                          {"VOYAGE_NO"},
                          {"LOAD_PORT"},
                          {"DISC_PORT"},
                          {"FINAL_PORT"},
                          {"OCEAN_BL"},
                          {"HOUSE_BL"},
                          {"SHIP_AGENT"},
                          {"BK_REF1"}},
                         {{"J1", "V1", "012W", " SGSIN", QString(), "SG"}});
    sources.rail = rowsOf({{"JOB_NO"}, {"LOAD_PORT"}, {"DISC_PORT"}, {"FINAL_PORT"}}, {{"J1", "MYPDG", "THBKK", "TH"}});
    // Five values for eight columns, so VIA_PORT and both bill columns stay unset.
    sources.road = rowsOf({{"JOB_NO"},
                           {"VEHICLE_NO1"},
                           {"EXIT_PORT"},
                           {"DISC_PORT"},
                           {"FINAL_PORT"},
                           {"VIA_PORT"},
                           {"OCEAN_BL"},
                           {"HOUSE_BL"}},
                          {{"J1", "WXY1", "MYBKH", "SGWDL", "SG"}});
    sources.air = rowsOf(
        {{"JOB_NO"}, {"FLIGHT_NO"}, {"EXIT_PORT"}, {"DISC_PORT"}, {"FINAL_PORT"}, {"ETA"}, {"MST_AWB"}, {"HSE_AWB"}},
        {{"J1", "MH1", "MYKUL", "SGSIN", "SG"}});
    // SGSIN is stored here without the leading blank of the sea row, so its name is found only if
    // the lookup trims the code.
    sources.ports = rowsOf({{"CODE"}, {"DESC1"}}, {{"SGSIN", "SINGAPORE"}, {"MYBKH", "BUKIT KAYU HITAM"}});
    // Left empty, so a port's name in the results cannot have come from this table.
    sources.stations = rowsOf({{"CODE"}, {"DESC1"}}, {});
    sources.countries = rowsOf({{"CODE"}, {"DESC1"}}, {{"SG", "Singapore"}});
    sources.vessels = rowsOf({{"VSL_ID"}, {"DESC1"}}, {{"V1", "OCEAN STAR"}});
    sources.traders = rowsOf({{"TRADER"}, {"BRANCH"}, {"CATEGORY"}, {"AUTH_CODE"}, {"NAME"}}, {});
    sources.isoPort = true;
    return sources;
}

/// The transport columns that one report writes for job J1 of this mode; Null columns read as "-".
QStringList transport(Chit chit, const QString& mode)
{
    ChitSources sources = transportSources();
    // The mode is stored exactly as given, so " 1 " reaches fillTransport with its blanks and ""
    // as an empty text rather than a null.
    data::Recordset job = rowsOf({{"JOB_NO"}, {"TRPT_MODE"}}, {{"J1", mode}});
    data::Recordset profile = rowsOf({{"AGENT_CODE"}}, {});
    data::Recordset row = data::Recordset::fabricate(reports::chits::chitColumns());
    row.addNew();
    reports::chits::fillTransport(ChitJob{chit, sources, job, profile, "J1"}, row);
    QStringList columns;
    // The audit trail's mode text is read from HS_CODE, the other reports' from TRPT_MODE. The "-"
    // for a null keeps a column that was never written apart from one written as empty.
    for (const char* column : {chit == Chit::AuditTrail ? "HS_CODE" : "TRPT_MODE", "SHIP_LABEL1", "SHIP_LABEL2",
                               "SHIP_LABEL3", "SHIP_LABEL4"})
        columns << (row.value(column).isNull() ? QStringLiteral("-") : row.text(column));
    return columns;
}

TEST(ChitTransportTest, ModeLabelsAndCaptionsKeepEveryBlankOfTheirReport)
{
    const QStringList none{"-", "-", "-", "-", "-"};
    const QStringList chitAir{"4 - BY AIR",
                              "Flight No / ETA :", "AWB / Hse AWB No :", "Place of Export :", "Port of Discharge :"};
    const QStringList slipAir{"4 - BY AIR", "Flight No / ETA ", "AWB / Hse AWB No ", "Place of Export ",
                              "Port of Discharge "};
    // Modes are trimmed but compared as text: " 1 " is sea, while "01" writes nothing. The modes
    // that fall back to the air wording differ by report: 5 does for the full chit and 6 for the
    // advice slip, yet 6 leaves the audit trail's columns null. The identification slip puts its
    // mode in angle brackets for 1, 3 and 4 but not for 5, and its sea bill caption alone lacks
    // the trailing blank.
    const std::vector<std::tuple<Chit, const char*, QStringList>> cases{
        {Chit::Full,
         " 1 ",
         {"1 - BY SEA",
          "Name of Vessel / Voyage No :", "Ocean BL / House BL :", "Place of Export :", "Port of Discharge :"}},
        {Chit::Full,
         "2",
         {"2 - BY RAIL", "Conveyance No :", "Ocean BL / House BL :", "Place of Export :", "Port of Discharge :"}},
        {Chit::Full,
         "3",
         {"3 - BY ROAD",
          "Vehicle No 1 /Vehicle No 2 :", "Transhipment Port :", "Place of Export :", "Place of Discharge :"}},
        {Chit::Full, "5", chitAir},
        {Chit::AuditTrail,
         "3",
         {"3 - BY ROAD", "Conveyance No :", "Ocean BL / House BL :", "Place of Export :", "Port of Discharge :"}},
        {Chit::AuditTrail, "4", chitAir},
        {Chit::AuditTrail, "6", none},
        {Chit::AdviceSlip,
         "1",
         {"1 - BY SEA", "Name of Vessel / Voyage No ", "Ocean BL / House BL ", "Place of Export ",
          "Port of Discharge "}},
        {Chit::AdviceSlip, "6", slipAir},
        {Chit::IdentificationSlip,
         "1",
         {"< 1 - BY SEA >", "Name of Vessel / Voyage No ", "Ocean BL / House BL", "Place of Export ",
          "Port of Discharge "}},
        {Chit::IdentificationSlip,
         "3",
         {"< 3 - BY ROAD >", "Conveyance No ", "Ocean BL / House BL ", "Place of Export ", "Port of Discharge "}},
        {Chit::IdentificationSlip,
         "4",
         {"< 4 - BY AIR >", "Flight No / ETA ", "AWB / Hse AWB No ", "Place of Export ", "Port of Discharge "}},
        {Chit::IdentificationSlip, "5", slipAir},
        {Chit::Full, "01", none},
        {Chit::Full, "7", none},
        {Chit::AdviceSlip, "", none},
    };
    for (const auto& [chit, mode, expected] : cases)
        EXPECT_EQ(transport(chit, mode), expected) << static_cast<int>(chit) << " mode '" << mode << "'";
}

// The stored code " SGSIN" finds SINGAPORE but is printed with its blank, hence two blanks after
// "<". The missing port of discharge still prints its brackets. The full chit and audit trail put
// the name first, the two slips the code.
TEST(ChitTransportTest, PlacesAreLookedUpTrimmedAndShownAsStored)
{
    ChitSources sources = transportSources();
    data::Recordset job = rowsOf({{"JOB_NO"}, {"TRPT_MODE"}}, {{"J1", "1"}});
    data::Recordset profile = rowsOf({{"AGENT_CODE"}}, {});
    // chit, conveyance, port of loading, port of discharge, final destination
    const std::vector<std::pair<Chit, QStringList>> cases{
        {Chit::Full, {"OCEAN STAR / 012W", "SINGAPORE <  SGSIN > ", " <  > ", "Singapore < SG > "}},
        {Chit::AuditTrail, {"OCEAN STAR / 012W", "SINGAPORE <  SGSIN > ", " <  > ", "Singapore < SG > "}},
        {Chit::AdviceSlip, {"OCEAN STAR / 012W", "<  SGSIN > SINGAPORE", "<  > ", "< SG > Singapore"}},
        {Chit::IdentificationSlip, {"OCEAN STAR / 012W", "<  SGSIN > SINGAPORE", "<  > ", "< SG > Singapore"}},
    };
    for (const auto& [chit, expected] : cases) {
        // A new row for each report, so a column left unwritten cannot pass on the previous
        // report's value.
        data::Recordset row = data::Recordset::fabricate(reports::chits::chitColumns());
        row.addNew();
        reports::chits::fillTransport(ChitJob{chit, sources, job, profile, "J1"}, row);
        // The extra parentheses keep the preprocessor from splitting the braced list into several
        // macro arguments.
        EXPECT_EQ(
            (QStringList{row.text("VSL_NAME"), row.text("LOAD_PORT"), row.text("DISC_PORT"), row.text("FINAL_DESC")}),
            expected)
            << static_cast<int>(chit);
    }
}

TEST(ChitTransportTest, TheChitsRoadPlacesAreCodeFirstInThePortTable)
{
    ChitSources sources = transportSources();
    data::Recordset job = rowsOf({{"JOB_NO"}, {"TRPT_MODE"}}, {{"J1", "3"}});
    data::Recordset profile = rowsOf({{"AGENT_CODE"}}, {});
    data::Recordset row = data::Recordset::fabricate(reports::chits::chitColumns());
    row.addNew();
    reports::chits::fillTransport(ChitJob{Chit::Full, sources, job, profile, "J1"}, row);
    EXPECT_EQ(row.text("VSL_NAME"), "WXY1");
    // The transhipment port is unset in the road row, so only the brackets and their blanks
    // remain.
    EXPECT_EQ(row.text("SHIP_DESC"), " <  > ");
    // Code first with a leading blank, unlike the full chit's sea ports; the final destination
    // below keeps the name first.
    EXPECT_EQ(row.text("LOAD_PORT"), " < MYBKH > BUKIT KAYU HITAM");
    EXPECT_EQ(row.text("FINAL_DESC"), "Singapore < SG > ");
}

} // namespace
} // namespace darvolex::test
