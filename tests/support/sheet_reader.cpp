#include "support/sheet_reader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <stdexcept>

namespace darvolex::test {

namespace {

/// Comma-separated cells, quoted where they hold a comma, a quote or a line break; a quote inside is doubled.
SheetCells csvRows(const std::string& text)
{
    SheetCells rows;
    std::vector<std::string> row;
    std::string cell;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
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
    if (!cell.empty() || !row.empty()) {
        row.push_back(cell);
        rows.push_back(row);
    }
    return rows;
}

} // namespace

SheetCells readSheet(const QString& path)
{
    if (const QString keep = qEnvironmentVariable("DARVOLEX_KEEP_SHEETS"); !keep.isEmpty()) {
        QDir().mkpath(keep);
        const QString copy = QDir(keep).filePath(QFileInfo(path).fileName());
        QFile::remove(copy);
        QFile::copy(path, copy);
    }
    QTemporaryDir folder;
    const QString csv = folder.filePath("sheet.csv");
    QProcess process;
    process.start("ssconvert", {"--export-type=Gnumeric_stf:stf_csv", path, csv});
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw std::runtime_error("ssconvert failed on " + path.toStdString() + ": "
                                 + process.readAllStandardError().toStdString());
    QFile file(csv);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("ssconvert wrote nothing for " + path.toStdString());
    return csvRows(file.readAll().toStdString());
}

} // namespace darvolex::test
