#pragma once

#include "platform/ui/messages.h"
#include "reports/selection_form.h"
#include "support/clerk_session.h"
#include "support/office.h"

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

    Office office;
    ClerkSession clerk{office};
    data::Connection jobs;
    data::Connection master;
    ui::Script script;
};

} // namespace darvolex::test
