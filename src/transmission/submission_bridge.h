#pragma once

#include "platform/data/connection.h"
#include "platform/values/notice.h"

#include <QString>
#include <QStringList>

namespace darvolex::transmission {

/// The sibling component that takes sent jobs over, as a host installs it under kSubmissionComponent
/// (system::Components). It reports a failure by throwing darvolex::Error.
class SubmissionComponent
{
public:
    virtual ~SubmissionComponent() = default;

    virtual void setBranch(const QString& branch) = 0;
    virtual void setConnection(const data::Connection& jobs) = 0;
    virtual void setConnection2(const data::Connection& master) = 0;
    virtual void setMaster(bool master) = 0;
    virtual void setServerName(const QString& name) = 0;
    virtual void setServerPass(const QString& password) = 0;
    virtual void setServerUser(const QString& user) = 0;
    virtual void setUser(const QString& user) = 0;
    virtual void setUserName(const QString& name) = 0;
    virtual void LoadForm(const QString& form, const QString& apiPath, const QStringList& jobs,
                          const QString& fileName) = 0;
};

inline const QString kSubmissionComponent = QStringLiteral("Marquelin.cMarquelin");

/// Hands the jobs to the submission component, creating it and giving it the session's values on first use. When it
/// cannot be had, adds that to `told` and leaves it to be tried again next time.
void ApiLoadForm(const QString& form, const QString& apiPath, const QStringList& jobs, const QString& fileName,
                 ToldList& told);

/// The hand-over after a successful send: the picked jobs under a file name of the branch, "K2" and the time.
void ExportK2ViaApi(const QString& apiPath, const QStringList& jobs, ToldList& told);

} // namespace darvolex::transmission
