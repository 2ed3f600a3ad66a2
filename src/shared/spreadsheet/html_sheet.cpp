/*
 * Renders sheet rows as a single HTML table and saves it in the single-byte code page. saveSheet()
 * takes its text from htmlTable(), which builds each cell through cellHtml(), where the stored
 * text is escaped.
 */
#include "shared/spreadsheet/html_sheet.h"

#include "platform/values/error.h"
#include "platform/values/text.h"

#include <QSaveFile>

namespace darvolex::spreadsheet {

namespace {

// Works letter by letter in one pass, so the "&" of an entity just added is never escaped again:
// "A&B" gives "A&amp;B".
QString escaped(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'&')
            out += u"&amp;";
        else if (c == u'<')
            out += u"&lt;";
        else if (c == u'>')
            out += u"&gt;";
        else
            out += c;
    }
    return out;
}

QString cellHtml(const Cell& cell)
{
    const QString open = cell.columns > 1 ? QString("<TD Colspan=%1>").arg(cell.columns) : QString("<TD>");
    return open + escaped(cell.text) + QStringLiteral("</TD>");
}

} // namespace

QString htmlTable(const std::vector<SheetRow>& rows, Border border)
{
    QString html = border == Border::Ruled ? QStringLiteral("<TABLE Border=1>") : QStringLiteral("<TABLE>");
    for (const SheetRow& row : rows) {
        html += u"<TR>";
        for (const Cell& cell : row)
            html += cellHtml(cell);
        html += u"</TR>";
    }
    return html + QStringLiteral("</TABLE>");
}

void saveSheet(const QString& path, const std::vector<SheetRow>& rows, Border border)
{
    // The bytes go to a temporary file that takes the target's name only in commit(); leaving
    // earlier, by a throw for instance, discards it and keeps the old file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw Error(QString("Cannot write the file %1: %2").arg(path, file.errorString()));
    file.write(toSingleByte(htmlTable(rows, border)));
    if (!file.commit())
        throw Error(QString("Cannot write the file %1: %2").arg(path, file.errorString()));
}

} // namespace darvolex::spreadsheet
