/*
 * Exercises the message boxes, the save-path prompt and the exception guard, either with a Script
 * alive in the scope or against a real dialog. A Script answers each request from its queues and
 * records it, so nothing blocks. Without one the call blocks in a modal dialog, and a zero-delay
 * timer queued beforehand reads and closes that dialog from inside its event loop. The folder of
 * the last save outlives every Script, so the steps of the save folder test build on each other.
 */
#include "platform/ui/busy_pointer.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"
#include "platform/values/error.h"

#include "qt_printing.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

using namespace darvolex;
using namespace darvolex::ui;

TEST(Messages, ScriptRecordsAndAnswersInOrderThenFallsBackToTheDefault)
{
    Script script;
    script.answer(Answer::No);
    EXPECT_FALSE(confirm("Delete this job?", "Delete"));
    EXPECT_TRUE(confirm("Delete that job?", "Delete")); // answers used up: the default, Yes
    // With the queue empty, the call's own default decides: No makes confirm return false here,
    // and the Retry/Cancel box below falls back to Retry.
    EXPECT_FALSE(confirm("Save?", "Save", Icon::Question, Answer::No));
    EXPECT_EQ(show({"Retry?", "Gateway", Icon::Exclamation, Buttons::RetryCancel}), Answer::Retry);

    ASSERT_EQ(script.shown().size(), 4U);
    EXPECT_EQ(script.shown()[0].title, "Delete");
    EXPECT_EQ(script.shown()[0].buttons, Buttons::YesNo);
    EXPECT_EQ(script.shown()[3].icon, Icon::Exclamation);
    EXPECT_EQ(script.texts(), QStringList({"Delete this job?", "Delete that job?", "Save?", "Retry?"}));
}

TEST(Messages, InnerScriptHidesTheOuterOneUntilItEnds)
{
    Script outer;
    {
        // The inner script answers only until the closing brace destroys it; its message is not
        // passed on, so the outer one records just "outer".
        Script inner;
        inform("inner", "Message");
        EXPECT_EQ(inner.shown().size(), 1U);
    }
    inform("outer", "Message");
    EXPECT_EQ(outer.texts(), QStringList{"outer"});
}

TEST(Messages, SavePathsAnswerInOrderAndThenCancel)
{
    Script script;
    script.savePath("/tmp/a.xls");
    EXPECT_EQ(saveFileName("Save As", "items.xls", "Excel Files (*.xls)"), "/tmp/a.xls");
    // The single queued path is used up, and the empty string is how a caller recognises a
    // cancelled save.
    EXPECT_TRUE(saveFileName("Save As", "items.xls", "Excel Files (*.xls)").isEmpty());
}

// Every save dialog, whichever window opens it, starts in the folder chosen last; a folder that is not there leaves
// the one before. A real dialog opens where the script records it.
TEST(Messages, EverySaveDialogStartsInTheFolderChosenLast)
{
    const QTemporaryDir folder;
    const QString sheets = folder.filePath("sheets");
    ASSERT_TRUE(QDir().mkpath(sheets));
    {
        Script script;
        script.savePath(sheets + "/goods");
        script.savePath(folder.filePath("gone/Daily.pdf"));
        saveFileName("Save As", {}, "Excel Files (*.xls)");
        saveFileName("Save the report as PDF", "Daily.pdf", "PDF Files (*.pdf)");
        saveFileName("Export Excel: J1", {}, "Excel Files (*.xls)");
        // The first start depends on the folder used before this test, so mid(1) drops it. The
        // second is the folder of "goods" plus the proposed name. The third is still that folder,
        // because "gone" was never created, and without a proposed name it is the bare folder.
        EXPECT_EQ(script.saveStarts().mid(1), QStringList({sheets + "/Daily.pdf", sheets}));
    }
    QString opened;
    // Has to be queued before saveFileName, which does not return until the dialog closes;
    // reject() then makes it return an empty string.
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            opened = dialog->directory().path() + "/" + dialog->selectedFiles().value(0).section('/', -1);
            dialog->reject();
        }
    });
    EXPECT_EQ(saveFileName("Save the report as PDF", "Jobs.pdf", "PDF Files (*.pdf)"), "");
    EXPECT_EQ(opened, sheets + "/Jobs.pdf");

    // The folder saved in last was removed since: the next dialog opens in the documents (or home) folder again.
    ASSERT_TRUE(QDir(sheets).removeRecursively());
    // Created only now, since a script alive earlier would have kept the real dialog from opening.
    // It has no path queued, so the save is cancelled, yet the start is still recorded.
    Script script;
    saveFileName("Save the report as PDF", "Jobs.pdf", "PDF Files (*.pdf)");
    ASSERT_EQ(script.saveStarts().size(), 1);
    const QFileInfo start(script.saveStarts().first());
    EXPECT_EQ(start.fileName(), "Jobs.pdf");
    EXPECT_TRUE(start.absoluteDir().exists()) << start.filePath().toStdString();
}

