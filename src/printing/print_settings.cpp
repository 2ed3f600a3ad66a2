/*
 * Builds the branch's print settings by laying its stored row over the defaults of PrintSettings,
 * and makes the name of a job's print file. The read helpers take the setting by reference and
 * leave it untouched when the column is blank, which is how a default survives.
 */
#include "printing/print_settings.h"

#include "platform/values/numbers.h"
#include "platform/values/text.h"

namespace darvolex::printing {
namespace {

void readFlag(const data::Recordset& row, const char* column, bool& setting)
{
    const Value value = row.value(QString::fromLatin1(column));
    // A flag may be stored as a number, where anything but 0 is true, or as text, which toFlag
    // interprets.
    if (!value.isBlank())
        setting = value.isNumber() ? value.number() != 0 : toFlag(trim(value.text()));
}

void readNumber(const data::Recordset& row, const char* column, double& setting)
{
    const Value value = row.value(QString::fromLatin1(column));
    if (!value.isBlank())
        setting = value.isNumber() ? value.number() : toNumber(value.text());
}

void readText(const data::Recordset& row, const char* column, QString& setting)
{
    const QString text = trim(row.text(QString::fromLatin1(column)));
    if (!text.isEmpty())
        setting = text;
}

void readWhole(const data::Recordset& row, const char* column, int& setting)
{
    // Starting from the present setting lets a blank column pass the default through unchanged.
    // The cast drops decimals: a stored 2.9 becomes 2.
    double number = setting;
    readNumber(row, column, number);
    setting = static_cast<int>(number);
}

} // namespace

PrintSettings readPrintSettings(const data::Connection& master, const QString& branch)
{
    PrintSettings settings;
    const data::Recordset row =
        master.query(QStringLiteral("SELECT * FROM SMKPARA WHERE BRANCH = ? AND SYS_ID = 'CD2'"), {branch});
    // A branch without a row is no error; it prints with the defaults.
    if (row.isEmpty())
        return settings;
    readFlag(row, "FAGENT", settings.forwardingAgent);
    readFlag(row, "ISOPORT", settings.isoPort);
    readFlag(row, "WITH_WRKNOTE", settings.withWorkNote);
    readFlag(row, "EDESCPAGE", settings.descriptionsOnPage);
    readFlag(row, "EDESCLINE", settings.descriptionLine);
    readNumber(row, "ITEM_LINE", settings.itemLines);
    readNumber(row, "ITEM_LINE_CLAUSE", settings.itemsPerClause);
    readText(row, "ROAD_MANUAL", settings.roadManual);
    readText(row, "MAIL_MANUAL", settings.mailManual);
    readWhole(row, "UNIT_PRICE", settings.unitPriceDecimals);
    readWhole(row, "TOTAL_VALUE", settings.totalValueDecimals);
    return settings;
}

QString printFileName(const QString& branch, const QString& jobNo)
{
    QString name = branch + jobNo;
    // Control characters are replaced as well. Branch "01" with job "A/12" gives "01A&12.txt".
    for (QChar& character : name) {
        if (character < u' ' || QStringView(u"/\\:*?\"<>|").contains(character))
            character = u'&';
    }
    return name + QStringLiteral(".txt");
}

} // namespace darvolex::printing
