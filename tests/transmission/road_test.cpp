#include "declaration/editor/editor_window.h"
#include "declaration/editor/editor_windows.h"
#include "declaration/editor/field_families.h"
#include "platform/ui/colours.h"
#include "platform/ui/hierarchical_grid.h"
#include "platform/ui/picture_button.h"
#include "platform/ui/window_host.h"
#include "responses/inquiry_window.h"
#include "send_list/send_list_office.h"
#include "support/response_details.h"
#include "transmission/reset_list/reset_list_window.h"
#include "transmission/send_list/send_list_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

// One declaration's road through the real windows: sent with a field missing, mended where the send list takes the
// clerk, sent again through the gateway, answered, read in the inquiry and reset.

namespace darvolex::transmission::test {
namespace {

class Road : public SendListWithEditor
{
protected:
    static void press(ui::PictureButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // The authority's answer as the receiving side stores it: not registered, rejected, one line.
    void answer(const QString& jobNo) const
    {
        const Fields key{{"BRANCH", "KL1"}, {"JOB_NO", jobNo}, {"DECL_TYPE", "CD2"}};
        insert(
            jobs, "RESPONSEK2",
            with(key, {{"REGISTED", 0}, {"MSG_TYPE", "963"}, {"AA_REGNO", "B77"}, {"STATUS", "E"}, {"DUTY_AMT", 0}}));
        insert(jobs, "RESPK2",
               with(key, {{"COUNTER", 1}, {"MSG_TYPE", "963"}, {"STATUS_CODE", "E1"}, {"REMARK1", "REJECTED"}}));
        insert(jobs, "RESPSTTK2",
               with(key, {{"COUNTER", 1},
                          {"LINE_NO", 2},
                          {"RES_CODE", "E07"},
                          {"REMARK", "TARIFF CODE UNKNOWN"},
                          {"MSG_TYPE", "963"}}));
    }
};

TEST_P(Road, SentMendedSentAgainAnsweredAndReset)
{
    // The editor's pickers hold days, so the job's dates are whole days, as a clerk enters them.
    fixture.details["EXP_DATE"] = QDateTime(QDate(2026, 3, 6), QTime(0, 0));
    fixture.transport["ETD"] = QDateTime(QDate(2026, 3, 7), QTime(0, 0));
    store({"J1"});
    // An export declaration as the editor stores it, but with its port of discharge left out.
    jobs.execute("UPDATE JOBFILE SET TRX_TYPE = '2' WHERE JOB_NO = 'J1'");
    fillEditorLists();
    jobs.execute("UPDATE SMKSEA SET DISC_PORT = '' WHERE JOB_NO = 'J1'");
    showTodayJobs(true);

    // The check stops the batch and takes the clerk to the port box of the Shipment page.
    SendListWindow sendList;
    ASSERT_EQ(listed(sendList.tree()), QStringList({"J1"}));
    pick(sendList, "J1");
    press(sendList.form().button("butSend"));
    ASSERT_EQ(messages.texts(), QStringList({"J1 Disc Port is missing..."}));
    EXPECT_EQ(messages.shown()[0].title, "Invalid Data!");
    EXPECT_EQ(sentJobs(), 0);
    auto* editor = Road::editor();
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->storedJobNo(), "J1");
    EXPECT_EQ(editor->tabs()->currentIndex(), 2);
    auto* port = qobject_cast<QLineEdit*>(declaration::findControl(editor, "txtPort(1)"));
    ASSERT_TRUE(port);
    EXPECT_EQ(editor->focusWidget(), port);
    EXPECT_EQ(ui::backColour(port), ui::colour::Error);

    // The clerk types the port and saves; the editor closes.
    QTest::keyClicks(port, "SGSIN");
    messages.clear();
    press(editor->findChild<ui::PictureButton*>("butSave"));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(declaration::defaultEditor());
    EXPECT_EQ(jobs.scalar("SELECT DISC_PORT FROM SMKSEA WHERE JOB_NO = 'J1'").text(), "SGSIN");

    // Sent again, the job passes the gateway and leaves the send list.
    messages.clear();
    pick(sendList, "J1");
    press(sendList.form().button("butSend"));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(" / ").toStdString();
    EXPECT_EQ(sentJobs(), 1);
    EXPECT_TRUE(listed(sendList.tree()).isEmpty());
    // What went to customs is the declaration as it was stored, its port now typed in: the editor's save kept the rest.
    QFile sent(flatFile());
    ASSERT_TRUE(sent.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(sent.readAll()).split("\r\n", Qt::SkipEmptyParts), writeJob(fixture, "J1").lines);

    // The authority rejects it; the inquiry shows the answer, in full on Enter.
    answer("J1");
    responses::InquiryWindow inquiry;
    inquiry.show();
    ASSERT_EQ(listed(inquiry.tree()), QStringList({"J1"}));
    ui::HierarchicalGrid* grid = inquiry.form().SSUltraGrid1;
    grid->setActiveRow(0);
    const darvolex::test::ResponseDetailsShown shown = darvolex::test::openResponseDetails(*grid);
    EXPECT_EQ(shown.title, "RESPONSE DETAILS - J1");
    EXPECT_EQ(shown.rows, QStringList({"B77", "REJECTED", "1 E07 TARIFF CODE UNKNOWN 2"}));

    // The reset list offers it; the reset gives it back to the send list.
    ResetListWindow resetList;
    ASSERT_EQ(listed(resetList.tree()), QStringList({"J1"}));
    resetList.form().chkSelectAll->setChecked(true);
    messages.clear();
    press(resetList.form().button("butReset"));
    EXPECT_EQ(messages.texts(), QStringList({"Job(s) have been successfully reset..."}));
    EXPECT_TRUE(listed(resetList.tree()).isEmpty());
    EXPECT_EQ(sentJobs(), 0);
    EXPECT_EQ(jobs.scalar("SELECT RESET_COUNT FROM C2DTLS WHERE JOB_NO = 'J1'"), Value(1));
    QTest::mouseClick(sendList.form().butSearch, Qt::LeftButton);
    ASSERT_EQ(listed(sendList.tree()), QStringList({"J1"}));
    data::Recordset offered = sendList.tree().clone();
    offered.moveFirst();
    EXPECT_EQ(offered.text("Status"), "Reset");
}

} // namespace

DARVOLEX_ON_BOTH_ENGINES(Road);

} // namespace darvolex::transmission::test
