#pragma once

// Every check that the message makes before a segment goes out: the text shown after the job number and, where the
// clerk can mend it in the declaration editor, the control that the send list then opens the job at. A check without
// a control tests the value with its blanks removed; a check with one tests it as given (the writers trim first).

namespace darvolex::transmission {

struct Check {
    const char* message;
    const char* control = nullptr;
};

/// A text that the clerk types, named when it holds a letter that the file's code page lacks; no check without a field.
struct TextCheck {
    const char* field = nullptr;
    const char* control = nullptr;
};

/// A unit and its quantity, each checked before the line that carries both.
struct UnitAndQuantity {
    const char* unitColumn;
    const char* quantityColumn;
    Check unitCheck;
    Check quantityCheck;
    const char* qualifier;
    /// The unit as typed, where the editor has a box of its own for it.
    TextCheck unitText{};
};

namespace checks {
// The job itself
inline constexpr Check JobMissing{"Job details are missing..."};
inline constexpr Check SendCount{"Send Count cannot be sent..."};
// Message header
inline constexpr Check InvoiceValue{"Invoice Value is missing...", "txtInvValue"};
inline constexpr Check InvoiceCurrency{"Invoice Currency is missing...", "txtInvCurr"};
inline constexpr Check ExchangeRate{"Invoice Exchange Rate is missing...", "txtExcRate"};
inline constexpr Check SendingStation{"Sending/Submission Station is missing..."};
// Places and dates (each port check names the box of its transport page)
inline constexpr Check Origin{"Country of Origin is missing...", "txtOrigin"};
inline constexpr Check PayCountry{"Country To Pay is missing...", "txtPaymentCountry"};
inline constexpr Check ExportDate{"Export Date is missing...", "dtExportDate"};
inline constexpr Check DepartureDate{"ETD Date is missing..."};
// Goods indicators, measures, equipment
inline constexpr Check Shipment{"Shipment Type is missing...", "cboShipment"};
inline constexpr Check SmkCode{"SMK Code is missing..."};
inline constexpr Check GeneralExemption{"General/Treasury Exemption Type is missing...", "cboGExemption"};
inline constexpr Check SalesTaxExemption{"Sales Tax Exemption Type is missing...", "cboSExemption"};
inline constexpr Check SpecialTreatment{"Special Treatment Type is missing...", "cboExmType"};
inline constexpr Check WeightUnit{"Gross Weight Unit is missing...", "txtUnit1"};
inline constexpr Check Weight{"Gross Weight is missing...", "txtWeight"};
inline constexpr Check VolumeUnit{"Volume Unit is missing...", "txtUnit2"};
inline constexpr Check Volume{"Volume is missing...", "txtVolume"};
inline constexpr Check TooManyContainers{"Maximum number of container(999) exceeded..."};
// References
inline constexpr Check MasterAwb{"Master AWB No is missing...", "txtAir(1)"};
inline constexpr Check SubmissionStation{"Submission/Send Station is missing..."};
inline constexpr Check CargoType{"Cargo Type is missing...", "cboCargoType"};
inline constexpr Check Operator{"Terminal Operator is missing...", "cboOperator"};
// Packages and description
inline constexpr Check PackageQuantity{"Package Qty is missing...", "txtQuantity"};
inline constexpr Check PackageType{"Package Type is missing...", "txtPackage"};
inline constexpr Check PackageDescription{"Package Desc is missing...", "txtDesc1"};
// Transport
inline constexpr Check VoyageNo{"Voyage No is missing...", "txtVoyageNo"};
inline constexpr Check VesselId{"Vessel ID is missing...", "txtVesselID"};
inline constexpr Check VesselName{"Vessel Name is missing...", "txtVesselID"};
inline constexpr Check ShipCallNo{"SCN No is missing..."};
inline constexpr Check WagonNo{"Wagon No is missing...", "txtRail(1)"};
inline constexpr Check FlightNo{"Flight No is missing...", "txtAir(3)"};
// Invoice
inline constexpr Check InvoiceNo{"Invoice No is missing...", "txtInvoiceNo"};
inline constexpr Check InvoiceDate{"Invoice Date is missing...", "dtInvoiceDate"};
// Parties
inline constexpr Check AgentCode{"Agent Code is missing..."};
inline constexpr Check CompanyName{"Company Name is missing..."};
inline constexpr Check AgentAddress1{"Address 1 is missing...", "txtTrader(1)"};
inline constexpr Check AgentAddress2{"Address 2 is missing...", "txtTrader(2)"};
inline constexpr Check ProfileRocNo{"ROC No is missing..."};
inline constexpr Check ProfileAddress1{"Address 1 is missing..."};
inline constexpr Check ProfileAddress2{"Address 2 is missing..."};
inline constexpr Check LocalOrgType{"Local Trader Organization Type is missing..."};
inline constexpr Check LocalRocNo{"ROC No is missing...", "txtTrader(12)"};
inline constexpr Check LocalName{"Local Trader Name is missing...", "txtTrader(1)"};
inline constexpr Check LocalAddress1{"Address 1 is missing...", "txtTrader(2)"};
inline constexpr Check LocalAddress2{"Address 2 is missing...", "txtTrader(3)"};
inline constexpr Check OverseasName{"Oversea Trader Name is missing...", "txtTrader(7)"};
inline constexpr Check OverseasAddress1{"Address 1 is missing...", "txtTrader(8)"};
inline constexpr Check OverseasAddress2{"Address 2 is missing...", "txtTrader(9)"};
inline constexpr Check ShippingAgentRocNo{"Shipping Agent ROC No is missing..."};
inline constexpr Check ShippingAgentName{"Shipping Agent Name is missing..."};
inline constexpr Check ShippingAgent{"Invalid Shipping Agent..."};
// Declarant and claimant
inline constexpr Check Declarant{"Declarant Staff is missing..."};
inline constexpr Check DeclarantLevel{"Declarant Staff Level is missing..."};
inline constexpr Check DeclarantNric{"Declarant Staff NRIC is missing..."};
inline constexpr Check DeclarantName{"Declarant Staff Name is missing..."};
inline constexpr Check ClaimantCompany{"Claimant Company is missing...", "txtClaimantCompany"};
// Items
inline constexpr Check HsCode{"Invalid HS Code..."};
inline constexpr Check ItemDescription{"Item Description is missing...", "txtItemDesc1"};
inline constexpr Check InvoiceTally{"Invoice value does not tally Items Amount...", "txtInvValue"};
inline constexpr Check StatisticUnit{"Statistic Unit is missing...", "ctlist3"};
inline constexpr Check StatisticQuantity{"Statistic Quantity is missing...", "ctlist3"};
inline constexpr Check DeclarationUnit{"Declaration Unit is missing...", "ctlist3"};
inline constexpr Check DeclarationQuantity{"Declaration Quantity is missing...", "ctlist3"};
inline constexpr Check SameUnits{"Declaration Unit & Statistic Unit is same. Difference in Quantity..."};
inline constexpr Check ZeroInvoice{"Invoice Value cannot be zero when the job has items..."};
inline constexpr Check ZeroQuantity{"Declaration Quantity cannot be zero..."};
inline constexpr Check UnitPrice{"Invalid Unit Price..."};
// Totals
inline constexpr Check FobTotal{"Invalid FOB Value..."};
inline constexpr Check FreightTotal{"Invalid Freight Value..."};
inline constexpr Check InsuranceTotal{"Invalid Insurance Value..."};
inline constexpr Check CifTotal{"Invalid CIF Value..."};
inline constexpr Check MiscTotal{"Invalid MISC Value..."};
inline constexpr Check DutyTotal{"Invalid Duty Payable..."};
inline constexpr Check FomTotal{"Invalid FOM Value..."};
} // namespace checks

// Texts the clerk types in, checked for letters beyond Windows-1252, which would go out as "?"
namespace texts {
inline constexpr TextCheck LocalRocNo{"Local Trader ROC No", "txtTrader(12)"};
inline constexpr TextCheck LocalName{"Local Trader Name", "txtTrader(1)"};
inline constexpr TextCheck LocalAddress1{"Local Trader Address 1", "txtTrader(2)"};
inline constexpr TextCheck LocalAddress2{"Local Trader Address 2", "txtTrader(3)"};
inline constexpr TextCheck LocalAddress3{"Local Trader Address 3", "txtTrader(4)"};
inline constexpr TextCheck LocalAddress4{"Local Trader Address 4", "txtTrader(5)"};
inline constexpr TextCheck OverseasName{"Oversea Trader Name", "txtTrader(7)"};
inline constexpr TextCheck OverseasAddress1{"Oversea Trader Address 1", "txtTrader(8)"};
inline constexpr TextCheck OverseasAddress2{"Oversea Trader Address 2", "txtTrader(9)"};
inline constexpr TextCheck OverseasAddress3{"Oversea Trader Address 3", "txtTrader(10)"};
inline constexpr TextCheck OverseasAddress4{"Oversea Trader Address 4", "txtTrader(11)"};
inline constexpr TextCheck PackageDescription1{"Package Desc", "txtDesc1"};
inline constexpr TextCheck PackageDescription2{"Package Desc 2", "txtDesc2"};
inline constexpr TextCheck Marking{"Marking", "txtMarking"};
inline constexpr TextCheck PackageType{"Package Type", "txtPackage"};
inline constexpr TextCheck WeightUnit{"Gross Weight Unit", "txtUnit1"};
inline constexpr TextCheck VolumeUnit{"Volume Unit", "txtUnit2"};
inline constexpr TextCheck ItemDescription1{"Item Description", "txtItemDesc1"};
inline constexpr TextCheck ItemDescription2{"Item Description 2", "txtItemDesc2"};
inline constexpr TextCheck ExtraDescription{"Extra Description"};
inline constexpr TextCheck ClaimantCompany{"Claimant Company", "txtClaimantCompany"};
inline constexpr TextCheck ClaimantName{"Claimant Name", "txtClaimantName"};
inline constexpr TextCheck ClaimantStatus{"Claimant Status", "txtClaimantStatus"};
inline constexpr TextCheck ClaimantNric{"Claimant NRIC", "txtClaimantNRIC"};
inline constexpr TextCheck AmountCurrency{"Amount Received Currency", "txtAmountCurr"};
// Exemptions
inline constexpr TextCheck GeneralReference{"General/Treasury Exemption Reference No", "txtGeneralRefenceNo"};
inline constexpr TextCheck SalesTaxReference{"Sales Tax Exemption Reference No", "txtSalesRefenceNo"};
inline constexpr TextCheck SalesTaxStation{"Sales Tax Exemption Station Type", "txtSalesStation"};
// Transport, by mode (the ports and countries are named in their rows of the places)
inline constexpr TextCheck ShipCallNo{"Ship Call No", "txtSCN"};
inline constexpr TextCheck VesselId{"Vessel ID", "txtVesselID"};
inline constexpr TextCheck VoyageNo{"Voyage No", "txtVoyageNo"};
inline constexpr TextCheck BookRef1{"Book Ref No.1", "txtBook1"};
inline constexpr TextCheck BookRef2{"Book Ref No.2", "txtBook2"};
inline constexpr TextCheck WagonNo{"Wagon No", "txtRail(1)"};
inline constexpr TextCheck VehicleNo1{"Vehicle No 1", "txtLorryNo"};
inline constexpr TextCheck VehicleNo2{"Vehicle No 2", "txtVehicleNo2"};
inline constexpr TextCheck UcnCode{"UCN Code", "MBoxAir(0)"};
inline constexpr TextCheck MasterAwb{"Master AWB No", "txtAir(1)"};
inline constexpr TextCheck HouseAwb{"House AWB No", "txtAir(2)"};
inline constexpr TextCheck FlightNo{"Flight No", "txtAir(3)"};
inline constexpr TextCheck CoLoadAwb{"CoLoad AWB No", "txtAir(4)"};
inline constexpr TextCheck ArnNo{"ARN. Number", "txtAir(5)"};
// Invoice
inline constexpr TextCheck InvoiceNo{"Invoice No", "txtInvoiceNo"};
// Containers and documents, typed in their dialogs: the editor opens at the list
inline constexpr TextCheck ContainerNo{"Container No", "ctList1"};
inline constexpr TextCheck ContainerSize{"Container Size", "ctList1"};
inline constexpr TextCheck DocumentStation{"Document Station", "ctList2"};
inline constexpr TextCheck DocumentReference{"Document Reference No", "ctList2"};
} // namespace texts

} // namespace darvolex::transmission
