/*
 * Hands a spreadsheet file to an outside program, which converts it to CSV for its cells or to XML
 * for its layout, and parses the result. Each question runs its own conversion in a temporary
 * folder that vanishes with the call. The two programs write different XML, so widths and borders
 * are looked up differently for each. A separate helper adds a row of sum formulas to a copy of a
 * file, so that a test can see whether the numbers add up in the reader.
 */
#include "support/sheet_reader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <QXmlStreamReader>

#include <map>
#include <stdexcept>

namespace darvolex::test {

namespace {

/// Comma-separated cells, quoted where they hold a comma, a quote or a line break; a quote inside is doubled.
SheetCells csvRows(const std::string& text)
{
    // One pass with a single state, inside or outside quotes. The input "a,""b""\n" gives one row
    // with the cells a and b; the quotes themselves are not kept.
    SheetCells rows;
    std::vector<std::string> row;
    std::string cell;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // Must be tested before the plain quote below, or a doubled quote would end the quoted
        // part and start it again, losing the character.
        if (quoted && c == '"' && i + 1 < text.size() && text[i + 1] == '"')
            cell += text[++i];
        else if (c == '"')
            quoted = !quoted;
        else if (quoted || (c != ',' && c != '\n'))
            cell += c;
        else {
            row.push_back(cell);
            cell.clear();
            if (c == '\n') {
                while (!row.empty() && row.back().empty())
                    row.pop_back();
                rows.push_back(row);
                row.clear();
            }
        }
    }
    // A last line without a line break has not been stored by the loop, so it is added here.
    if (!cell.empty() || !row.empty()) {
        row.push_back(cell);
        rows.push_back(row);
    }
    return rows;
}

void keepCopy(const QString& path)
{
    const QString keep = qEnvironmentVariable("DARVOLEX_KEEP_SHEETS");
    if (keep.isEmpty())
        return;
    QDir().mkpath(keep);
    const QString copy = QDir(keep).filePath(QFileInfo(path).fileName());
    // QFile::copy does not overwrite, so a copy left by an earlier run has to go first.
    QFile::remove(copy);
    QFile::copy(path, copy);
}

void run(const QString& program, const QStringList& arguments, const QString& path)
{
    // Waits at most two minutes. A program that cannot start, crashes, hangs or returns a non-zero
    // code ends in an exception that carries its error output.
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error(program.toStdString() + " failed on " + path.toStdString() + ": "
                                 + process.readAllStandardError().toStdString());
}

/// The file converted by the reader into `folder`, as the format named: "csv" or the reader's own XML.
QByteArray converted(const QString& path, Reader reader, const QString& format, const QTemporaryDir& folder)
{
    QString target;
    if (reader == Reader::Gnumeric) {
        target = folder.filePath("sheet." + format);
        const QString type = format == u"csv" ? "Gnumeric_stf:stf_csv" : "Gnumeric_XmlIO:sax:0";
        run("ssconvert", {"--recalc", "--export-type=" + type, path, target}, path);
    } else {
        // A profile of its own, so that tests running side by side do not share one.
        const QString profile = QUrl::fromLocalFile(folder.filePath("profile")).toString();
        const QString filter = format == u"csv" ? "csv:Text - txt - csv (StarCalc):44,34,76" : "fods";
        run("soffice",
            {"-env:UserInstallation=" + profile, "--headless", "--convert-to", filter, "--outdir", folder.path(), path},
            path);
        // Here only the folder can be chosen; the program names its output after the input. For
        // "jobs.totals.xls" the complete base name is "jobs.totals", which gives
        // "jobs.totals.csv".
        target = folder.filePath(QFileInfo(path).completeBaseName() + "." + (format == u"csv" ? "csv" : "fods"));
    }
    QFile file(target);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("the reader wrote nothing for " + path.toStdString());
    return file.readAll();
}

/// A length such as "2.0835in" or "1.5cm" in points.
double points(const QString& length)
{
    // The unit is required: "2.54cm" gives 72 points, while a bare "2.54" throws.
    const QRegularExpressionMatch match = QRegularExpression(R"(^([0-9.]+)(in|cm|mm|pt)$)").match(length);
    const std::map<QString, double> perUnit{{"in", 72}, {"cm", 72 / 2.54}, {"mm", 72 / 25.4}, {"pt", 1}};
    if (!match.hasMatch())
        throw std::runtime_error("unknown length " + length.toStdString());
    return match.captured(1).toDouble() * perUnit.at(match.captured(2));
}

std::vector<double> libreOfficeWidths(const QByteArray& document)
{
    // A column names a style, and the width stands in an element nested in that style. The latest
    // style name is therefore remembered until its column properties arrive. Styles come before
    // the table in the document; a column whose style has no recorded width makes at() throw.
    std::map<QString, double> styles;
    std::vector<double> widths;
    QString style;
    QXmlStreamReader xml(document);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.qualifiedName() == u"style:style")
            style = attributes.value("style:name").toString();
        else if (xml.qualifiedName() == u"style:table-column-properties")
            styles[style] = points(attributes.value("style:column-width").toString());
        else if (xml.qualifiedName() == u"table:table-column") {
            // A missing repeat attribute reads as 0 and counts as one column.
            const int repeated = std::max(1, attributes.value("table:number-columns-repeated").toInt());
            widths.insert(widths.end(), repeated, styles.at(attributes.value("table:style-name").toString()));
        }
    }
    return widths;
}

