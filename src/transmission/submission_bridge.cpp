/*
 * Passes jobs to a separately installed component, which is created on first need and then reused
 * for later calls. Failures do not leave ApiLoadForm as darvolex::Error; they become notices in
 * `told`, so the caller's send carries on.
 */
#include "transmission/submission_bridge.h"

#include "platform/system/components.h"
#include "platform/values/clock.h"
#include "shared/session_state.h"

#include <memory>

namespace darvolex::transmission {

namespace {

// Created once, with the session's values as they stood then, and kept for the life of the component.
std::unique_ptr<SubmissionComponent>& created()
{
    static std::unique_ptr<SubmissionComponent> component;
    return component;
}

std::unique_ptr<SubmissionComponent> createComponent()
{
    auto component = system::Components<SubmissionComponent>::create(kSubmissionComponent);
    // Caught in ApiLoadForm, where it becomes the "Cannot load" notice.
    if (!component)
        throw Error(QStringLiteral("not installed"));
    const SessionState& values = session();
    component->setBranch(values.Branch);
    component->setConnection(values.Connection);
    component->setConnection2(values.Connection2);
    component->setMaster(values.Master);
    component->setServerName(values.ServerName);
    component->setServerPass(values.ServerPass);
    component->setServerUser(values.ServerUser);
    component->setUser(values.User);
    component->setUserName(values.UserName);
    return component;
}

} // namespace

void ApiLoadForm(const QString& form, const QString& apiPath, const QStringList& jobs, const QString& fileName,
                 ToldList& told)
{
    const QString title = QStringLiteral("Message");
    if (!created()) {
        try {
            auto component = createComponent();
            component->LoadForm(form, apiPath, jobs, fileName);
            // Stored only after LoadForm has succeeded. If any step throws, the new component is
            // dropped and the next call starts afresh with the session's values of that time.
            created() = std::move(component);
        } catch (const Error&) {
            told.push_back({QStringLiteral("Cannot load arquelin.dll - ") + form, title, NoticeIcon::None});
        }
        return;
    }
    try {
        // A failure here keeps the component, and the next call uses it again.
        created()->LoadForm(form, apiPath, jobs, fileName);
    } catch (const Error& error) {
        // The gateway has the jobs already: the send stands, only the hand-over failed.
        told.push_back({error.description(), title, NoticeIcon::None});
    }
}

void ExportK2ViaApi(const QString& apiPath, const QStringList& jobs, ToldList& told)
{
    // For branch "B" on 5 March 2024 at 14:07:09 the stamp is 240305140709 and the file name
    // BK2240305140709.TXT. Two exports of a branch within the same second would get the same name.
    const QString stamp = Clock::now().toString(QStringLiteral("yyMMddHHmmss"));
    ApiLoadForm(QStringLiteral("K2APIExport"), apiPath, jobs, session().Branch + QStringLiteral("K2") + stamp + ".TXT",
                told);
}

} // namespace darvolex::transmission
