#include "shared/spreadsheet/sheet_file.h"

#include "platform/values/error.h"

#include <QLocale>
#include <QSaveFile>

#include <algorithm>

namespace darvolex::spreadsheet {

namespace {

// Each border names its colour: Gnumeric draws none that leaves it out.
const char* const kHead = R"(<?xml version="1.0" encoding="UTF-8"?>
<?mso-application progid="Excel.Sheet"?>
<Workbook xmlns="urn:schemas-microsoft-com:office:spreadsheet" xmlns:ss="urn:schemas-microsoft-com:office:spreadsheet">
<Styles><Style ss:ID="Default" ss:Name="Normal"><Font ss:FontName="Arial" ss:Size="10"/></Style>)"
                          R"(<Style ss:ID="Ruled"><Borders>)"
                          R"(<Border ss:Position="Left" ss:LineStyle="Continuous" ss:Weight="1" ss:Color="#000000"/>)"
                          R"(<Border ss:Position="Top" ss:LineStyle="Continuous" ss:Weight="1" ss:Color="#000000"/>)"
                          R"(<Border ss:Position="Right" ss:LineStyle="Continuous" ss:Weight="1" ss:Color="#000000"/>)"
                          R"(<Border ss:Position="Bottom" ss:LineStyle="Continuous" ss:Weight="1" ss:Color="#000000"/>)"
                          R"(</Borders></Style></Styles>
<Worksheet ss:Name="Sheet1"><Table>)";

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
    const QString type = cell.number ? QStringLiteral("Number") : QStringLiteral("String");
    return open + QStringLiteral("><Data ss:Type=\"") + type + QStringLiteral("\">") + escaped(cell.text)
           + QStringLiteral("</Data></Cell>");
}

/// Letters that East Asian type sets as wide as the font's height: the CJK blocks, Hangul, full-width forms, emoji.
bool wideLetter(char32_t code)
{
    return (code >= 0x1100 && code <= 0x115F) || (code >= 0x2E80 && code <= 0xA4CF)
           || (code >= 0xAC00 && code <= 0xD7A3) || (code >= 0xF900 && code <= 0xFAFF)
           || (code >= 0xFE30 && code <= 0xFE4F) || (code >= 0xFF00 && code <= 0xFF60)
           || (code >= 0xFFE0 && code <= 0xFFE6) || code >= 0x1F300;
}

/// A letter's width in the font's height, taken at the widest of its kind in Arial, so that a column never cuts.
double letterWidth(char32_t code)
{
    if (code == u' ')
        return 0.28;
    if (code == u'M' || code == u'W' || code == u'@')
        return 1.02;
    if (code == u'm' || code == u'w' || code == u'%')
        return 0.89;
    if ((code >= u'a' && code <= u'z') || (code >= u'0' && code <= u'9'))
        return 0.56;
    if (code >= u'A' && code <= u'Z')
        return 0.78;
    if (code < 0x80)
        return 0.67;
    return wideLetter(code) ? 1.0 : 0.78;
}

constexpr double kFontSize = 10;   // points, as the sheet's Default style sets
constexpr double kCellMargins = 8; // points, the reader's margins on both sides with room to spare

/// The width in points that a cell's longest line takes in the sheet's font.
double cellWidth(const Cell& cell)
{
    double widest = 0;
    for (const QString& line : QString(cell.text).replace(u'\r', u'\n').split(u'\n')) {
        double width = 0;
        for (const char32_t code : line.toUcs4())
            width += letterWidth(code);
        widest = std::max(widest, width);
    }
    return widest == 0 ? 0 : widest * kFontSize + kCellMargins;
}

/// Each column as wide as its widest cell; a cell that spans columns widens the last of them when they are too narrow
/// together.
std::vector<double> columnWidths(const std::vector<SheetRow>& rows)
{
    std::vector<double> widths;
    const auto place = [&](bool spanning) {
        for (const SheetRow& row : rows) {
            std::size_t first = 0;
            for (const Cell& cell : row) {
                const std::size_t span = std::max(cell.columns, 1);
                if (widths.size() < first + span)
                    widths.resize(first + span, 0);
                if ((span > 1) == spanning) {
                    double together = 0;
                    for (std::size_t column = first; column < first + span; ++column)
                        together += widths[column];
                    widths[first + span - 1] += std::max(0.0, cellWidth(cell) - together);
                }
                first += span;
            }
        }
    };
    place(false);
    place(true);
    return widths;
}

QString columnsXml(const std::vector<SheetRow>& rows)
{
    QString xml;
    for (const double width : columnWidths(rows))
        xml += width == 0 ? QStringLiteral("<Column/>")
                          : QString("<Column ss:Width=\"%1\"/>").arg(QString::number(width, 'f', 1));
    return xml + u'\n';
}

} // namespace

Cell numberCell(const Value& value)
{
    if (value.isNull())
        return {};
    if (!value.isNumber())
        return {value.text()};
    return {QString::number(value.number(), 'f', QLocale::FloatingPointShortest), 1, true};
}

QByteArray sheetDocument(const std::vector<SheetRow>& rows, Border border)
{
    QString xml = QString::fromLatin1(kHead) + columnsXml(rows);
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