std::vector<double> gnumericWidths(const QByteArray& document)
{
    std::vector<double> widths;
    QXmlStreamReader xml(document);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"ColInfo") {
            const std::size_t column = xml.attributes().value("No").toUInt();
            const int repeated = std::max(1, xml.attributes().value("Count").toInt());
            // Entries carry their own column number, from 0. No 2 with Count 3 needs a list of at
            // least five and fills places 2 to 4; columns that no entry covers stay at 0.
            widths.resize(std::max(widths.size(), column + repeated), 0);
            std::fill_n(widths.begin() + column, repeated, xml.attributes().value("Unit").toDouble());
        }
    return widths;
}

} // namespace

SheetCells readSheet(const QString& path, Reader reader)
{
    // Copied before the conversion, so that a file the reader fails on can still be looked at.
    keepCopy(path);
    QTemporaryDir folder;
    return csvRows(converted(path, reader, "csv", folder).toStdString());
}

std::vector<double> columnWidths(const QString& path, Reader reader)
{
    QTemporaryDir folder;
    const QByteArray document = converted(path, reader, "xml", folder);
    return reader == Reader::Gnumeric ? gnumericWidths(document) : libreOfficeWidths(document);
}

bool drawsBorders(const QString& path, Reader reader)
{
    QTemporaryDir folder;
    const QString document = QString::fromUtf8(converted(path, reader, "xml", folder));
    // Gnumeric writes a cell's lines as <gnm:Top Style="..."/> (style 0 is none), LibreOffice as fo:border="... solid
    // #000000" (a grey border belongs to a style of its own that every document carries).
    const QRegularExpression line(reader == Reader::Gnumeric ? R"(<gnm:(Top|Bottom|Left|Right) Style="[1-9])"
                                                             : R"(fo:border(-[a-z]+)?="[^"]*solid #000000)");
    return line.match(document).hasMatch();
}

QString withTotals(const QString& path, const std::vector<int>& columns)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    QString text = QString::fromUtf8(file.readAll());
    QString row = "<Row>";
    // The formula runs from row 2 of its own column to the row above the cell, so it fits a table
    // of any length. The stored 0 is only a cached value, which differs from the real sum until
    // the reader works the formula out.
    for (const int column : columns)
        row += QString(R"x(<Cell ss:Index="%1" ss:Formula="=SUM(R2C:R[-1]C)"><Data ss:Type="Number">0</Data></Cell>)x")
                   .arg(column);
    text.replace("</Table>", row + "</Row>\n</Table>");
    // The suffix and its dot are cut off: "jobs.xls" becomes "jobs.totals.xls".
    const QString copy = path.chopped(QFileInfo(path).suffix().size() + 1) + ".totals.xls";
    QFile out(copy);
    if (!out.open(QIODevice::WriteOnly) || out.write(text.toUtf8()) < 0)
        throw std::runtime_error("cannot write " + copy.toStdString());
    return copy;
}

} // namespace darvolex::test
