/*
 * Spoils an otherwise sendable job and expects writeJob to stop it. Refusals come in two forms: a
 * missing or unsendable entry comes back in Written as a failure with its message and control,
 * while a value that does not fit its field is thrown as FieldError, or as ConversionError when it
 * is no number. The tables hold functions that alter a fresh Office, so no case sees the change of
 * another, and the parameterised tests apply them before writing. Two further tests cover what
 * must go through: letters that the code page has, and the rounding of impliedDecimal, which is
 * called without a job.
 */
#include "k2_fixture.h"

#include "transmission/k2_fields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

// Each check of the message: what stops the declaration, the text that the clerk reads after the job number, and the
// editor control that the send list opens the job at ("" where the clerk is only told).

namespace darvolex::transmission::test {
namespace {

// One row of the three tables that run through Checks. The Office is sendable before the change,
// as the BySea test of the whole declaration shows, so the failure that comes back is the work of
// the change alone.
struct CheckCase {
    // Becomes the last part of the test's name, as in
    // Message/Checks.StopTheDeclarationWithTheirMessageAndControl/Voyage. GoogleTest takes only
    // letters, digits and underscores here and wants each name once per instantiation; LocalName
    // may stand in two tables because their prefixes differ.
    const char* name;
    // Runs on the test's own Office before the job is written, so it may touch the job's rows, the
    // master tables and the batch alike.
    std::function<void(Office&)> change;
    // Stands without the job number: the test itself puts "J0001 " in front before it compares.
    const char* message;
    // Compared even when empty, so a check that starts to name a control makes its row fail until
    // the row names it too.
    const char* control;
};

// Stores a default-constructed Value under the column instead of taking the whole row away. The
// cases that call clear() on the row itself, such as NoJobFileRow and NoDetailsRow, test something
// else: they end in "Job details are missing..." and not in the message of a single field.
void clear(Fields& fields, const char* column)
{
    fields[column] = Value();
}

// Wraps a change so that it runs on a job of another transport mode. The same column can lead to
// another message and control by mode: a cleared DISC_PORT is "Disc Port" at txtPort(1) by sea,
// the same text at txtPort(7) in mode 3, and "Place of entry/import" at txtPort(13) in mode 2.
std::function<void(Office&)> inMode(const char* mode, std::function<void(Office&)> change)
{
    // The change is copied into the result, but the mode is kept as a bare pointer. The result
    // runs long after this call has returned, so the mode has to be a string literal or something
    // else that lives as long as the tests.
    return [mode, change](Office& office) {
        // The mode comes first so that the change has the last word: whatever byMode stores in the
        // office cannot put back a value that the change has just taken out.
        office.byMode(mode);
        change(office);
    };
}

// Adds nothing to the GoogleTest base; it exists to tie CheckCase to the TEST_P below and to the
// three instantiations that feed it.
class Checks : public testing::TestWithParam<CheckCase>
{
};

// Runs once for each row of the three tables. Message and control must match exactly, so a job
// that is stopped by some other check than the one meant also fails here, even though it was
// rightly not sent.
TEST_P(Checks, StopTheDeclarationWithTheirMessageAndControl)
{
    const CheckCase& check = GetParam();
    // Built anew for every row, since the changes overwrite or erase data in place.
    Office office;
    check.change(office);
    const Written written = writeJob(office);
    EXPECT_FALSE(written.ok);
    // An ASSERT and not an EXPECT, because the two lines after it read through the optional, which
    // is undefined when it holds nothing.
    ASSERT_TRUE(written.failure.has_value());
    EXPECT_EQ(written.failure->message, QStringLiteral("J0001 ") + check.message);
    EXPECT_EQ(written.failure->control, check.control);
}

// Missing, unknown or contradictory entries. Where one gap could hide behind another, the row
// fills in whatever is asked for earlier, so that the check it is named after is the one that
// answers. The function at the end of the table turns the name of a row into the name of its test.
INSTANTIATE_TEST_SUITE_P(
    Message, Checks,
    testing::Values(
        CheckCase{"InvoiceValue", [](Office& o) { o.jobFile["TOT_INV"] = "  "; }, "Invoice Value is missing...",
                  "txtInvValue"},
        CheckCase{"InvoiceCurrency", [](Office& o) { clear(o.jobFile, "TOT_CURR"); },
                  "Invoice Currency is missing...", "txtInvCurr"},
        CheckCase{"ExchangeRate", [](Office& o) { clear(o.jobFile, "TOT_RATE"); },
                  "Invoice Exchange Rate is missing...", "txtExcRate"},
        CheckCase{"Station", [](Office& o) { o.station = "   "; }, "Sending/Submission Station is missing...", ""},
        CheckCase{"SendCountPastPrintable", [](Office& o) { o.details["SEND_COUNT"] = 62; },
                  "Send Count cannot be sent...", ""},
        CheckCase{"NoJobFileRow", [](Office& o) { o.jobFile.clear(); }, "Job details are missing...", ""},
        CheckCase{"NoDetailsRow", [](Office& o) { o.details.clear(); }, "Job details are missing...", ""},
        CheckCase{"SeaDischarge", [](Office& o) { o.transport["DISC_PORT"] = ""; }, "Disc Port is missing...",
                  "txtPort(1)"},
        CheckCase{"SeaExit", [](Office& o) { clear(o.transport, "LOAD_PORT"); }, "Exit Port is missing...",
                  "txtPort(0)"},
        CheckCase{"SeaFinal", [](Office& o) { clear(o.transport, "FINAL_PORT"); },
                  "Final Destination is missing...", "txtExportFinal"},
        CheckCase{"AirExit", inMode("4", [](Office& o) { clear(o.transport, "EXIT_PORT"); }),
                  "Exit Port is missing...", "txtPort(3)"},
        CheckCase{"RoadDischarge", inMode("3", [](Office& o) { clear(o.transport, "DISC_PORT"); }),
                  "Disc Port is missing...", "txtPort(7)"},
        CheckCase{"RailEntry", inMode("2", [](Office& o) { clear(o.transport, "DISC_PORT"); }),
                  "Place of entry/import is missing...", "txtPort(13)"},
        CheckCase{"RailLoading", inMode("2", [](Office& o) { clear(o.transport, "LOAD_PORT"); }),
                  "Port of Loading is missing...", "txtPort(12)"},
        CheckCase{"OtherFinal", inMode("6", [](Office& o) { clear(o.transport, "FINAL_PORT"); }),
                  "Final Destination is missing...", "txtOtherFinalDestination"},
        CheckCase{"Origin", [](Office& o) { clear(o.details, "ORIGIN"); }, "Country of Origin is missing...",
                  "txtOrigin"},
        CheckCase{"PayCountry", [](Office& o) { clear(o.details, "PAY_CTY"); }, "Country To Pay is missing...",
                  "txtPaymentCountry"},
        CheckCase{"ExportDate", [](Office& o) { clear(o.details, "EXP_DATE"); }, "Export Date is missing...",
                  "dtExportDate"},
        CheckCase{"SeaDeparture", [](Office& o) { clear(o.transport, "ETD"); }, "ETD Date is missing...", "dtETD"},
        // Without its transport row a sea job has no departure of its own to send.
        CheckCase{"SeaWithoutTransportRow", [](Office& o) { o.transport.clear(); }, "ETD Date is missing...",
                  "dtETD"},
        CheckCase{"AirDeparture", inMode("4", [](Office& o) { clear(o.transport, "ETD"); }),
                  "ETD Date is missing...", "dtAirETD"},
        CheckCase{"Shipment", [](Office& o) { clear(o.details, "SHIPMENT"); }, "Shipment Type is missing...",
                  "cboShipment"},
        CheckCase{"UnknownTransactionType", [](Office& o) { o.details["K2_TYPE"] = "9999"; },
                  "SMK Code is missing...", ""},
        CheckCase{"GeneralExemption", [](Office& o) { o.details["WITH_GE"] = 1; },
                  "General/Treasury Exemption Type is missing...", "cboGExemption"},
        CheckCase{"SalesTaxExemption", [](Office& o) { o.details["WITH_SE"] = "1"; },
                  "Sales Tax Exemption Type is missing...", "cboSExemption"},
        CheckCase{"SpecialTreatment", [](Office& o) { o.details["WITH_AE"] = 1; },
                  "Special Treatment Type is missing...", "cboExmType"},
        CheckCase{"WeightUnit", [](Office& o) { clear(o.details, "WT_UNIT"); }, "Gross Weight Unit is missing...",
                  "txtUnit1"},
        CheckCase{"Weight", [](Office& o) { clear(o.details, "WEIGHT"); }, "Gross Weight is missing...",
                  "txtWeight"},
        CheckCase{"VolumeUnit", [](Office& o) { clear(o.details, "VOL_UNIT"); }, "Volume Unit is missing...",
                  "txtUnit2"},
        CheckCase{"Volume", [](Office& o) { clear(o.details, "VOLUME"); }, "Volume is missing...", "txtVolume"},
        CheckCase{"MasterAirWaybill", inMode("4", [](Office& o) { clear(o.transport, "MST_AWB"); }),
                  "Master AWB No is missing...", "txtAir(1)"},
        CheckCase{"PackageQuantity", [](Office& o) { clear(o.details, "PACK_QTY"); }, "Package Qty is missing...",
                  "txtQuantity"},
        CheckCase{"PackageType", [](Office& o) { clear(o.details, "PACK_TYPE"); }, "Package Type is missing...",
                  "txtPackage"},
        CheckCase{"PackageDescription", [](Office& o) { o.jobFile["GOOD_DESC1"] = "   "; },
                  "Package Desc is missing...", "txtDesc1"},
        CheckCase{"CargoType", [](Office& o) { clear(o.details, "CARGO_TYPE"); }, "Cargo Type is missing...",
                  "cboCargoType"},
        CheckCase{"Operator", [](Office& o) { clear(o.details, "OPERATOR"); }, "Terminal Operator is missing...",
                  "cboOperator"},
        CheckCase{"Voyage", [](Office& o) { clear(o.transport, "VOYAGE_NO"); }, "Voyage No is missing...",
                  "txtVoyageNo"},
        CheckCase{"Vessel", [](Office& o) { clear(o.transport, "VESSEL_ID"); }, "Vessel ID is missing...",
                  "txtVesselID"},
        CheckCase{"UnknownVessel", [](Office& o) { o.transport["VESSEL_ID"] = "V9"; }, "Vessel Name is missing...",
                  "txtVesselID"},
        CheckCase{"ShipCallNumber", [](Office& o) { o.batch.shipCallNumber = true; }, "SCN No is missing...", ""},
        CheckCase{"Wagon", inMode("2", [](Office& o) { clear(o.transport, "WAGON_NO"); }), "Wagon No is missing...",
                  "txtRail(1)"},
        CheckCase{"Flight", inMode("4", [](Office& o) { clear(o.transport, "FLIGHT_NO"); }),
                  "Flight No is missing...", "txtAir(3)"},
        CheckCase{"InvoiceNumber", [](Office& o) { clear(o.details, "INV_NO"); }, "Invoice No is missing...",
                  "txtInvoiceNo"},
        CheckCase{"InvoiceDate", [](Office& o) { clear(o.details, "INV_DATE"); }, "Invoice Date is missing...",
                  "dtInvoiceDate"},
        CheckCase{"BranchAgentCode", [](Office& o) { o.batch.profile = row({{"CTRL_CHAR", "KL"}}); },
                  "ROC No is missing...", ""},
        CheckCase{"BranchAgentAddress", [](Office& o) { o.batch.profile = row({{"AGENT_CODE", "A"}, {"CTRL_CHAR", "B"}}); },
                  "Address 1 is missing...", ""},
        CheckCase{"ForwardingAgentCode",
                  [](Office& o) {
                      // The setting, the code in AGENTS and the trader's row belong together: the
                      // row is found under FA1 but has no AUTH_CODE, so it is the code that is
                      // reported. The next case adds the code and so gets as far as the address.
                      o.batch.settings.forwardingAgent = true;
                      o.details["AGENTS"] = "FA1";
                      o.batch.traders.add("FA1", row({{"NAME", "FORWARDER"}}));
                  },
                  "Agent Code is missing...", ""},
        CheckCase{"ForwardingAgentAddress",
                  [](Office& o) {
                      // The same agent with its AUTH_CODE filled in, which moves the failure on to
                      // the address. Here the clerk is led to txtTrader(1), whereas the missing
                      // address of the branch's own agent in BranchAgentAddress names no control.
                      o.batch.settings.forwardingAgent = true;
                      o.details["AGENTS"] = "FA1";
                      o.batch.traders.add("FA1", row({{"AUTH_CODE", "F-1"}, {"NAME", "FORWARDER"}}));
                  },
                  "Address 1 is missing...", "txtTrader(1)"},
        CheckCase{"LocalOrganisationType", [](Office& o) { o.batch.traders.add("LT1", row({})); },
                  "Local Trader Organization Type is missing...", ""},
        CheckCase{"LocalRegistration", [](Office& o) { clear(o.traders[0], "ROC_NO"); }, "ROC No is missing...",
                  "txtTrader(12)"},
        CheckCase{"LocalName", [](Office& o) { clear(o.traders[0], "NAME"); }, "Local Trader Name is missing...",
                  "txtTrader(1)"},
        CheckCase{"LocalAddress2", [](Office& o) { clear(o.traders[0], "ADDRESS2"); }, "Address 2 is missing...",
                  "txtTrader(3)"},
        CheckCase{"OverseasName", [](Office& o) { clear(o.traders[1], "NAME"); }, "Oversea Trader Name is missing...",
                  "txtTrader(7)"},
        CheckCase{"OverseasAddress1", [](Office& o) { clear(o.traders[1], "ADDRESS1"); }, "Address 1 is missing...",
                  "txtTrader(8)"},
        CheckCase{"UnknownShippingAgent", [](Office& o) { clear(o.transport, "SHIP_AGENT"); },
                  "Invalid Shipping Agent...", ""},
        CheckCase{"Declarant", [](Office& o) { o.declarant = ""; }, "Declarant Staff is missing...", ""},
        CheckCase{"DeclarantIdentity", [](Office& o) { o.batch.staff.add("D2", row({{"LEVEL", "JUNIOR"}}));
                                                       // D2 is entered in the staff table with a level but
                                                       // no identity, and only then made the declarant. An
                                                       // empty declarant is a failure of its own, tested in
                                                       // the Declarant case.
                                                       o.declarant = "D2"; },
                  "Declarant Staff NRIC is missing...", ""},
        CheckCase{"ClaimantCompany", [](Office& o) { o.details["CLAIM"] = 1; }, "Claimant Company is missing...",
                  "txtClaimantCompany"},
        CheckCase{"TariffCode", [](Office& o) { o.items[0]["HS_CODE"] = "0101"; }, "Invalid HS Code...", ""},
        CheckCase{"ItemDescription", [](Office& o) { clear(o.items[0], "ITEM_DESC1"); },
                  "Item Description is missing...", "txtItemDesc1"},
        CheckCase{"StatisticUnit", [](Office& o) { clear(o.items[0], "HS_UNIT"); }, "Statistic Unit is missing...",
                  "ctlist3"},
        CheckCase{"DeclaredQuantity", [](Office& o) { clear(o.items[0], "DECL_QTY"); },
                  "Declaration Quantity is missing...", "ctlist3"},
        CheckCase{"SameUnitsOtherQuantity", [](Office& o) { o.items[0]["STAT_QTY"] = 12; },
                  "Declaration Unit & Statistic Unit is same. Difference in Quantity...", ""},
        CheckCase{"ZeroInvoice", [](Office& o) { o.jobFile["TOT_INV"] = 0; },
                  "Invoice Value cannot be zero when the job has items...", ""},
        CheckCase{"ZeroQuantity",
                  [](Office& o) {
                      // Both quantities go to zero together. With only one of them at zero the two
                      // would differ under the same unit, which is the condition that
                      // SameUnitsOtherQuantity tests, and the row could stop there instead.
                      o.items[0]["DECL_QTY"] = 0;
                      o.items[0]["STAT_QTY"] = 0;
                  },
                  "Declaration Quantity cannot be zero...", ""},
        // A job that cannot be valued has nothing to apportion.
        CheckCase{"NoWorkNote", [](Office& o) { o.workNote.clear(); }, "Invalid Unit Price...", ""},
        CheckCase{"Tally", [](Office& o) { o.jobFile["TOT_INV"] = 1000.01; },
                  "Invoice value does not tally Items Amount...", "txtInvValue"},
        CheckCase{"NegativeInsurance",
                  [](Office& o) {
                      // The currency and the rate are given along with the charge so that the
                      // amount follows from this row alone: -10 MYR at a rate of 1 stays -10,
                      // which is below zero and refused.
                      o.workNote["INS_CURR"] = "MYR";
                      o.workNote["INS_CHGR"] = -10;
                      o.workNote["INS_RATE"] = 1;
                  },
                  "Invalid Insurance Value...", ""},
        // 20% exempted of a 10% duty: the exemption exceeds the duty payable.
        CheckCase{"NegativeDutyPayable",
                  [](Office& o) {
                      // The 20 counts against the value, as the 10 of the duty does. On the base
                      // item's value of 3500 that is 700 exempted against a duty of 350, so -350
                      // would be left to pay. Taken from the duty itself it would be 70 and leave
                      // 280, and nothing would be refused.
                      o.items[0]["METHOD"] = "E";
                      o.items[0]["DUTY_EXP"] = 20;
                  },
                  "Invalid Duty Payable...", "" }),
    [](const testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

// A letter that the file's Windows-1252 lacks would go out as "?": the check names the field, the letter and its code,
// and the control where the clerk types it. A text of the file that no such check covers names its line instead.
INSTANTIATE_TEST_SUITE_P(
    LetterOutsideTheCodePage, Checks,
    testing::Values(CheckCase{"LocalName", [](Office& o) { o.traders[0]["NAME"] = "茶叶 SDN BHD"; },
                              "Local Trader Name holds \"茶\" (U+8336), which cannot be sent...", "txtTrader(1)"},
                    CheckCase{"LocalAddress4", [](Office& o) { o.traders[0]["ADDRESS4"] = "ΑΘΗΝΑ"; },
                              "Local Trader Address 4 holds \"Α\" (U+0391), which cannot be sent...", "txtTrader(5)"},
                    CheckCase{"OverseasAddress3", [](Office& o) { o.traders[1]["ADDRESS3"] = "238800 😀"; },
                              "Oversea Trader Address 3 holds \"😀\" (U+1F600), which cannot be sent...",
                              "txtTrader(10)"},
                    CheckCase{"PackageDescription2", [](Office& o) { o.jobFile["GOOD_DESC2"] = "ΩMEGA"; },
                              "Package Desc 2 holds \"Ω\" (U+03A9), which cannot be sent...", "txtDesc2"},
                    CheckCase{"Marking", [](Office& o) { o.jobFile["MARKING"] = "MARKS\r\n№ 1-10"; },
                              "Marking holds \"№\" (U+2116), which cannot be sent...", "txtMarking"},
                    CheckCase{"ItemDescription2", [](Office& o) { o.items[0]["ITEM_DESC2"] = "純血馬"; },
                              "Item Description 2 holds \"純\" (U+7D14), which cannot be sent...", "txtItemDesc2"},
                    CheckCase{"ExtraDescription", [](Office& o) { o.items[0]["EXTRA_DESC"] = "ČISTOKRVNÍ"; },
                              "Extra Description holds \"Č\" (U+010C), which cannot be sent...", ""},
                    CheckCase{"ClaimantName",
                              [](Office& o) {
                                  // A claim without a company stops at "Claimant Company is
                                  // missing...", so the company is filled in with letters that can
                                  // be sent, and the claimant's name is the first text to fail.
                                  o.details["CLAIM"] = 1;
                                  o.details["CLAIM_COMP"] = "CLAIMS LTD";
                                  o.details["CLAIM_NAME"] = "李明";
                              },
                              "Claimant Name holds \"李\" (U+674E), which cannot be sent...", "txtClaimantName"},
                    CheckCase{"TextOfAMasterTable", [](Office& o) { o.master["VESSEL"][0]["DESC1"] = "MV ΩMEGA"; },
                              "The line \"TDT 11 V012 1 V1 MV ΩMEGA\" of the vessel table holds \"Ω\" (U+03A9), "
                              "which cannot be sent...",
                              ""}),
    [](const testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

// Builds a change that writes one text into one column of a single-row table of the Office. The
// table is passed as a pointer to member because the Office does not exist yet when the rows are
// listed: store(&Office::transport, "VIA_PORT", "HKΩ") later does what o.transport["VIA_PORT"] =
// "HKΩ" would do.
std::function<void(Office&)> store(Fields Office::*table, const char* column, const char* text)
{
    // Everything is captured by value, yet for column and text that copies only the pointers, so
    // both must be literals. The brackets around office.*table are needed, since [] binds tighter
    // than .* and would otherwise be applied to the pointer to member.
    return [=](Office& office) { (office.*table)[column] = text; };
}

// The counterpart of store for the tables that hold several rows, such as traders, containers and
// documents. It reaches the first row only, which among the traders is the local one; the overseas
// trader in row 1 needs a function of its own.
std::function<void(Office&)> storeFirst(std::vector<Fields> Office::*table, const char* column, const char* text)
{
    // Indexing a vector is not checked and adds no row, so the Office must already hold at least
    // one row in the table that is passed.
    return [=](Office& office) { (office.*table)[0][column] = text; };
}

// Every other text that the clerk types and the file carries: the same check, by the box's own caption.
INSTANTIATE_TEST_SUITE_P(
    FieldOutsideTheCodePage, Checks,
    testing::Values(
        CheckCase{"LocalRocNo", storeFirst(&Office::traders, "ROC_NO", "123456-Ω"),
                  "Local Trader ROC No holds \"Ω\" (U+03A9), which cannot be sent...", "txtTrader(12)"},
        CheckCase{"VoyageNo", store(&Office::transport, "VOYAGE_NO", "VΩ12"),
                  "Voyage No holds \"Ω\" (U+03A9), which cannot be sent...", "txtVoyageNo"},
        CheckCase{"VesselId",
                  [](Office& o) {
                      // The code is changed in the job and in the vessel table alike, so the
                      // vessel is still found. Changed in the job alone it would be an unknown
                      // vessel, which UnknownVessel shows to be reported as a missing Vessel Name.
                      o.transport["VESSEL_ID"] = "VΩ";
                      o.master["VESSEL"][0]["VSL_ID"] = "VΩ";
                  },
                  "Vessel ID holds \"Ω\" (U+03A9), which cannot be sent...", "txtVesselID"},
        CheckCase{"ShipCallNo",
                  [](Office& o) {
                      // With this switch on, the job needs a ship call number, and none at all
                      // gives "SCN No is missing..." without a control. Here there is one, so its
                      // letter is what gets reported, at the box where it was typed.
                      o.batch.shipCallNumber = true;
                      o.transport["SCN_NO"] = "SΩ1";
                  },
                  "Ship Call No holds \"Ω\" (U+03A9), which cannot be sent...", "txtSCN"},
        // The ship call number goes out in the voyage's place: the voyage is then no text of the file.
        CheckCase{"ShipCallNoBeforeTheUnsentVoyage",
                  [](Office& o) {
                      // Voyage and ship call number both hold a letter that cannot be sent, and
                      // not the same one, so the message tells which was looked at. Were the
                      // voyage still checked, Ω could be named in place of 😀. That emoji takes two
                      // UTF-16 units in a QString, and the message must give it whole, as U+1F600
                      // and not as half of the pair.
                      o.batch.shipCallNumber = true;
                      o.transport["VOYAGE_NO"] = "VΩ12";
                      o.transport["SCN_NO"] = "S😀1";
                  },
                  "Ship Call No holds \"😀\" (U+1F600), which cannot be sent...", "txtSCN"},
        CheckCase{"BookRef1", store(&Office::transport, "BK_REF1", "BK-①"),
                  "Book Ref No.1 holds \"①\" (U+2460), which cannot be sent...", "txtBook1"},
        CheckCase{"BookRef2", store(&Office::transport, "BK_REF2", "BK-Ω"),
                  "Book Ref No.2 holds \"Ω\" (U+03A9), which cannot be sent...", "txtBook2"},
        CheckCase{"SeaExitPort", store(&Office::transport, "LOAD_PORT", "MYΩKG"),
                  "Exit Port holds \"Ω\" (U+03A9), which cannot be sent...", "txtPort(0)"},
        CheckCase{"SeaTranshipmentPort", store(&Office::transport, "VIA_PORT", "HKΩ"),
                  "Transhipment Port holds \"Ω\" (U+03A9), which cannot be sent...", "txtPort(2)"},
        CheckCase{"SeaFinalDestination", store(&Office::transport, "FINAL_PORT", "Ω"),
                  "Final Destination holds \"Ω\" (U+03A9), which cannot be sent...", "txtExportFinal"},
        CheckCase{"OtherDischargePort", inMode("6", store(&Office::transport, "DISC_PORT", "SGΩ")),
                  "Discharge Port holds \"Ω\" (U+03A9), which cannot be sent...", "txtPort(10)"},
        CheckCase{"PackageType", store(&Office::details, "PACK_TYPE", "CΩ"),
                  "Package Type holds \"Ω\" (U+03A9), which cannot be sent...", "txtPackage"},
        CheckCase{"VolumeUnit", store(&Office::details, "VOL_UNIT", "MΩ"),
                  "Volume Unit holds \"Ω\" (U+03A9), which cannot be sent...", "txtUnit2"},
        CheckCase{"AmountCurrency", store(&Office::details, "AMT_CURR", "UΩD"),
                  "Amount Received Currency holds \"Ω\" (U+03A9), which cannot be sent...", "txtAmountCurr"},
        CheckCase{"Origin", store(&Office::details, "ORIGIN", "MΩ"),
                  "Origin holds \"Ω\" (U+03A9), which cannot be sent...", "txtOrigin"},
        CheckCase{"WagonNo", inMode("2", store(&Office::transport, "WAGON_NO", "W-Ω")),
                  "Wagon No holds \"Ω\" (U+03A9), which cannot be sent...", "txtRail(1)"},
        CheckCase{"VehicleNo1", inMode("3", store(&Office::transport, "VEHICLE_NO1", "JΩ1234")),
                  "Vehicle No 1 holds \"Ω\" (U+03A9), which cannot be sent...", "txtLorryNo"},
        CheckCase{"VehicleNo2", inMode("3", store(&Office::transport, "VEHICLE_NO2", "蘇A 1")),
                  "Vehicle No 2 holds \"蘇\" (U+8607), which cannot be sent...", "txtVehicleNo2"},
        CheckCase{"FlightNo", inMode("4", store(&Office::transport, "FLIGHT_NO", " MΩ603")),
                  "Flight No holds \"Ω\" (U+03A9), which cannot be sent...", "txtAir(3)"},
        CheckCase{"MasterAwb", inMode("4", store(&Office::transport, "MST_AWB", "232-Ω")),
                  "Master AWB No holds \"Ω\" (U+03A9), which cannot be sent...", "txtAir(1)"},
        CheckCase{"HouseAwb", inMode("4", store(&Office::transport, "HSE_AWB", "HΩ")),
                  "House AWB No holds \"Ω\" (U+03A9), which cannot be sent...", "txtAir(2)"},
        CheckCase{"CoLoadAwb", inMode("4", store(&Office::transport, "COLOAD_AWB", "CΩ")),
                  "CoLoad AWB No holds \"Ω\" (U+03A9), which cannot be sent...", "txtAir(4)"},
        CheckCase{"UcnCode", inMode("4", store(&Office::transport, "UCN_CODE", "UCN😀")),
                  "UCN Code holds \"😀\" (U+1F600), which cannot be sent...", "MBoxAir(0)"},
        CheckCase{"ArnNo", inMode("4", store(&Office::transport, "ARN_NO", "ARNΩ")),
                  "ARN. Number holds \"Ω\" (U+03A9), which cannot be sent...", "txtAir(5)"},
        CheckCase{"InvoiceNo", store(&Office::details, "INV_NO", "INV-Ω"),
                  "Invoice No holds \"Ω\" (U+03A9), which cannot be sent...", "txtInvoiceNo"},
        CheckCase{"GeneralReference",
                  [](Office& o) {
                      // The flag makes the exemption type compulsory, so TE_EXP is filled in;
                      // without it the row would stop at the missing type, as GeneralExemption
                      // does, and never get to the reference number.
                      o.details["WITH_GE"] = 1;
                      o.details["TE_EXP"] = "G1";
                      o.details["TE_REF"] = "TΩ";
                  },
                  "General/Treasury Exemption Reference No holds \"Ω\" (U+03A9), which cannot be sent...",
                  "txtGeneralRefenceNo"},
        CheckCase{"SalesTaxStation",
                  [](Office& o) {
                      // As with the general exemption, the flag asks for a type first. STAX_EXP
                      // answers that, which leaves the station as the only text to object to.
                      o.details["WITH_SE"] = 1;
                      o.details["STAX_EXP"] = "S1";
                      o.details["STATION"] = "PΩ";
                  },
                  "Sales Tax Exemption Station Type holds \"Ω\" (U+03A9), which cannot be sent...",
                  "txtSalesStation"},
        CheckCase{"ClaimantNric",
                  [](Office& o) {
                      // The flag and a sendable company come first for the same reason as in
                      // ClaimantName: without the company the claim is stopped before its other
                      // texts matter.
                      o.details["CLAIM"] = 1;
                      o.details["CLAIM_COMP"] = "CLAIMS LTD";
                      o.details["CLAIM_NRIC"] = "Ω-1";
                  },
                  "Claimant NRIC holds \"Ω\" (U+03A9), which cannot be sent...", "txtClaimantNRIC"},
        CheckCase{"ContainerNo", storeFirst(&Office::containers, "CT_NO", "ΩBCU1234567"),
                  "Container No holds \"Ω\" (U+03A9), which cannot be sent...", "ctList1"},
        CheckCase{"DocumentReference", storeFirst(&Office::documents, "REF_NO", "Ω-77"),
                  "Document Reference No holds \"Ω\" (U+03A9), which cannot be sent...", "ctList2"}),
    [](const testing::TestParamInfo<CheckCase>& info) { return info.param.name; });

// The other side of the two tables above: a check that refused whatever lies beyond ASCII or
// Latin-1 would satisfy them, but fail here.
TEST(Checks, LettersOfTheCodePageAreSentAsTheirBytes)
{
    Office office;
    // É is also in Latin-1, but the curly quotes, the euro sign, the en dash and Œ are not:
    // Windows-1252 has them in the range from 0x80 to 0x9F. A check made against Latin-1 by
    // mistake would therefore refuse this name.
    office.traders[0]["NAME"] = "CAFÉ “€” – Œ";
    office.transport["BK_REF1"] = "BK–€‘1’";
    const Written written = writeJob(office);
    // GoogleTest evaluates the streamed part only when the assertion fails. It still asks whether
    // there is a failure, as a job could be refused without one and the optional must not be read
    // empty.
    ASSERT_TRUE(written.ok) << (written.failure ? written.failure->message.toStdString() : "");
    // The lines are joined so that the texts can be looked for without fixing which line or column
    // they stand in; whole lines are compared in the tests of the complete declaration.
    const QString file = written.lines.join(u'\n');
    EXPECT_TRUE(file.contains("CAFÉ “€” – Œ"));
    EXPECT_TRUE(file.contains("BK–€‘1’"));
}

// Has neither message nor control, because these values are not reported through Written: writeJob
// throws and returns nothing that could be compared.
struct UnsendableCase {
    const char* name;
    std::function<void(Office&)> change;
};

// A fixture of its own, since a parameterised fixture is bound to one parameter type and Checks
// already takes CheckCase.
class Unsendable : public testing::TestWithParam<UnsendableCase>
{
};

// Values that no field of the file can carry stop the declaration rather than shift or corrupt its line.
TEST_P(Unsendable, ValuesAreRefused)
{
    Office office;
    GetParam().change(office);
    // Only the type of the exception is compared, so whoever calls writeJob has to reckon with a
    // throw as well as with a Written that is not ok. A ConversionError would pass here only if it
    // derived from FieldError.
    EXPECT_THROW(writeJob(office), FieldError);
}

// The values lie outside the fields by sign or by length. The package line has eight digits, as in
// "PAC 00000012", so 123456789 is one too long; a place code has 25 columns, so 26 letters would
// push the rest of its line to the right. 1e14 is a one with fourteen zeros, hence fifteen digits.
INSTANTIATE_TEST_SUITE_P(
    Message, Unsendable,
    testing::Values(UnsendableCase{"NegativeWeight", [](Office& o) { o.details["WEIGHT"] = -1; }},
                    UnsendableCase{"WeightOfFifteenDigits", [](Office& o) { o.details["WEIGHT"] = 1e14; }},
                    UnsendableCase{"PackagesOfNineDigits", [](Office& o) { o.details["PACK_QTY"] = 123456789; }},
                    UnsendableCase{"PlaceCodeOf26", [](Office& o) { o.transport["DISC_PORT"] = QString(26, u'X'); }},
                    UnsendableCase{"NegativeAmountReceived", [](Office& o) { o.details["REC_AMT"] = -5; }}),
    [](const testing::TestParamInfo<UnsendableCase>& info) { return info.param.name; });

// A figure is rounded halves away from zero on its 15 significant digits, carries into a new digit, and fills all 18
// digits; one that needs a 19th, or is negative or no number, is refused whole under its field's name.
TEST(Checks, FiguresAreRoundedIntoEighteenDigitsOrRefused)
{
    // 2.675 and 1.005 are stored as doubles slightly below what is written, so rounding the stored
    // value would give 267 and 100. Taken to 15 significant digits first they are true halves
    // again and give 268 and 101. 9.995 carries into 10.00, hence 1000. Minus zero is not below
    // zero and goes out as plain zeros. 1e15 with two decimals is 1e17, which has 18 digits; 1e16
    // becomes 1e18 and needs a 19th.
    const struct {
        double value;
        // How many of the last digits stand behind the decimal point, which is not written itself:
        // 123.456785 to 5 places is 123.45679 and appears as 12345679 behind its leading zeros.
        int decimals;
        const char* digits; // null: refused
    } cases[] = {
        {9.995, 2, "000000000000001000"},
        {2.675, 2, "000000000000000268"},
        {1.005, 2, "000000000000000101"},
        {0.125, 2, "000000000000000013"},
        {0.005, 2, "000000000000000001"},
        {0.0049, 2, "000000000000000000"},
        {-0.0, 2, "000000000000000000"},
        {1e-300, 2, "000000000000000000"},
        {12345678.125, 2, "000000001234567813"},
        {123.456785, 5, "000000000012345679"},
        {1e15, 2, "100000000000000000"}, // all 18 digits
        {1e16, 2, nullptr},
        {1e18, 2, nullptr},
        {-2.5, 2, nullptr},
        {std::nan(""), 2, nullptr},
    };
    for (const auto& c : cases) {
        // Names the figure in any failure below it; without it, the failures of all the rows would
        // point at the same few lines.
        SCOPED_TRACE(testing::Message() << c.value << " to " << c.decimals);
        if (c.digits) {
            // Both overloads must give the same digits. They differ in how the field is named for
            // an error: by the beginning of its line and a qualifier, or by its column.
            EXPECT_EQ(impliedDecimal(c.value, c.decimals, "MOAA ", "39"), QString::fromLatin1(c.digits));
            EXPECT_EQ(impliedDecimal(c.value, c.decimals, QStringLiteral("REC_AMT")), QString::fromLatin1(c.digits));
            continue;
        }
        // Written out and not left to EXPECT_THROW, because the description inside the error is
        // tested too. An exception of another type is not caught here and fails the test by
        // escaping.
        try {
            impliedDecimal(c.value, c.decimals, "MOAA ", "39");
            // Reached only when impliedDecimal returned digits for a figure that it had to refuse.
            ADD_FAILURE() << "sent";
        } catch (const FieldError& error) {
            // The description is the two parts set one after the other; the blank between them is
            // the one at the end of "MOAA ".
            EXPECT_EQ(error.description(), QStringLiteral("MOAA 39"));
        }
    }
}

// Text where a number belongs is told apart from a number that does not fit: the first is a
// ConversionError, the second the FieldError of the Unsendable cases. Both leave writeJob as
// exceptions.
TEST(Checks, AFieldThatIsNoNumberStopsTheDeclaration)
{
    Office office;
    // A column takes text as readily as a number, so the error shows up only when the weight is
    // read for its line.
    office.details["WEIGHT"] = "about a tonne";
    EXPECT_THROW(writeJob(office), ConversionError);
}

} // namespace
} // namespace darvolex::transmission::test
