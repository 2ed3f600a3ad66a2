// The Shipment page inside the editor: each mode's frames, filled by the clerk, saved with Update and reopened from
// the job list, show what was entered; a viewed job's sea frame stays locked.
#include "declaration/editor/editor_windows.h"
#include "declaration/editor/transport_frame.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/messages.h"
#include "platform/ui/picture_button.h"
#include "platform/ui/window_host.h"
#include "shared/session_state.h"
#include "support/clerk_session.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace darvolex::declaration::test {
namespace {

// Runs each test against an office of its own on the engine given as parameter. The editor is a
// window shared by the whole application and no member here, so the fixture has to close it
// itself.
class ShipmentInEditor : public darvolex::test::OnBothEngines
{
protected:
    // Seeds what a save and the lookups need: the branch's parameters, a local trader for
    // txtTrader(0) and the station named in the parameters. The rights to add and edit are granted
    // before any test opens a job.
    ShipmentInEditor()
    {
        master.execute("INSERT INTO SMKPARA (BRANCH, SYS_ID, NEXT_JOB_NO, STATION, PORT_SEA, PORT_AIR, BILLING, "
                       "ISOPORT) VALUES ('KL', 'CD2', 7, 'KLS', 'MYPKG', 'MYKUL', 1, 0)");
        master.execute("INSERT INTO TRADER (BRANCH, TRADER, CATEGORY, NAME) VALUES ('KL', 'L1', '2', 'LOCAL ONE')");
        master.execute("INSERT INTO STATION (CODE, DESC1) VALUES ('KLS', 'Kuala Lumpur Station')");
        session().K2Add = session().K2Edit = true;
    }
    // Runs before the members are destroyed, so the editor is gone before the office and the
    // clerk's session it works with.
    ~ShipmentInEditor() override { close(); }

    QWidget* editor() const { return defaultEditor(); }
    // Gives null for an unknown name and must not be called without an open editor, which is why
    // the tests assert editor() first.
    QWidget* control(const QString& name) const { return editor()->findChild<QWidget*>(name); }
    void close() const
    {
        if (editor())
            ui::closeChild(editor());
        // Carries out pending deferred deletions at once, as the test does not return to an event
        // loop between closing one editor and opening the next.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Every box of the frames shown: its name and the value typed into it.
    QStringList fillShownFrames(const QString& letter) const
    {
        QStringList entered;
        // One counter serves all boxes, so no two get the same value: in sea mode the third box
        // filled gets S3, or 4 April 2026 if it is a date.
        int next = 0;
        for (const TransportFrameTable& table : transportFrames()) {
            auto* frame = editor()->findChild<TransportFrame*>(table.frame);
            if (frame->isHidden()) // the page itself lies behind the first tab
                continue;
            for (QWidget* box : frame->findChildren<QWidget*>()) {
                const QString name = box->objectName();
                if (auto* date = qobject_cast<ui::DatePicker*>(box)) {
                    date->setDate(QDate(2026, 4, 1).addDays(++next));
                    entered << name + "=" + date->date().toString(Qt::ISODate);
                } else if ((name.startsWith("txt") && name != "txtVesselIDDesc") || name.startsWith("M")) {
                    TransportFrame::setTextOf(box, letter + QString::number(++next));
                    // Records what the box holds after the entry instead of what was sent to it,
                    // so a box that alters its text does not fail the comparison later.
                    entered << name + "=" + TransportFrame::textOf(box);
                }
            }
        }
        return entered;
    }
    // Reads the boxes again in the order of entered and builds the same name=value pairs, so the
    // two lists can be compared directly and a mismatch names its box.
    QStringList shownValues(const QStringList& entered) const
    {
        QStringList shown;
        for (const QString& pair : entered) {
            const QString name = pair.section('=', 0, 0);
            QWidget* box = control(name);
            const auto* date = qobject_cast<ui::DatePicker*>(box);
            shown << name + "=" + (date ? date->date().toString(Qt::ISODate) : TransportFrame::textOf(box));
        }
        return shown;
    }

    // The session and the connection below are made from the office, so it must stay declared
    // before them.
    darvolex::test::Office office{GetParam()};
    darvolex::test::ClerkSession clerk{office};
    data::Connection master = office.masterConnection();
    ui::Script script;
};

TEST_P(ShipmentInEditor, EveryModeComesBackAsEntered)
{
    // The position of a letter is also the index chosen in cboTrptMode, so this order must match
    // the entries of that box.
    const QStringList letters{"S", "R", "L", "A", "M"};
    for (int mode = 0; mode < letters.size(); ++mode) {
        const QString letter = letters[mode];
        SCOPED_TRACE(letter.toStdString());
        addJob();
        ASSERT_TRUE(editor());
        // The job number carries the letter because all five jobs are stored in the same database.
        qobject_cast<QLineEdit*>(control("txtJobNo"))->setText("J" + letter);
        qobject_cast<QLineEdit*>(control("txtTrader(0)"))->setText("L1");
        // The mode is chosen before anything is filled in, since it decides which frames are
        // shown.
        qobject_cast<QComboBox*>(control("cboTrptMode"))->setCurrentIndex(mode);
        const QStringList entered = fillShownFrames(letter);
        // Without this check two empty lists would compare equal below and the test would pass
        // having entered nothing.
        EXPECT_GE(entered.size(), 5);
        qobject_cast<QComboBox*>(control("cboShipment"))->setCurrentIndex(1);
        // Drops earlier messages so that the confirmation found below belongs to this save.
        script.clear();
        emit qobject_cast<ui::PictureButton*>(control("butUpdate"))->triggered();
        ASSERT_TRUE(script.texts().contains("Record Updated...")) << script.texts().join("|").toStdString();
        // Closing first makes the reopened editor show what was stored, not what was left in its
        // boxes.
        close();

        editJob("J" + letter);
        ASSERT_TRUE(editor());
        EXPECT_EQ(shownValues(entered), entered);
        EXPECT_EQ(qobject_cast<QComboBox*>(control("cboShipment"))->currentText(), "P-Partial");
        close();
    }
}

TEST_P(ShipmentInEditor, AViewedSeaJobKeepsItsShipCallNumberButtonLocked)
{
    addJob();
    qobject_cast<QLineEdit*>(control("txtJobNo"))->setText("JV");
    qobject_cast<QLineEdit*>(control("txtTrader(0)"))->setText("L1");
    emit qobject_cast<ui::PictureButton*>(control("butUpdate"))->triggered();
    close();

    viewJob("JV");
    ASSERT_TRUE(editor());
    // The frame must be shown and yet disabled: a hidden frame would not prove the lock.
    EXPECT_FALSE(control("Frame1(0)")->isHidden());
    EXPECT_FALSE(control("Frame1(0)")->isEnabled());
    EXPECT_FALSE(control("ButSaveSCN")->isEnabled());
}

DARVOLEX_ON_BOTH_ENGINES(ShipmentInEditor);

} // namespace
} // namespace darvolex::declaration::test
