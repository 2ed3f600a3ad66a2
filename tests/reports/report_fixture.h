#pragma once

#include "platform/ui/messages.h"
#include "reports/selection_form.h"
#include "support/clerk_session.h"
#include "support/office.h"
#include "support/pdf_reader.h"

namespace darvolex::test {

/// A fresh office with a clerk of branch "KL" on 14 March 2026; closes every report window that a test leaves open.
class ReportTest : public OnBothEngines
{
protected:
    ReportTest();
    ~ReportTest() override;

    /// The open default instance of the first or second selection form, or null.
    static reports::SelectionForm* openForm(const char* objectName);
    /// A field of every row that the set shows, in order.
    static QStringList column(data::Recordset rows, const char* field);
    /// Opens the first selection form of this kind and lists the jobs of these days.
    static reports::SelectionForm& openFirstForm(const reports::ReportKind& kind, QDate from, QDate to);
    /// Ticks the first list row of each job.
    static void tickOnce(data::Recordset& list, const QStringList& jobNumbers);
    /// Runs the form's report, by date or by job number, and reads the viewer's report back.
    static PdfReader print(reports::SelectionForm& form, bool byDate = true);
    /// The printed lines that hold `part`, joined.
    static std::string line(const PdfReader& pdf, const QString& part);
    /// Job `jobNo`, opened and registered on 2 January 2026, with its items stored as another program may store them:
    /// line 1 ALPHA under 0001, line 10 BRAVO and then line 2 CHARLIE under 0002, and line 4 DELTA without a number.
    void writeItemsSharingANumber(const QString& jobNo);

    Office office;
    ClerkSession clerk{office};
    data::Connection jobs;
    data::Connection master;
    ui::Script script;
};

} // namespace darvolex::test
