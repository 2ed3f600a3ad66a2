#include "office_frame.h"

#include "darvolex/darvolex.h"
#include "platform/ui/messages.h"
#include "platform/ui/picture_button.h"
#include "platform/values/clock.h"
#include "sample/sample_office.h"
#include "shared/session_state.h"
#include "support/mnemonics.h"
#include "support/office.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace darvolex {
namespace {

/// The named control that a focused widget belongs to: a date picker for its date field, a grid for its view, a
/// tab control for its tab bar.
QString controlOf(const QWidget* widget)
{
    while (widget && (widget->objectName().isEmpty() || widget->objectName().startsWith("qt_")))
        widget = widget->parentWidget();
    return widget ? widget->objectName() : QString();
}

class WindowKeys : public testing::Test
{
protected:
    WindowKeys()
    {
        Clock::setSource([] { return QDateTime(QDate(2026, 12, 28), QTime(9, 30)); });
        office::writeSampleOffice(jobs, master);
        component.attachFrame(frame.area());
        component.setConnection(office.job());
        component.setConnection2(office.master());
        component.setBranch(office::kHeadOffice);
        session().User = session().UserName = "CLERK";
        session().K2Add = session().K2Edit = session().K2Delete = session().K2Print = true;
        frame.resize(1366, 768);
        frame.show();
    }
    ~WindowKeys() override
    {
        frame.area()->closeAllSubWindows();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        session() = SessionState{};
        Clock::setSource({});
    }

    /// The window that LoadForm opened for `name`, active and with the keyboard on its first control.
    QWidget* open(const char* name)
    {
        EXPECT_TRUE(component.LoadForm(name)) << component.lastError().toStdString();
        QWidget* window = frame.area()->activeSubWindow()->widget();
        QApplication::setActiveWindow(&frame);
        QApplication::processEvents();
        return window;
    }

    /// The controls that Tab visits from the one that has the keyboard, until it comes back to it; each once,
    /// however many stops it makes inside (the day, month and year of a date).
    static QStringList tabRound()
    {
        QStringList visited{controlOf(QApplication::focusWidget())};
        for (int press = 0; press < 100; ++press) {
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QApplication::sendEvent(QApplication::focusWidget(), &tab);
            const QString now = controlOf(QApplication::focusWidget());
            if (now == visited.front() && visited.size() > 1)
                return visited;
            if (now != visited.back())
                visited << now;
        }
        return visited << "(no way back)";
    }

    test::Office office{test::Engine::Sqlite};
    data::Connection jobs = office.jobConnection();
    data::Connection master = office.masterConnection();
    cDarvolex component;
    office::OfficeFrame frame{component, "Darvolex office", "Branch KL"};
    ui::Script script;
};

/// The buttons of `window` that Alt+X presses.
QStringList closedByAltX(const QWidget& window)
{
    QStringList holders;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        if (button->shortcut() == QKeySequence("Alt+X"))
            holders << button->objectName();
    return holders;
}

// Tab follows what the clerk reads: the range at the top, the search, the list, then the buttons from left to
// right; no two controls of a window answer the same Alt letter, and Alt+X closes every one of them.
TEST_F(WindowKeys, TabFollowsReadingOrderAndNoAltLetterIsHeldTwice)
{
    struct Case {
        const char* window;
        QStringList round;
    };
    const QStringList range{"DTPStartDate", "DTPEndDate"};
    const std::vector<Case> cases{
        {"K2DataEntry",
         range
             + QStringList{"cboType", "butSearch", "SSTab1", "ctList1", "txtSearch", "cboSearch", "cmdSearch", "butAdd",
                           "butEdit", "butDelete", "butDuplicate", "butExcel", "butExit"}},
        {"SendK2",
         range
             + QStringList{"CboUser", "butSearch", "chkShowAll", "chkExpandAllRows", "chkSelectAll", "txtSearch",
                           "cmdSearch", "SSUltraGrid1", "butView", "butSend", "butClear", "butExit"}},
        {"Reset2", range
                       + QStringList{"butSearch", "chkShowAll", "chkExpandAllRows", "chkSelectAll", "txtSearch",
                                     "cmdSearch", "SSUltraGrid1", "butView", "butReset", "butClear", "butExit"}},
        {"StatusK2", range
                         + QStringList{"cboType", "butSearch", "chkShowAll", "txtSearch", "cmdSearch", "SSUltraGrid1",
                                       "butView", "butExit"}},
        {"K2Report2", range
                          + QStringList{"CboUser", "butSearch", "chkShowAll", "chkSelectAll", "txtSearch", "cmdSearch",
                                        "SSTab1", "SSUltraGrid1", "butPreview", "butPrint", "butClear", "MnlFormOpt",
                                        "chkA4", "butExcel", "butExit"}},
    };
    for (const Case& item : cases) {
        SCOPED_TRACE(item.window);
        QWidget* window = open(item.window);
        EXPECT_EQ(tabRound().join(' ').toStdString(), item.round.join(' ').toStdString());
        EXPECT_EQ(test::mnemonicClashes(*window), QStringList());
        EXPECT_EQ(closedByAltX(*window), QStringList{"butExit"});
    }
    EXPECT_TRUE(script.texts().isEmpty()) << script.texts().join(" | ").toStdString();
}

// The inquiry's buttons show their pictures alone; the tip names each, and its Alt letter still presses it.
TEST_F(WindowKeys, TheInquiryButtonsShowPicturesAndKeepTheirAltLetters)
{
    QWidget* window = open("StatusK2");
    struct Case {
        const char* button;
        const char* tip;
        const char* keys;
    };
    for (const Case& item :
         {Case{"butSearch", "Refresh", "Alt+R"}, Case{"butView", "View", "Alt+V"}, Case{"butExit", "Exit", "Alt+X"}}) {
        SCOPED_TRACE(item.button);
        auto* button = window->findChild<ui::PictureButton*>(item.button);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), "");
        EXPECT_FALSE(button->icon().isNull());
        EXPECT_EQ(button->toolTip(), item.tip);
        EXPECT_EQ(button->shortcut(), QKeySequence(item.keys));
    }
}

} // namespace
} // namespace darvolex
