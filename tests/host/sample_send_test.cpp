/*
 * Sends the sample office's unsent jobs of branches KL and PG through SendK2Declarations, with the
 * master data pointed at the gateway simulator, and expects the outcome Sent for each branch. The
 * send takes its connections, clerk and picked jobs from the session state, so the test fills that
 * state in place of a window.
 */
#include "sample/sample_gateway.h"
#include "sample/sample_office.h"
#include "support/office.h"

#include "platform/ui/messages.h"
#include "platform/values/clock.h"
#include "shared/session_state.h"
#include "transmission/send_list/send_showing.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>

namespace darvolex {
namespace {

class SampleSend : public test::OnBothEngines
{
protected:
    // The session and the clock source outlive the fixture; left as they are, they would hand this
    // office's connections and the fixed time to the next test.
    void TearDown() override
    {
        session() = SessionState();
        Clock::setSource({});
    }

    test::Office office{GetParam()};
    QTemporaryDir outbox;
};

// A clerk trying the sample office can send its new jobs as they stand: the simulator accepts them.
TEST_P(SampleSend, TheNewJobsOfEachBranchPassEveryCheckAndReachTheSimulator)
{
    Clock::setSource([] { return QDateTime(QDate(2026, 12, 28), QTime(9, 30)); });
    office::writeSampleOffice(office.jobConnection(), office.masterConnection());
    office::pointAtGatewaySimulator(office.masterConnection(), QFileInfo(DARVOLEX_GATEWAY).absolutePath(),
                                    outbox.path());
    for (const QString branch : {"KL", "PG"}) {
        SessionState& state = session();
        // The picks below are appended, so without a fresh state PG would be sent with KL's jobs
        // still in the lists.
        state = SessionState();
        state.Connection = office.jobConnection();
        state.Connection2 = office.masterConnection();
        state.Branch = branch;
        state.User = "CLERK";
        state.SystemId = "CD2";
        state.SMKSend = outbox.path();
        data::Recordset fresh = office.jobConnection().query(
            "SELECT JOB_NO, SEND_STATION FROM C2DTLS WHERE BRANCH = ? AND SEND_COUNT = 0 ORDER BY JOB_NO", {branch});
        // The blank entry shifts each job's declarant and station one place against PickedJobs,
        // which gets no such entry here.
        state.PickedDeclarants << QString();
        state.PickedStations << QString();
        for (fresh.moveFirst(); !fresh.atEnd(); fresh.moveNext()) {
            state.PickedJobs << fresh.text("JOB_NO");
            state.PickedDeclarants << "D001";
            state.PickedStations << (fresh.text("SEND_STATION").isEmpty() ? "B10" : fresh.text("SEND_STATION"));
        }
        // A branch with nothing to send would prove nothing.
        ASSERT_FALSE(state.PickedJobs.isEmpty()) << branch.toStdString();

        ui::Script messages;
        const transmission::SendResult result = transmission::SendK2Declarations(state);
        EXPECT_EQ(result.outcome, transmission::SendOutcome::Sent)
            << branch.toStdString() << ": " << messages.texts().join(" | ").toStdString();
    }
}

DARVOLEX_ON_BOTH_ENGINES(SampleSend);

} // namespace
} // namespace darvolex
