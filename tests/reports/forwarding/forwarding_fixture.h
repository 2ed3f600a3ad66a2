#pragma once

#include "../report_fixture.h"
#include "reports/forwarding/forwarding_window.h"
#include "support/pdf_reader.h"

#include <initializer_list>

namespace darvolex::test {

/// The forwarding window of branch "KL" on 14 March 2026, opened directly as a caller would.
class ForwardingTest : public ReportTest
{
protected:
    /// Opens and shows the window of a type; the pickers hold 1 February to 14 March.
    reports::forwarding::ForwardingWindow& open(int type, const QString& orderType = {});
    /// Rows into a table: `columns` as "TABLE (A, B)", each row as "('x', 1)".
    static void insert(const data::Connection& database, const char* columns, std::initializer_list<const char*> rows);
    /// Ticks the list rows whose field has one of these values.
    static void tick(reports::forwarding::ForwardingWindow& window, const char* field, const QStringList& values);
    /// The report that the viewer now holds, printed.
    static PdfReader printed();
};

} // namespace darvolex::test
