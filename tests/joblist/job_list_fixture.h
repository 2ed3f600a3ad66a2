#pragma once

#include "joblist/job_list_window.h"
#include "platform/ui/messages.h"
#include "support/job_builder.h"
#include "support/office.h"

#include <QComboBox>

#include <memory>

namespace darvolex::test {

/// A branch "KL" of a fresh office with its CD2 parameters, a clerk with every right, and the job list on demand.
class JobListTest : public OnBothEngines
{
protected:
    JobListTest();
    ~JobListTest() override;

    /// Runs a statement on the job database.
    void jobSql(const QString& sql, const data::Params& params = {}) const;
    /// The first column of the first row on the job database.
    Value jobValue(const QString& sql, const data::Params& params = {}) const;
    int jobCount(const QString& table, const QString& jobNo, const QString& branch = "KL") const;

    /// Opens the window, with its list read for this list type (index of cboType) unless told otherwise.
    joblist::JobListWindow& open(int listType = 3);
    /// Selects the list row that shows this job number.
    void select(const QString& jobNo);
    /// The cells of one column, from the top.
    QStringList column(int column) const;

    template <typename Control>
    Control* control(const char* name) const
    {
        return m_window->findChild<Control*>(QLatin1String(name));
    }

    Office office;
    data::Connection jobs;
    data::Connection master;
    ui::Script script;

private:
    std::unique_ptr<joblist::JobListWindow> m_window;
};

} // namespace darvolex::test
