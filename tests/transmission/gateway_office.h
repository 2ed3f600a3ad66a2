#pragma once

#include "k2_fixture.h"
#include "platform/ui/messages.h"
#include "shared/session_state.h"
#include "support/office.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace darvolex::transmission::test {

/// The fields with those of `more` put over them.
Fields with(Fields fields, const Fields& more);

/// A fresh office on either engine with the K2 fixture's master rows, the gateway stand-in in place as a real child
/// program, branch "KL1"'s gateway settings for "CD2", and a session of user "CLERK" at that branch.
class GatewayOffice : public darvolex::test::OnBothEngines
{
protected:
    void SetUp() override { setUpOffice({}); }
    void TearDown() override;

    /// `moreSettings` go into the branch's gateway settings row.
    void setUpOffice(const Fields& moreSettings);
    void insert(const data::Connection& connection, const QString& table, const Fields& fields) const;
    /// Puts the gateway stand-in into `folder` and makes it the branch's gateway folder for the sends that read the
    /// settings from now on; the submission file stays where it lies.
    void moveGatewayTo(const QString& folder) const;
    /// What the gateway stand-in answers to the next hand-over ("accept", "reject" ...), with more of its settings
    /// ("WAIT=600").
    void setOutcome(const char* outcome, const QStringList& more = {}) const;
    /// Presses Cancel on the gateway's waiting window once it has been up for a moment; `cancelledAt` starts then.
    void cancelTheWait(QElapsedTimer& cancelledAt);
    /// The gateway stand-in's log of its last run; empty when there is none.
    QString gatewayLog() const;
    /// The hand-over marks as "JOB_NO|BY_USER|HANDED_AT|FLAT_FILE", by job number.
    QStringList handOverMarks() const;
    QString flatFile() const { return folder.filePath("NK2.FLT"); }
    /// Stores the fixture's sea declaration under `key` (branch and job number), with `jobFile` and `details` put
    /// over its job and detail rows.
    void storeJob(const Fields& key, const Fields& jobFile, const Fields& details) const;
    int sentJobs() const;
    /// What the clerk's program told once it ended, without the lines of the gateway stand-in that it ran and without
    /// its "WAITING" lines (send_worker.cpp).
    static QStringList finished(QProcess& clerk);
    /// The file that ends the gateway stand-in's stall or linger once it lies there ("GO=" + go()).
    QString go() const { return folder.filePath("go"); }
    void letTheGatewayGo() const { QFile(go()).open(QIODevice::WriteOnly); }
    /// Where the gateway stand-in keeps each file that it read ("RECEIVED="), as customs received it.
    QString received() const { return folder.filePath("received"); }
    /// The job number at the end of each message reference that reached the gateway, sorted.
    QStringList jobsReceived() const;

    Office fixture;
    std::unique_ptr<darvolex::test::Office> office;
    data::Connection jobs, master;
    QTemporaryDir folder;
    QString gateway;
    ui::Script messages;
    QTimer waitingWindowWatch;
};

} // namespace darvolex::transmission::test
