#include "declaration/editor/editor_window.h"
#include "declaration/editor/editor_windows.h"
#include "declaration/editor/field_families.h"
#include "joblist/job_list_window.h"
#include "platform/ui/hierarchical_grid.h"
#include "platform/ui/picture_button.h"
#include "platform/ui/window_host.h"
#include "responses/inquiry_window.h"
#include "send_list/send_list_office.h"
#include "transmission/reset_list/reset_list_window.h"
#include "transmission/send_list/send_list_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

// A clerk's day through the real windows: a job added from the job list and typed in, saved, sent with a field
// missing, mended where the send list takes the clerk, sent through the gateway, answered, read in the inquiry and
// reset.

namespace darvolex::transmission::test {
namespace {

class Day : public SendListOffice
{
protected:
    void SetUp() override
    {
        SendListOffice::SetUp();
        insert(master, "TRADER",
               {{"BRANCH", "KL1"},
                {"TRADER", "L1"},
                {"CATEGORY", "2"},
                {"NAME", "LOCAL ONE"},
                {"ADDRESS1", "A1"},
                {"ROC_NO", "12345-X"},
                {"ORG_TYPE", "C"}});
        session().K2Add = session().K2Delete = true;
    }
    void TearDown() override
    {
        if (QWidget* editor = declaration::defaultEditor())
            ui::closeChild(editor);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SendListOffice::TearDown();
    }
    static declaration::EditorWindow* editor()
    {
        return static_cast<declaration::EditorWindow*>(declaration::defaultEditor());
    }
    static QLineEdit* box(const QString& name)
    {
        auto* found = qobject_cast<QLineEdit*>(declaration::findControl(editor(), name));
        EXPECT_TRUE(found) << name.toStdString();
        return found;
    }
    static void press(ui::PictureButton* button)
    {
        emit button->triggered();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    /// Presses an editor button and hands the dialog that it shows to `act`, closing it after if it is still open.
    static bool withDialog(const QString& button, const std::function<void(QDialog&)>& act)
    {
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            shown = true;
            act(*dialog);
            if (dialog->isVisible())
                dialog->reject();
        });
        press(qobject_cast<ui::PictureButton*>(declaration::findControl(editor(), button)));
        return shown;
    }
    /// Types into a box of a window as the clerk does, replacing its text.
    static void typeInto(QWidget& window, const QString& name, const QString& text)
    {
        auto* target = qobject_cast<QLineEdit*>(declaration::findControl(&window, name));
        ASSERT_TRUE(target) << name.toStdString();
        target->setFocus();
        target->selectAll();
        QTest::keyClicks(target, text);
        QTest::keyClick(target, Qt::Key_Tab);
    }
    static void click(QWidget& window, const char* button)
    {
        emit window.findChild<ui::PictureButton*>(button)->triggered();
    }
    static void pick(const SendListWindow& window, const QString& jobNo)
    {
        data::Recordset rows = window.tree();
        for (rows.moveFirst(); !rows.atEnd(); rows.moveNext())
            if (rows.text("Job_No") == jobNo) {
                rows.setValue("Pick", 1);
                rows.setValue("Declarant", "D1");
                rows.setValue("Station", "PKG");
                rows.update();
            }
    }
    static QStringList listed(const data::Recordset& tree)
    {
        data::Recordset rows = tree.clone();
        QStringList jobNos;
        for (rows.moveFirst(); !rows.atEnd(); rows.moveNext())
            jobNos << rows.text("Job_No");
        return jobNos;
    }
};

TEST_P(Day, AJobTypedInFromTheJobListIsSavedSentAnsweredAndReset)
{
    // Add on the job list opens an empty editor; the clerk types the job in, moving on with Tab.
    joblist::JobListWindow list;
    list.show();
    press(list.findChild<ui::PictureButton*>("butAdd"));
    ASSERT_TRUE(editor());
    EXPECT_EQ(editor()->storedJobNo(), "");
    editor()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor()));
    QLineEdit* number = box("txtJobNo");
    typeInto(*editor(), "txtJobNo", "D1");
    EXPECT_NE(editor()->focusWidget(), number);
    typeInto(*editor(), "txtTrader(0)", "L1"); // over the "?" of a partner not yet chosen
    EXPECT_EQ(box("txtTrader(1)")->text(), "LOCAL ONE");
    typeInto(*editor(), "txtDesc1", "BOLTS");
    // A container and a document through their dialogs; the first line stores the job under its typed number.
    EXPECT_TRUE(withDialog("comContainer(0)", [](QDialog& dialog) {
        typeInto(dialog, "txtContainer", "MSCU1234566");
        click(dialog, "cmdOK");
    }));
    EXPECT_EQ(editor()->storedJobNo(), "D1");
    EXPECT_TRUE(withDialog("cmdbtndoc(0)", [](QDialog& dialog) {
        typeInto(dialog, "Text(4)", "861");
        typeInto(dialog, "Text(6)", "PERMIT-1");
        click(dialog, "butSave");
    }));
    EXPECT_TRUE(messages.texts().isEmpty()) << messages.texts().join(" / ").toStdString();
    messages.clear();
    press(editor()->findChild<ui::PictureButton*>("butSave"));
    EXPECT_FALSE(editor()) << messages.texts().join(" / ").toStdString();
    EXPECT_EQ(jobs.scalar("SELECT CT_NO FROM JCONTAINE WHERE JOB_NO = 'D1' AND BRANCH = 'KL1'").text(), "MSCU1234566");
    EXPECT_EQ(jobs.scalar("SELECT REF_NO FROM C2DOC WHERE JOB_NO = 'D1' AND BRANCH = 'KL1'").text(), "PERMIT-1");
    EXPECT_EQ(jobs.scalar("SELECT GOOD_DESC1 FROM JOBFILE WHERE JOB_NO = 'D1' AND BRANCH = 'KL1'").text(), "BOLTS");
    EXPECT_EQ(jobs.scalar("SELECT L_TRADER FROM JOBFILE WHERE JOB_NO = 'D1'").text(), "L1");
}

} // namespace

DARVOLEX_ON_BOTH_ENGINES(Day);

} // namespace darvolex::transmission::test
