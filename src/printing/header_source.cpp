/*
 * Collects the header of the form from the job's recordsets and the lookups, and then drives its
 * printing. readHeaderParties fills the upper half and readHeaderGoods the lower; headerPageFor
 * adds what changes from page to page. printMainHeader prints the two halves in turn, and
 * printSheetHeader reuses it for continuation sheets. The readers filter and move the recordsets
 * they are given, so a value has to be taken while its row is still the current one.
 */
#include "printing/header_source.h"

#include "platform/values/numbers.h"
#include "platform/values/text.h"

namespace darvolex::printing {
namespace {

QString field(const data::Recordset& rows, const char* column)
{
    // Without a current row the answer is an empty string, so callers need no check of their own
    // before reading a text.
    return rows.hasCurrent() ? trim(rows.text(QString::fromLatin1(column))) : QString();
}

// The job's party of a category: the exporter is "2", the consignee "1". The address lines stay as stored: each box
// trims its text, and the last two lines are trimmed only once joined.
PartyLines partyOf(data::Recordset& traders, const char* category)
{
    // The filter stays on the shared recordset after the return. Callers can therefore go on
    // reading the same party's row, but only until the next call.
    traders.setFilter({{QStringLiteral("CATEGORY"), data::Condition::Op::Equal, QString::fromLatin1(category)}});
    PartyLines party{field(traders, "NAME"), {}};
    for (int i = 0; i < 4; ++i)
        party.address[i] = traders.hasCurrent() ? traders.text(QStringLiteral("ADDRESS%1").arg(i + 1)) : QString();
    return party;
}

QString documentReference(data::Recordset& documents, const char* code)
{
    documents.setFilter({{QStringLiteral("CODE"), data::Condition::Op::Equal, QString::fromLatin1(code)}});
    return field(documents, "REF_NO");
}

// The forwarding agent of the traders list, whom an unknown code leaves empty, or the branch's own profile.
bool readAgent(HeaderParties& parties, const PrintJobRows& rows, const PrintSettings& settings, PrintLookups& lookups)
{
    // The setting chooses between the agent code in the job's details and the branch profile.
    // There is no fallback from one to the other: an agent code that is not found leaves the box
    // empty and returns false.
    const std::optional<TraderRow> found =
        settings.forwardingAgent ? lookups.trader(field(rows.details, "AGENTS")) : lookups.profile();
    const TraderRow agent = found.value_or(TraderRow{});
    parties.agentCode = agent.code;
    parties.agent = {agent.name, agent.address};
    parties.agentLastLineSeparator = settings.forwardingAgent ? QStringLiteral(", ") : QStringLiteral(" ");
    return found.has_value();
}

// Each flag says that the row is present. Only the first absent row is reported, so the order of
// the list is the order of importance.
MissingRow firstMissing(std::initializer_list<std::pair<bool, MissingRow>> rows)
{
    for (const auto& [present, row] : rows) {
        if (!present)
            return row;
    }
    return MissingRow::None;
}

} // namespace

HeaderParties readHeaderParties(PrintJobRows& rows, const PrintRequest& request, const PrintSettings& settings,
                                PrintLookups& lookups, int copyNumber, const HeaderValues& values)
{
    HeaderParties parties;
    parties.exporter = partyOf(rows.traders, "2");
    // Taken before the consignee is looked up, because that call moves the traders recordset off
    // the exporter.
    const bool hasExporter = rows.traders.hasCurrent();
    // ROC_NO still comes from the exporter's row here; after the next partyOf call it would be the
    // consignee's.
    parties.exporterId =
        lookups.trader(field(rows.header, "L_TRADER")).organisationType + field(rows.traders, "ROC_NO");
    parties.consignee = partyOf(rows.traders, "1");
    const bool hasConsignee = rows.traders.hasCurrent();
    const bool hasAgent = readAgent(parties, rows, settings, lookups);
    parties.registration = lookups.registration(request.jobNo);
    std::tie(parties.stationName, parties.stationLine4) = lookups.stationName(request.station);
    parties.stationLines = lookups.stationLines(request.station);
    parties.jobNo = request.jobNo;
    parties.copyNumber = copyNumber;
    parties.reference811 = documentReference(rows.documents, "811");
    parties.referenceKpw = documentReference(rows.documents, "KPW");
    parties.originCode = field(rows.details, "ORIGIN");
    parties.originName = lookups.countryDescription(parties.originCode);
    // Has to come before the presence test and before FINAL_PORT is read, since both look at the
    // current transport row.
    rows.transport.moveFirst();
    parties.missing = firstMissing({{hasExporter, MissingRow::Exporter},
                                    {hasConsignee, MissingRow::Consignee},
                                    {hasAgent, MissingRow::Profile},
                                    {rows.transport.hasCurrent(), MissingRow::Transport}});
    parties.destinationCode = field(rows.transport, "FINAL_PORT");
    parties.destinationName = lookups.countryDescription(parties.destinationCode);
    parties.amountCurrency = field(rows.details, "AMT_CURR");
    parties.receivedAmount = rows.details.value(QStringLiteral("REC_AMT"));
    parties.transportMode = field(rows.header, "TRPT_MODE");
    parties.exportDate = rows.details.value(QStringLiteral("EXP_DATE"));
    parties.totalRate = rows.header.value(QStringLiteral("TOT_RATE"));
    parties.totalInvoice = rows.header.value(QStringLiteral("TOT_INV"));
    parties.insurance = values.insurance;
    return parties;
}

HeaderGoods readHeaderGoods(PrintJobRows& rows, const PrintSettings& settings, bool useCallNumber,
                            PrintLookups& lookups, const HeaderValues& values)
{
    const QString mode = field(rows.header, "TRPT_MODE");
    data::Recordset& transport = rows.transport;
    transport.moveFirst();
    // Fills a code and its name together. The flag passed to the lookup is true only for mode "3"
    // with isoPort off.
    const auto place = [&](const char* column, QString& code, QString& name) {
        code = field(transport, column);
        // Road crossings are stations unless the branch uses port codes for them.
        name = lookups.placeDescription(code, mode == u"3" && !settings.isoPort);
    };
    HeaderGoods goods;
    // Only mode "1" looks up a vessel name; the other modes hand an empty one to
    // transportReference.
    const QString vessel =
        mode == u"1"
            ? lookups.vesselName(transport.hasCurrent() ? transport.text(QStringLiteral("VESSEL_ID")) : QString())
            : QString();
    goods.transportReference =
        transport.hasCurrent() ? transportReference(mode, transport, useCallNumber, vessel) : QString();
    // Modes "3" and "4" take the place of loading from EXIT_PORT, the others from LOAD_PORT.
    place(mode == u"3" || mode == u"4" ? "EXIT_PORT" : "LOAD_PORT", goods.loadPortCode, goods.loadPortName);
    place("DISC_PORT", goods.dischargePortCode, goods.dischargePortName);
    place("VIA_PORT", goods.viaPortCode, goods.viaPortName);
    goods.payCountryCode = field(rows.details, "PAY_CTY");
    goods.payCountryName = lookups.countryDescription(goods.payCountryCode);
    goods.weight = rows.details.value(QStringLiteral("WEIGHT"));
    goods.weightUnit = rows.details.text(QStringLiteral("WT_UNIT"));
    goods.volume = rows.details.value(QStringLiteral("VOLUME"));
    goods.volumeUnit = rows.details.text(QStringLiteral("VOL_UNIT"));
    // Each part is trimmed, not the whole: an unknown package still leaves its blank after the number.
    goods.packages = field(rows.details, "PACK_QTY") + u' '
                     + trim(lookups.packageDescription(rows.details.text(QStringLiteral("PACK_TYPE"))));
    goods.goods1 = field(rows.header, "GOOD_DESC1");
    goods.goods2 = field(rows.header, "GOOD_DESC2");
    goods.freight = values.freight;
    goods.fob = values.fob;
    return goods;
}

HeaderPage headerPageFor(const std::vector<PrintItemRow>& items, const MainPage& main, int pageCount,
                         const Value& invoiceTotal)
{
    const auto first =
        std::find_if(items.begin(), items.end(), [&](const PrintItemRow& item) { return item.page == main.number; });
    // A page that no item carries is judged by the job's first item.
    const PrintItemRow firstRow = first != items.end() ? *first : items.empty() ? PrintItemRow{} : items.front();
    // Worked out for every page, even where the result is not used, so an unusable invoice total
    // fails on the first page already. A page worth 250 of an invoice of 1000 gives 0.25.
    const double share =
        divide(main.valueSum, invoiceTotal.isNumber() ? invoiceTotal.number() : toNumber(invoiceTotal.text()));
    // The third value turns the value boxes on. The share replaces 1.0 only when the page's first
    // item has ownPageOnly set.
    return {main.number, pageCount, firstRow.groupClose || main.isLast || firstRow.ownPageOnly,
            firstRow.ownPageOnly ? share : 1.0};
}

void printMainHeader(PageBuffer& page, const HeaderParties& parties, const HeaderGoods& goods, const HeaderPage& header,
                     PrintErrors& errors)
{
    // Must match the line on which printHeaderParties ends when it succeeds.
    constexpr int kGoodsLine = 23;
    printHeaderParties(page, parties, header, errors);
    // Any other line means the upper half stopped early; printing the goods from there would put
    // them in the wrong boxes.
    if (page.line() == kGoodsLine)
        printHeaderGoods(page, goods, header, errors);
}

void printSheetHeader(PageBuffer& page, const HeaderParties& parties, const HeaderGoods& goods, int sheet,
                      int pageCount, PrintErrors& errors)
{
    page.setLine(1);
    page.printCodes(1, "\x1bM");
    // A sheet shows no value boxes, hence the false, and its share stays at 1.
    HeaderPage header{sheet, pageCount, false, 1};
    header.sheet = true;
    printMainHeader(page, parties, goods, header, errors);
}

} // namespace darvolex::printing
