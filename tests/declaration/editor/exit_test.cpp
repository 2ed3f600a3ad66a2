#include "editor_fixture.h"

#include "declaration/editor/editor_windows.h"
#include "declaration/store/activity.h"
#include "platform/ui/colours.h"
#include "platform/ui/picture_button.h"
#include "platform/ui/window_host.h"
#include "shared/session_state.h"

#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>

namespace darvolex::declaration::test {

namespace {

class EditorExit : public EditorTest
{
};

const QString kExitQuestion = QStringLiteral("Exit data entry?");
const QString kNumberQuestion =
    QStringLiteral("Job No already exist! Do you want save as another Job No?\n\nClick 'No' to exit data entry...");

TEST_P(EditorExit, LeavingAStoredJobAsksAndDeletesNothing)
{
    darvolex::test::job("J1").write(jobs);
    editJob("J1");
    const QStringList before = snapshot();
    script.answer(ui::Answer::No);
    press("butExit");
    EXPECT_TRUE(editor());
    script.answer(ui::Answer::Yes);
    press("butExit");
    EXPECT_EQ(script.texts(), (QStringList{kExitQuestion, kExitQuestion}));
    // Yes deletes nothing here: Enter leaves.
    EXPECT_EQ(script.shown().front().defaultAnswer, ui::Answer::Yes);
    EXPECT_FALSE(editor());
    EXPECT_EQ(snapshot(), before);
}

// A job that only this window stored, by the silent save before a line, goes when the clerk leaves it.
TEST_P(EditorExit, AJobStoredOnlySilentlyIsDiscarded)
{
    struct Case {
        const char* name;
        const char* typed;  // empty: "<Auto No>" left as it is
        const char* number; // the number that the silent save stores the job under
        QStringList questions;
    };
    const Case cases[] = {
        {"a typed number", "J5", "J5", {kExitQuestion}},
        // The typed number has moved the counter on from 7.
        {"an automatic number", "", "2603140008", {kExitQuestion}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList before = snapshot();
        addJob();
        if (*c.typed) {
            type("txtJobNo", QLatin1String(c.typed));
            box("txtDesc1")->setFocus();
        }
        ASSERT_TRUE(editor()->storeBeforeAddingLine(true));
        EXPECT_EQ(box("txtJobNo")->text(), QLatin1String(c.number));
        EXPECT_EQ(count("JOBFILE", QLatin1String(c.number)), 1);
        script.clear();
        script.answer(ui::Answer::Yes);
        press("butExit");
        EXPECT_EQ(script.texts(), c.questions);
        // Yes deletes the stored job: Enter keeps the window.
        EXPECT_EQ(script.shown().front().defaultAnswer, ui::Answer::No);
        EXPECT_FALSE(editor());
        EXPECT_EQ(count("JOBFILE", QLatin1String(c.number)), 0);
        EXPECT_EQ(count("C2DTLS", QLatin1String(c.number)), 0);
        // Only the log and the counter, which a typed number advances too, keep a trace.
        const auto traced = [](const QString& row) {
            return row.startsWith("ACTIVITY:") || row.startsWith("counter:");
        };
        QStringList after = snapshot();
        after.removeIf(traced);
        QStringList earlier = before;
        earlier.removeIf(traced);
        EXPECT_EQ(after, earlier);
    }
}

// The clerk's own container, entered through its dialog after the silent store, never keeps the job from going when
// the clerk leaves; another computer's change of that container does, and the clerk is told.
TEST_P(EditorExit, OnlyAnotherComputersWorkKeepsASilentlyStoredJob)
{
    for (const bool otherWorks : {false, true}) {
        SCOPED_TRACE(otherWorks ? "another computer changed the container" : "nobody else touched the job");
        addJob();
        type("txtJobNo", "J5");
        type("txtTrader(0)", "L1");
        QTimer::singleShot(0, [] {
            if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                dialog->findChild<QLineEdit*>("txtContainer")->setText("CSQU3054383");
                emit dialog->findChild<ui::PictureButton*>("cmdOK")->triggered();
            }
        });
        press("comContainer(0)");
        ASSERT_EQ(count("JCONTAINE", "J5"), 1);
        if (otherWorks) {
            const data::Connection other(office.secondJobConnection());
            data::Transaction transaction(other);
            store::Statements statements(other);
            statements.execute("UPDATE JCONTAINE SET CT_NO = 'ABCU0000017' WHERE JOB_NO = 'J5'");
            store::writeActivity(statements, "CLERK",
                                 "Job No : J5 - New Container No : ABCU0000017, Old Container No : CSQU3054383 is "
                                 "successfully modified.");
            transaction.commit();
        }
        script.clear();
        script.answer(ui::Answer::Yes);
        press("butExit");
        EXPECT_FALSE(editor());
        EXPECT_EQ(count("JOBFILE", "J5"), otherWorks ? 1 : 0);
        EXPECT_EQ(count("JCONTAINE", "J5"), otherWorks ? 1 : 0);
        const QStringList kept{kExitQuestion, "Job No : J5 is kept: another user has changed it since it was stored "
                                              "here, and leaving without saving no longer deletes it."};
        EXPECT_EQ(script.texts(), otherWorks ? kept : QStringList{kExitQuestion});
    }
}

TEST_P(EditorExit, AJobSavedOrTakenMeanwhileStays)
{
    // Saved by Update after the silent save.
    addJob();
    type("txtJobNo", "J6");
    box("txtDesc1")->setFocus();
    ASSERT_TRUE(editor()->storeBeforeAddingLine(true));
    press("butUpdate");
    script.answer(ui::Answer::Yes);
    press("butExit");
    EXPECT_EQ(count("JOBFILE", "J6"), 1);

    // Sent from elsewhere after the silent save.
    addJob();
    type("txtJobNo", "J8");
    box("txtDesc1")->setFocus();
    ASSERT_TRUE(editor()->storeBeforeAddingLine(true));
    jobs.execute("UPDATE C2DTLS SET SENDING = 1, SEND_COUNT = 1 WHERE JOB_NO = 'J8'");
    script.clear();
    script.answer(ui::Answer::Yes);
    press("butExit");
    EXPECT_FALSE(editor());
    EXPECT_EQ(count("JOBFILE", "J8"), 1);
}

TEST_P(EditorExit, ANewJobWithATakenOrUntouchedNumberAsksAboutTheNumber)
{
    darvolex::test::job("J1").write(jobs);
    const QStringList before = snapshot();
    for (const char* number : {"J1", ""}) {
        SCOPED_TRACE(number);
        addJob();
        if (*number) {
            type("txtJobNo", QLatin1String(number));
            box("txtDesc1")->setFocus();
        }
        script.clear();
        script.answer(ui::Answer::Yes);
        press("butExit");
        EXPECT_EQ(script.texts(), QStringList{kNumberQuestion});
        ASSERT_TRUE(editor());
        EXPECT_EQ(ui::backColour(box("txtJobNo")), ui::colour::Error);
        script.answer(ui::Answer::No);
        press("butExit");
        EXPECT_FALSE(editor());
    }
    EXPECT_EQ(snapshot(), before);
}

// The close button of the window's title bar asks what Exit asks: a refusal keeps the window and what was typed.
TEST_P(EditorExit, ClosingTheWindowAsksAsExitDoes)
{
    darvolex::test::job("J1").write(jobs);
    editJob("J1");
    const QStringList before = snapshot();
    type("txtDesc1", "CHANGED");
    script.answer(ui::Answer::No);
    EXPECT_FALSE(editor()->close());
    ASSERT_TRUE(editor());
    EXPECT_EQ(box("txtDesc1")->text(), "CHANGED");
    script.answer(ui::Answer::Yes);
    EXPECT_TRUE(editor()->close());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(script.texts(), (QStringList{kExitQuestion, kExitQuestion}));
    EXPECT_FALSE(editor());
    EXPECT_EQ(snapshot(), before);

    viewJob("J1");
    script.clear();
    EXPECT_TRUE(editor()->close());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(script.texts(), QStringList{});
    EXPECT_FALSE(editor());
}

// Closed by its frame in the host, a window that stored its new job only silently discards it as Exit does.
TEST_P(EditorExit, ClosingTheFrameDiscardsASilentlyStoredJob)
{
    QMdiArea area;
    ui::setMdiArea(&area);
    area.show();
    addJob();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&area));
    box("txtJobNo")->setFocus();
    box("txtJobNo")->selectAll();
    QTest::keyClicks(box("txtJobNo"), "J5");
    box("txtDesc1")->setFocus();
    ASSERT_TRUE(editor()->storeBeforeAddingLine(true));
    auto* frame = qobject_cast<QMdiSubWindow*>(editor()->parentWidget());
    ASSERT_TRUE(frame);
    script.clear();
    script.answer(ui::Answer::No);
    EXPECT_FALSE(frame->close());
    EXPECT_TRUE(editor());
    EXPECT_EQ(count("JOBFILE", "J5"), 1);
    script.answer(ui::Answer::Yes);
    EXPECT_TRUE(frame->close());
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(script.texts(), (QStringList{kExitQuestion, kExitQuestion}));
    EXPECT_FALSE(editor());
    EXPECT_EQ(count("JOBFILE", "J5"), 0);
    ui::setMdiArea(nullptr);
}

} // namespace

DARVOLEX_ON_BOTH_ENGINES(EditorExit);

} // namespace darvolex::declaration::test
