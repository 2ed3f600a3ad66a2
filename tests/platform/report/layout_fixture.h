/*
 * Shared ground for the layout tests: a temporary folder, a fixed clock and the inputs. A test
 * sets the inputs, then calls render, which saves the text as Test.rpt, reads it back and lays it
 * out.
 */
#pragma once

#include "platform/report/layout.h"
#include "platform/report/render.h"
#include "platform/values/clock.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

// GoogleTest finds PrintTo by the argument's namespace, so it has to stand in Qt's own, if Qt was
// built with one.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace darvolex::test {

/// A folder of layouts beside copies of the shared include files, and the inputs to lay them out with.
class LayoutTest : public ::testing::Test
{
public:
    void SetUp() override
    {
        // Copies let a test add or damage files without touching the shared ones.
        for (const QString& name : QDir(DARVOLEX_REPORT_FOLDER).entryList({QStringLiteral("*.inc")}))
            QFile::copy(QDir(DARVOLEX_REPORT_FOLDER).filePath(name), m_folder.filePath(name));
        Clock::setSource([] { return QDateTime(QDate(2025, 3, 14), QTime(9, 30)); });
        inputs.agent = QStringLiteral("Harbourline Forwarding Sdn Bhd");
        inputs.address = QStringLiteral("Lot 12, Jalan Pelabuhan 3, 42000 Port Klang, Selangor");
    }
    // The clock is global, so the fixed time must not outlast the test.
    void TearDown() override { Clock::setSource({}); }

    QString write(const QString& name, const QString& text)
    {
        QFile file(m_folder.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(text.toUtf8());
        // The file closes as this returns, so the text is on disk before anyone reads the path.
        return file.fileName();
    }

    std::shared_ptr<const ReportPages> render(const QString& text)
    {
        return layout::render(layout::Layout::read(write(QStringLiteral("Test.rpt"), text)), inputs);
    }

    // Static, so that helpers outside a fixture can build rows too.
    static layout::RowTable table(const QStringList& columns, std::vector<std::vector<Value>> rows)
    {
        layout::RowTable table;
        table.setColumns(columns);
        table.rows = std::move(rows);
        // One chapter for each row; the size comes from table.rows because the parameter has been
        // moved from.
        table.chapters.resize(table.rows.size());
        return table;
    }

    QTemporaryDir m_folder;
    layout::Inputs inputs;
};

} // namespace darvolex::test
