#include "shared/spreadsheet/sheet_file.h"

#include "platform/values/error.h"

#include <QSaveFile>

namespace darvolex::spreadsheet {

namespace {

const char* const kHead = R"(<?xml version="1.0" encoding="UTF-8"?>
<?mso-application progid="Excel.Sheet"?>
<Workbook xmlns="urn:schemas-microsoft-com:office:spreadsheet" xmlns:ss="urn:schemas-microsoft-com:office:spreadsheet">
<Styles><Style ss:ID="Ruled"><Borders>)"
                          R"(<Border ss:Position="Left" ss:LineStyle="Continuous" ss:Weight="1"/>)"
                          R"(<Border ss:Position="Top" ss:LineStyle="Continuous" ss:Weight="1"/>)"
                          R"(<Border ss:Position="Right" ss:LineStyle="Continuous" ss:Weight="1"/>)"
                          R"(<Border ss:Position="Bottom" ss:LineStyle="Continuous" ss:Weight="1"/>)"
                          R"(</Borders></Style></Styles>
<Worksheet ss:Name="Sheet1"><Table>
)";

const char* const kTail = "</Table></Worksheet></Workbook>\n";

/// XML 1.0 holds tab, line feed and carriage return of the control characters, and no lone half of a pair.
bool xmlCharacter(char32_t code)
{
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF)
           || (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

/// A stored line break (CR LF) becomes the cell's own, LF.
QString escaped(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QString out;
    out.reserve(text.size());
    for (const char32_t code : text.toUcs4()) {
        if (code == u'&')
            out += u"&amp;";
        else if (code == u'<')
            out += u"&lt;";
        else if (code == u'>')
            out += u"&gt;";
        else if (code == u'\r' || code == u'\n') // as references, so that no reader folds them into blanks
            out += code == u'\r' ? u"&#13;" : u"&#10;";
        else if (xmlCharacter(code))
            out += QChar::fromUcs4(code);
    }
    return out;
}

QString cellXml(const Cell& cell, Border border)
{
    QString open = QStringLiteral("<Cell");
    if (border == Border::Ruled)
        open += QStringLiteral(" ss:StyleID=\"Ruled\"");
    if (cell.columns > 1)
        open += QString(" ss:MergeAcross=\"%1\"").arg(cell.columns - 1);
    if (cell.text.isEmpty())
        return open + QStringLiteral("/>");
    return open + QStringLiteral("><Data ss:Type=\"String\">") + escaped(cell.text) + QStringLiteral("</Data></Cell>");
}

} // namespace

QByteArray sheetDocument(const std::vector<SheetRow>& rows, Border border)
{
    QString xml = QString::fromLatin1(kHead);
    for (const SheetRow& row : rows) {
        xml += u"<Row>";
        for (const Cell& cell : row)
            xml += cellXml(cell, border);
        xml += u"</Row>\n";
    }
    return (xml + QString::fromLatin1(kTail)).toUtf8();
}

void saveSheet(const QString& path, const std::vector<SheetRow>& rows, Border border)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw Error(QString("Cannot write the file %1: %2").arg(path, file.errorString()));
    file.write(sheetDocument(rows, border));
    if (!file.commit())
        throw Error(QString("Cannot write the file %1: %2").arg(path, file.errorString()));
}

} // namespace darvolex::spreadsheet