TEST(Messages, WithoutScriptTheClerkSeesARealBoxWithTheGivenButtons)
{
    QString seenTitle;
    QStringList seenButtons;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        // Title and button texts are copied while the box is open, because the checks run after
        // show() has returned.
        seenTitle = box->windowTitle();
        for (QAbstractButton* button : box->buttons())
            seenButtons << button->text();
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(show({"Exit Data Entry?", "Exit Data Entry", Icon::Question, Buttons::YesNoCancel}), Answer::No);
    EXPECT_EQ(seenTitle, "Exit Data Entry");
    EXPECT_EQ(seenButtons.size(), 3);
}

TEST(Messages, ATextThatLooksLikeMarkupIsShownAsTyped)
{
    // A job number or a user id is typed by someone; as markup it would show another job and lose the lines.
    const QString text = "<B>J1</B> by <I>CLK</I>.\n\nSend it again?";
    int lines = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        const auto* label = box->findChild<QLabel*>("qt_msgbox_label");
        ASSERT_NE(label, nullptr);
        // Plain text keeps both line breaks, giving a text line, an empty line and the question,
        // so 3. Rich text would fold the breaks into spaces and be lower. The integer division
        // drops a remainder smaller than one line.
        lines = label->sizeHint().height() / label->fontMetrics().lineSpacing();
        box->button(QMessageBox::No)->click();
    });
    EXPECT_FALSE(confirm(text, "Send"));
    EXPECT_EQ(lines, 3) << "the text was read as markup";
}

TEST(Guard, ReportsEachKindOfFailureAndCarriesOn)
{
    Script script;
    EXPECT_TRUE(guarded([] {}));
    EXPECT_FALSE(guarded([] { throw Error("Table JOBFILE is locked", "Data"); }));
    EXPECT_FALSE(guarded([] { throw std::runtime_error("bad_alloc"); }));
    EXPECT_FALSE(guarded([] { throw 42; }));
    // Four calls give three records, as the one that succeeds reports nothing. Even a thrown int,
    // which carries no text, must yield a non-empty message.
    ASSERT_EQ(script.shown().size(), 3U);
    EXPECT_EQ(script.shown()[0].text, "Table JOBFILE is locked");
    EXPECT_EQ(script.shown()[0].title, "Data");
    EXPECT_EQ(script.shown()[0].icon, Icon::Critical);
    EXPECT_EQ(script.shown()[1].text, "bad_alloc");
    EXPECT_FALSE(script.shown()[2].text.isEmpty());
}

TEST(Guard, ConnectedHandlerThatThrowsLeavesTheButtonWorking)
{
    Script script;
    QPushButton button;
    int calls = 0;
    connectGuarded(&button, &QPushButton::clicked, &button, [&] {
        // The count goes up before the throw, so 2 at the end proves that the handler ran again
        // after its failure, while the single recorded text proves that the second run was quiet.
        if (++calls == 1)
            throw Error("first click fails");
    });
    button.click();
    button.click();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(script.texts(), QStringList{"first click fails"});
}

TEST(Guard, ClearsTheBusyPointerOfTheFailedTask)
{
    Script script;
    // Nothing in the task takes this cursor off again, so a null override cursor afterwards means
    // that guarded() removed it.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    guarded([] { throw Error("gateway did not answer"); });
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(Guard, ABusyPointerThatOutlivesTheReportLeavesNothingBehind)
{
    Script script;
    guarded([] {
        // Unlike the cursor above, this one has an owner, which is destroyed as the exception
        // leaves the lambda. Qt keeps override cursors on a stack, and it must end up empty here
        // too.
        const BusyPointer busy;
        EXPECT_NE(QApplication::overrideCursor(), nullptr);
        throw Error("the list could not be read");
    });
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
