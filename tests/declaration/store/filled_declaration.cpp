/*
 * Supplies the sample data of the store tests: a declaration filled for one transport mode, and
 * the form in which it should come back once saved and loaded. A test saves the result of
 * filledDeclaration, reloads the job and compares it with expectedAfterLoad of the same input. The
 * two functions are a pair, because the second spells out literal results for values that the
 * first sets, so a change to one usually needs a change to the other. PrintTo turns a declaration
 * into text for failure messages.
 */
#include "store_office.h"

#include "declaration/store/job_columns.h"

namespace darvolex::declaration::store::test {

namespace {

// A column holds a pointer to a text, date or yes/no member. get_if yields a pointer to that
// member pointer, hence the double star. Dates print without their time, and a column of a further
// kind would make std::get throw.
template <typename Record>
QString storedValueText(const Record& record, const Column<Record>& column)
{
    if (auto text = std::get_if<QString Record::*>(&column.member))
        return record.**text;
    if (auto date = std::get_if<Moment Record::*>(&column.member))
        return (record.**date).date.toString(Qt::ISODate);
    return record.*std::get<bool Record::*>(column.member) ? "ticked" : "unticked";
}

// The order matters: a letter's position plus one is the number that starts transportMode, so S
// gives 1 and O gives 6.
const QStringList kLetters{"S", "R", "L", "A", "M", "O"};

// The first five boxes are common to every mode. O has no branch below, so its page holds those
// alone.
void fillPage(TransportFields& page, const QString& letter)
{
    page.station = "PKG";
    page.dischargePort = "SGSIN";
    page.viaPort = "HKHKG";
    page.finalDestination = "SG";
    page.exitPort = "MYPKG";
    if (letter == "S") {
        page.shipCallNo = "SCN01";
        page.vesselId = "VSL001";
        page.voyageNo = "V123";
        page.etd = Moment{QDate(2026, 12, 20)};
        page.shipAgent = "SA001";
        page.manifestNo = "MAN-SEA-1";
        page.bookRef1 = "BK1";
        page.bookRef2 = "BK2";
    } else if (letter == "R") {
        // Stored with the blanks that the clerk typed.
        page.shipCallNo = " RS1 ";
        // expectedAfterLoad copies the saved page as it is, so these blanks must survive the round
        // trip, unlike those around the job number and the weight.
        page.wagonNo = " WG 77 ";
        page.masterAwb = "MAWB-R ";
        page.oceanBl = " OBL-R";
    } else if (letter == "L") {
        page.shipCallNo = "RD1";
        page.vehicleNo1 = "WXY 1234";
        page.vehicleNo2 = "WXY 5678";
        page.oceanBl = "BOOK-77";
        page.manifestNo = "MAN-ROAD-1";
        page.etd = Moment{QDate(2026, 12, 21)};
    } else if (letter == "A") {
        page.ucnCode = "UCN-AIR-0001";
        page.masterAwb = "MAWB-1";
        page.houseAwb = "HAWB-1";
        page.coloadAwb = "CAWB-1";
        page.etd = Moment{QDate(2026, 12, 22)};
        page.flightNo = "MH 601";
        page.arnNo = "ARN1";
    } else if (letter == "M") {
        page.jkStation = "KLP";
        page.jkYear = "2026";
        page.jkMonth = "12";
        page.jk78No = "000123";
    }
}

} // namespace

Declaration filledDeclaration(const QString& modeLetter)
{
    Declaration d;
    // The outer blanks must be trimmed on saving, and the apostrophe must pass through the SQL
    // unharmed.
    d.jobNo = " K2'001 ";
    d.openDate = Moment{QDate(2026, 12, 1)};
    d.exportDate = Moment{QDate(2026, 12, 5)};
    // For L the index is 2, which gives "3 - BY MODE"; after loading, the leading 3 alone is left.
    d.transportMode = QString::number(kLetters.indexOf(modeLetter) + 1) + " - BY MODE";
    d.transportModeLetter = modeLetter;
    // The letter must be one that pageOfMode maps to a page, since the result is dereferenced at
    // once.
    fillPage(d.page(*pageOfMode(modeLetter)), modeLetter);
    // Another page's boxes are not the saved mode's and must not be stored.
    if (modeLetter != "A")
        fillPage(d.page(TransportPage::Air), "A");
    d.shipment = "F-Full Shipment";
    d.billing = "M-Monthly";
    d.cargoClass = "G - General Cargo";
    d.terminalOperator = "OPR1  - Terminal One";
    d.forwardingAgent = "FA001";
    d.declarant = "DEC01";
    d.dutyBalance = "1234.5";
    // "?" stands for a trader typed by hand, so the party's details below come from the boxes and
    // not from a listed trader.
    d.localTraderCode = "?";
    d.overseasTraderCode = "OT001";
    d.local = {"Local Exporter Sdn Bhd", "Lot 1", "Jalan Dua", "Shah Alam", "Selangor", "123456-A", "C"};
    d.overseas = {"Overseas Buyer Pte Ltd", "1 Harbour Road", "#02-03", "Singapore 018989", "SG", "", ""};
    d.quantity = "12";
    d.weight = " 12.5 ";
    d.volume = "3.25";
    d.packageType = "CT";
    d.weightUnit = "KGM";
    d.volumeUnit = "MTQ";
    d.origin = "MY";
    d.goodsDesc1 = "BLACK TEA";
    d.goodsDesc2 = "IN BAGS";
    d.goodsDesc3 = "LINE THREE";
    d.goodsDesc4 = "LINE FOUR";
    d.goodsDesc5 = "LINE FIVE";
    d.marked = true;
    d.marking = "MARKS\r\nNO 1-12";
    d.invoiceNo = "INV-77";
    d.invoiceDate = Moment{QDate(2026, 11, 30)};
    d.invoiceValue = "1000.5";
    d.invoiceCurrency = "USD";
    d.exchangeRate = "4.4567";
    d.incoterm = "FOB";
    d.paymentCountry = "SG";
    d.amountReceived = "1000";
    d.amountCurrency = "USD";
    d.amountRate = "4.45";
    // The six charges cover different cases: plain amounts, a percentage, an empty line in the
    // middle that must keep its place, and 2.255, which tests rounding at the half.
    d.charges = {Charge{"10.5", "MYR", "1"}, Charge{"20", "USD", "4.4"}, Charge{"1.5", "%", "0"},
                 Charge{"", "", ""},         Charge{"5", "USD", "4.4"},  Charge{"2.255", "USD", "4.4"}};
    d.insuranceType = "CIF";
    d.commissionType = "FOB";
    d.k2Type = "1234";
    // The ticks matter: a group saved without its tick stores nothing of its boxes, and without
    // the sales-tax tick the day of saving would replace registerDate.
    d.generalExemption = true;
    d.generalExemptionCode = "01-General";
    d.generalReferenceNo = " GE-REF ";
    d.salesTaxExemption = true;
    d.salesTaxExemptionCode = "02-Sales Tax";
    d.salesReferenceNo = "ST-REF";
    d.salesStation = "KLS";
    d.registerDate = Moment{QDate(2026, 10, 1)};
    d.specialTreatment = true;
    d.specialTreatmentCode = "A";
    d.specialReferenceNo = "SP-REF";
    d.claimant = true;
    d.claimantName = "Ali";
    d.claimantCompany = "Local Exporter";
    d.claimantStatus = "Manager";
    d.claimantNric = "800101-14-5555";
    d.clauseCode = "CL1";
    d.clauseDetails = "Goods of Malaysian origin.";
    return d;
}

void PrintTo(const Declaration& d, std::ostream* out)
{
    QStringList lines{"jobNo=" + d.jobNo, "mode=" + d.transportModeLetter, "station=" + d.jobSendStation};
    // The lines come from the store's own column lists, so a column added there is printed without
    // a change here.
    for (const auto& writer : writerColumns())
        for (const auto columns : {writer.header, writer.details})
            for (const auto& column : columns)
                lines << QString(column.name) + "=" + storedValueText(d, column);
    for (const auto& table : transportTables())
        for (const auto& column : table.columns)
            lines << QString(table.table) + "." + column.name + "=" + storedValueText(d.page(table.page), column);
    for (const Party* party : {&d.local, &d.overseas})
        lines << party->name + "|" + party->address1 + "|" + party->registrationNo + "|" + party->orgType;
    for (const Charge& charge : d.charges)
        lines << charge.amount + "|" + charge.currency + "|" + charge.rate;
    PrintTo(lines, out);
}

// Starts from a copy, so a field not named below must come back exactly as entered. The job number
// is fixed to that of filledDeclaration; a test that saves under another number has to set it
// afterwards.
Declaration expectedAfterLoad(const Declaration& entered)
{
    Declaration d = entered;
    d.jobNo = "K2'001";
    d.transportMode = entered.transportMode.left(1);
    // Emptying every page before restoring the saved one drops the Air boxes that
    // filledDeclaration adds to the other modes.
    d.transport = {};
    const TransportPage saved = *pageOfMode(entered.transportModeLetter);
    d.page(saved) = entered.page(saved);
    if (entered.transportModeLetter != "S" && entered.transportModeLetter != "L")
        d.page(saved).manifestNo.clear();
    d.jobSendStation = entered.page(saved).station;
    d.shipment = "F";
    d.billing = "M";
    d.cargoClass = "G";
    // The text before the dash is kept with both its blanks, whereas "G - General Cargo" comes
    // back as G without one.
    d.terminalOperator = "OPR1  ";
    // Money returns with two decimals, weight, volume and rates with four.
    d.dutyBalance = "1234.50";
    d.weight = "12.5000";
    d.volume = "3.2500";
    d.invoiceValue = "1000.50";
    d.amountReceived = "1000.00";
    d.amountRate = "4.4500";
    // A percentage keeps four decimals where currency amounts have two. The empty line returns as
    // zeros with no currency, and 2.255 rounds up to 2.26.
    d.charges = {Charge{"10.50", "MYR", "1.0000"}, Charge{"20.00", "USD", "4.4000"}, Charge{"1.5000", "%", "0.0000"},
                 Charge{"0.00", "", "0.0000"},     Charge{"5.00", "USD", "4.4000"},  Charge{"2.26", "USD", "4.4000"}};
    d.generalExemptionCode = "01";
    d.generalReferenceNo = "GE-REF";
    d.salesTaxExemptionCode = "02";
    return d;
}

} // namespace darvolex::declaration::store::test
