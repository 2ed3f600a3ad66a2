/*
 * Builds the text of a job's summary from record sets that the caller has already read.
 * previewText fixes the order of the sections and passes one Lines buffer through the helpers,
 * which append whole lines to it; the trader, transport and document helpers append nothing when
 * their rows are missing. The helpers also move the current row of the shared record sets and set
 * filters on them, so these are taken by non-const reference. The item and valuation lines are
 * made by itemLines and joined on at the very end.
 */
#include "joblist/job_preview.h"

#include "platform/values/dates.h"
#include "platform/values/numbers.h"
#include "platform/values/text.h"
#include "shared/code_lookups.h"

namespace darvolex::joblist {

namespace {

class Lines
{
public:
    void add(const QString& line) { m_text += line + QStringLiteral("\r\n"); }
    void blank() { m_text += QStringLiteral("\r\n"); }
    const QString& text() const { return m_text; }

private:
    QString m_text;
};

QString trimmed(const data::Recordset& rows, const char* column)
{
    return trim(rows.text(QLatin1String(column)));
}

QString described(data::Recordset& codes, const QString& code)
{
    return LookupFieldValue(codes, "CODE", code, "DESC1");
}

// The separating blanks are put in even where a part is empty: "12 Main Road", "" and "Town" give
// two blanks before "Town".
QString address(const data::Recordset& party)
{
    return trimmed(party, "ADDRESS1") + u' ' + trimmed(party, "ADDRESS2") + u' ' + trimmed(party, "ADDRESS3");
}

// Writes the first party of the category only. The filter is still set on `traders` afterwards,
// and the next call sets its own. The result tells whether lines were written, which previewText
// uses to place the blank line after the oversea trader.
bool partyLines(Lines& lines, data::Recordset& traders, const char* category, const QString& caption)
{
    traders.setFilter({{"CATEGORY", data::Condition::Op::Equal, category}});
    if (!traders.hasCurrent())
        return false;
    lines.add(caption + trimmed(traders, "NAME"));
    lines.add("Address : " + address(traders));
    return true;
}

// The vessel rows are read for sea jobs alone. With none at hand the bare id stands in the text in
// place of a name.
QString vesselName(data::Recordset& vessels, const QString& vesselId)
{
    if (vessels.isEmpty())
        return vesselId;
    return LookupFieldValue(vessels, "VSL_ID", vesselId, "DESC1");
}

// Without a transport row nothing is written here, not even the closing blank line. modeLines lets
// only "1", "3" and "4" through, so the last branch is reached by "4" alone.
void transportLines(Lines& lines, PreviewRows& rows, const QString& mode)
{
    data::Recordset& row = rows.transport;
    if (row.isEmpty())
        return;
    row.moveFirst();
    if (mode == u"1") {
        lines.add("Ocean BL / House BL : " + trimmed(row, "OCEAN_BL") + u'/' + trimmed(row, "HOUSE_BL"));
        lines.add("Name of Vessel / Voyage No : " + vesselName(rows.vessels, trimmed(row, "VESSEL_ID")) + u'/'
                  + trimmed(row, "VOYAGE_NO"));
        lines.add("Place of Export : " + trimmed(row, "LOAD_PORT"));
    } else if (mode == u"3") {
        lines.add("House BL : " + trimmed(row, "HOUSE_BL"));
        lines.add("Ocean BL : " + trimmed(row, "OCEAN_BL"));
    } else {
        // Air jobs carry no bills of lading: the two captions stand empty.
        lines.add("House BL :  ");
        lines.add("Ocean BL :  ");
        lines.blank();
    }
    lines.add("Port of Discharge : " + trimmed(row, "DISC_PORT"));
    lines.blank();
}

// The mode's code is printed before its name: "1" gives "Mode of Transport : 1 - BY SEA". A code
// that is not in the map drops the whole transport section, ports included.
void modeLines(Lines& lines, PreviewRows& rows)
{
    static const std::map<QString, QString> kModes{{"1", " - BY SEA"}, {"3", " - BY ROAD"}, {"4", " - BY AIR"}};
    const QString mode = trimmed(rows.header, "TRPT_MODE");
    const auto name = kModes.find(mode);
    if (name == kModes.end())
        return;
    lines.add("Mode of Transport : " + mode + name->second);
    transportLines(lines, rows, mode);
}

// One caption serves both lines: "CJ5" gives "CJ5 No : " and "CJ5 Date : ". Where several
// documents have the code, only the current row after filtering is shown.
void documentLines(Lines& lines, data::Recordset& documents, const char* code, const QString& caption)
{
    documents.setFilter({{"CODE", data::Condition::Op::Equal, code}});
    if (!documents.hasCurrent())
        return;
    lines.add(caption + " No : " + documents.text("REF_NO"));
    lines.add(caption + " Date : " + shortDate(documents.value("EXP_DATE")));
}

// Three numbers to a line, each but the last followed by a comma; the lines are parted by a bare CR.
QString containerList(data::Recordset& containers)
{
    QString list;
    int onLine = 0;
    for (containers.moveFirst(); containers.hasCurrent(); containers.moveNext()) {
        // The comma depends on the text gathered so far, not on the row: empty numbers at the
        // start leave no comma behind, while an empty one between two others shows as ",,".
        if (!trim(list).isEmpty())
            list += u',';
        // The line is broken before a fourth number, not after the third, so a list of exactly
        // three has no CR at its end. Numbers A, B, C and D give "A,B,C," then CR then "D", and
        // onLine is back at 1.
        if (onLine >= 3) {
            onLine = 0;
            list += u'\r';
        }
        ++onLine;
        list += trimmed(containers, "CT_NO");
    }
    return list;
}

void goodsLines(Lines& lines, PreviewRows& rows)
{
    data::Recordset& job = rows.header;
    lines.add("Package Quantity : " + trimmed(job, "PACK_QTY") + u' '
              + described(rows.packages, trimmed(job, "PACK_TYPE")));
    lines.add("Gross Weight : " + trim(formatNumber(job.value("WEIGHT"), "0.0000")) + u'/' + trimmed(job, "WT_UNIT"));
    lines.add("Package Volume : " + trim(formatNumber(job.value("VOLUME"), "0.0000")) + u'/'
              + trimmed(job, "VOL_UNIT"));
    lines.add("Good Description : " + trimmed(job, "GOOD_DESC1") + u' ' + trimmed(job, "GOOD_DESC2"));
    lines.blank();
}

void invoiceLines(Lines& lines, PreviewRows& rows)
{
    data::Recordset& job = rows.header;
    lines.add("Invoice No : " + trimmed(job, "INV_NO"));
    lines.add("Invoice Date : " + shortDate(job.value("INV_DATE")));
    // The rate is trimmed together with the closing bracket, which takes off the blank at the end
    // of the line: 1500, USD and 4.2 give "1500 ( USD / 4.2 )", and an empty rate gives "1500 (
    // USD / )".
    lines.add("Invoice Value : " + trimmed(job, "TOT_INV") + " ( " + trimmed(job, "TOT_CURR") + " / "
              + trim(job.text("TOT_RATE") + " ) "));
    const QString country = trimmed(job, "PAY_CTY");
    lines.add("Payment Country : " + described(rows.countries, country) + " < " + country + " >");
    lines.blank();
}

} // namespace

std::optional<QString> previewText(PreviewRows& rows, const QString& jobNo)
{
    if (rows.header.isEmpty())
        return std::nullopt;
    // The header must stand on its row before any column is read; the helpers below read
    // rows.header without moving it.
    rows.header.moveFirst();
    data::Recordset& job = rows.header;
    Lines lines;
    lines.add("Job No : " + jobNo);
    lines.add("Export Date : " + trim(formatDate(job.value("EXP_DATE"), u"dd/MM/yyyy")));
    const QString station = trimmed(job, "SEND_STATION");
    lines.add("Customs Station : " + described(rows.stations, station) + " < " + station + " >");
    partyLines(lines, rows.traders, "2", "Local Trader : ");
    // Only the oversea trader brings a blank line after it. Without one, the next section follows
    // straight on the local trader's address.
    if (partyLines(lines, rows.traders, "1", "Oversea Trader : "))
        lines.blank();
    modeLines(lines, rows);
    goodsLines(lines, rows);
    invoiceLines(lines, rows);
    documentLines(lines, rows.documents, "911", "Import Permit");
    documentLines(lines, rows.documents, "CJ", "CJ5");
    lines.add("Marking : " + job.text("MARKING"));
    lines.add("Container No : " + containerList(rows.containers));
    lines.blank();
    return lines.text() + itemLines(rows);
}

} // namespace darvolex::joblist
