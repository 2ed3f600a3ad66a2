/*
 * Checks how the way an editor is opened decides what can be changed and saved. The entry points
 * addJob, editJob, viewJob, viewJobSeparately and mendJob are called with the session's K2Edit
 * right set where it matters, and the captions, the enabled controls and the session flags are
 * then compared. Tests that forbid writing take a snapshot() before the attempt and compare it
 * afterwards. An open editor is reused rather than replaced, so a test has to close it before
 * another opening can take effect.
 */
#include "editor_fixture.h"

#include "declaration/editor/editor_windows.h"
#include "platform/ui/colours.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/picture_button.h"
#include "platform/ui/window_host.h"
#include "shared/session_state.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTabWidget>

namespace darvolex::declaration::test {

namespace {

class EditorModes : public EditorTest
{
protected:
    // Only stores J1 and opens no window, so each test chooses its own entry point and can alter
    // the stored rows first.
    EditorModes() { darvolex::test::job("J1").exporter("L1", "LOCAL ONE").write(jobs); }
};

TEST_P(EditorModes, TheOpeningDecidesTheCaptionTheNumberBoxAndTheSaves)
{
    struct Case {
        const char* name;
        std::function<void()> open;
        bool editRight;
        const char* caption;
        // Kept apart because they differ: without K2Edit, editJob leaves the frames open for
        // typing although the number box and the saves are shut.
        bool numberOpen, savesOpen, boxesOpen;
    };
    const Case cases[] = {
        {"add", [] { addJob(); }, true, " <ADD>", true, true, true},
        {"edit", [] { editJob("J1"); }, true, " <EDIT>", false, true, true},
        {"edit without K2Edit", [] { editJob("J1"); }, false, " <VIEW>", false, false, true},
        {"view", [] { viewJob("J1"); }, true, " <VIEW>", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Has to be set before the opening, which reads the right to choose between <EDIT> and
        // <VIEW>.
        session().K2Edit = c.editRight;
        session().ViewOnlyMode = true; // left over from an earlier opening; the entry points decide alone
        c.open();
        ASSERT_TRUE(editor());
        EXPECT_EQ(control<QLabel>("lblMainMode")->text(), "     K2 - Data Entry" + QLatin1String(c.caption));
        EXPECT_EQ(box("txtJobNo")->isEnabled(), c.numberOpen);
        EXPECT_EQ(box("txtJobNo")->text(), QLatin1String(c.numberOpen ? "<Auto No>" : "J1"));
        EXPECT_EQ(control<ui::PictureButton>("butSave")->isEnabled(), c.savesOpen);
        EXPECT_EQ(control<ui::PictureButton>("butUpdate")->isEnabled(), c.savesOpen);
        for (const char* frame : {"Frame3", "Frame4", "Frame5", "cboTrptMode", "cboBillingFrequency", "dtExportDate"})
            EXPECT_EQ(control(QLatin1String(frame))->isEnabled(), c.boxesOpen) << frame;
        // A button that stores the job or a line is out of reach wherever nothing can be saved.
        for (const char* button :
             {"cmdbtnitem(0)", "cmdbtnitem(1)", "cmdbtndoc(0)", "comContainer(0)", "comContainer(2)", "ButSaveSCN"})
            EXPECT_EQ(control(QLatin1String(button))->isEnabled(), c.savesOpen) << button;
        // View-only follows the saves, not the boxes: the job opened without K2Edit counts as
        // view-only even with its frames enabled.
        EXPECT_EQ(editor()->isViewOnly(), !c.savesOpen);
        EXPECT_FALSE(session().ViewOnlyMode);
        EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join("|").toStdString();
        // Without this the next case would only bring the present window forward and be checked
        // against the wrong mode.
        closeEditor();
    }
}

// An open editor only comes forward: neither its job nor its mode changes.
TEST_P(EditorModes, AnOpenEditorOnlyComesForward)
{
    darvolex::test::job("J2").write(jobs);
    editJob("J1");
    EditorWindow* first = editor();
    // Leaves unsaved text in the window, so a replacement by any of the three calls below would
    // lose a clerk's work.
    type("txtTrader(1)", "TYPED");
    addJob();
    viewJob("J2");
    editJob("J2");
    EXPECT_EQ(editor(), first);
    EXPECT_EQ(control<QLabel>("lblMainMode")->text(), "     K2 - Data Entry <EDIT>");
    EXPECT_EQ(box("txtJobNo")->text(), "J1");
    EXPECT_EQ(editor()->storedJobNo(), "J1");
    EXPECT_FALSE(editor()->isViewOnly());
}

TEST_P(EditorModes, EachSeparateViewHasAWindowOfItsOwn)
{
    viewJobSeparately("J1");
    viewJobSeparately("J1");
    // Separate views are not the editor that editor() returns, so the loop below has to look for
    // them among the application's top-level windows.
    EXPECT_FALSE(editor());
    int windows = 0;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* separate = qobject_cast<EditorWindow*>(window)) {
            ++windows;
            EXPECT_TRUE(separate->isViewOnly());
            EXPECT_EQ(findControl(separate, "txtJobNo")->property("text").toString(), "J1");
            EXPECT_FALSE(findControl(separate, "Frame3")->isEnabled());
        }
    EXPECT_EQ(windows, 2);
}

TEST_P(EditorModes, AJobThatCannotBeShownLeavesNoWindow)
{
    // The header in JOBFILE stays, so the job is still found but is incomplete. The opening must
    // end in one message that names the job, with no half-filled window left behind.
    jobs.execute("DELETE FROM C2DTLS WHERE JOB_NO = 'J1'");
    editJob("J1");
    EXPECT_FALSE(editor());
    // Stops the test here on an empty list, since the next line reads its first entry.
    ASSERT_EQ(script.texts().size(), 1);
    EXPECT_TRUE(script.texts()[0].contains("J1"));

    script.clear();
    // A new job depends on this branch row, so even addJob, which loads no stored job, has to give
    // up with one message.
    master.execute("DELETE FROM SMKPARA WHERE BRANCH = 'KL'");
    addJob();
    EXPECT_FALSE(editor());
    EXPECT_EQ(script.texts().size(), 1);
}

// A number whose header is not a K2 declaration must not open as a blank job that a save would write over it.
TEST_P(EditorModes, AJobWithoutItsDeclarationHeaderDoesNotOpen)
{
    jobs.execute("UPDATE JOBFILE SET TRX_TYPE = '1' WHERE JOB_NO = 'J1'");
    const QStringList before = snapshot();
    for (const auto& open : {editJob, viewJob}) {
        script.clear();
        open("J1");
        EXPECT_FALSE(editor());
        EXPECT_EQ(script.texts(), QStringList{"Job J1 is not stored as a K2 declaration; it cannot be opened."});
    }
    // Compared after both attempts: a refused opening must not write either.
    EXPECT_EQ(snapshot(), before);
}

// No button and no line writes from a window without a way to save.
TEST_P(EditorModes, AViewWindowWritesNothingByAnyRoute)
{
    for (bool editRight : {false, true}) {
        session().K2Edit = editRight;
        // Covers both ways into a window that cannot save: editJob without the right in the first
        // round, viewJob with the right in the second.
        editRight ? viewJob("J1") : editJob("J1");
        const QStringList before = snapshot();
        type("txtTrader(1)", "CHANGED");
        // Called directly because the save buttons are disabled; the refusal has to sit in Save()
        // itself and not only in the buttons.
        editor()->Save(false);
        editor()->Save(true);
        EXPECT_FALSE(editor()->storeBeforeAddingLine(true));
        EXPECT_FALSE(editor()->storeBeforeAddingLine(false));
        // Queued before the press, because a question on leaving would be asked while press() is
        // still running. Even a Yes must not lead to a write.
        script.answer(ui::Answer::Yes);
        press("butExit");
        EXPECT_FALSE(editor());
        EXPECT_EQ(snapshot(), before);
    }
}

TEST_P(EditorModes, MendingAJobShowsTheFaultyBox)
{
    session().K2Edit = true;
    // The box name comes in capitals and still has to find txtWeight; the number is the index of
    // the page to show.
    mendJob("J1", 1, "TXTWEIGHT");
    ASSERT_TRUE(editor());
    EXPECT_EQ(editor()->tabs()->currentIndex(), 1);
    EXPECT_EQ(ui::backColour(box("txtWeight")), ui::colour::Error);
    EXPECT_TRUE(session().FromSendList);

    // A list is focused but not marked.
    mendJob("J1", 1, "cbocargotype");
    // The first call marked a text box with the error colour; for a list the same route must leave
    // the colour alone.
    EXPECT_NE(ui::backColour(control("cboCargoType")), ui::colour::Error);

    // Leaving that editor lets the job list follow the saves again.
    script.answer(ui::Answer::Yes);
    press("butExit");
    EXPECT_FALSE(session().FromSendList);

    // An editor open on another job is only brought forward.
    darvolex::test::job("J2").write(jobs);
    // J2 takes the place of the editor just closed. Mending J1 must then neither load J1 over the
    // unsaved text nor mark J2's weight box for a fault that belongs to J1.
    editJob("J2");
    type("txtTrader(1)", "UNSAVED");
    mendJob("J1", 1, "txtWeight");
    EXPECT_EQ(box("txtJobNo")->text(), "J2");
    EXPECT_EQ(box("txtTrader(1)")->text(), "UNSAVED");
    EXPECT_NE(ui::backColour(box("txtWeight")), ui::colour::Error);
}

} // namespace

DARVOLEX_ON_BOTH_ENGINES(EditorModes);

} // namespace darvolex::declaration::test
