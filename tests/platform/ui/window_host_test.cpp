#include "platform/ui/window_host.h"

#include "qt_printing.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVBoxLayout>

using namespace darvolex::ui;

namespace {

struct JobList : QWidget {
    static inline int built = 0;
    QLineEdit* search = new QLineEdit(this);
    JobList()
    {
        ++built;
        search->setObjectName("txtSearch");
        (new QVBoxLayout(this))->addWidget(search);
    }
};

struct PrintWindow : QWidget {
};

struct MdiFrame : testing::Test {
    QMdiArea area;
    void SetUp() override
    {
        area.resize(1000, 700);
        area.show();
        QApplication::setActiveWindow(&area);
        setMdiArea(&area);
        JobList::built = 0;
    }
    void TearDown() override
    {
        area.closeAllSubWindows();
        QApplication::processEvents();
        setMdiArea(nullptr);
    }
};

} // namespace

TEST_F(MdiFrame, DefaultInstanceOpensOnceAndLaterRequestsOnlyFocusIt)
{
    JobList& first = openDefault<JobList>();
    first.search->setText("J1");
    auto* other = new QLineEdit;
    showChild(other);
    other->setFocus();

    JobList& second = openDefault<JobList>();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(JobList::built, 1);
    EXPECT_EQ(first.search->text(), "J1");
    EXPECT_EQ(area.subWindowList().size(), 2);
    EXPECT_EQ(area.activeSubWindow()->widget(), &first);
    EXPECT_EQ(QApplication::focusWidget(), first.search);
    EXPECT_EQ(defaultInstance<JobList>(), &first);
    EXPECT_EQ(defaultInstance<PrintWindow>(), nullptr);
}

TEST_F(MdiFrame, ClosingTheWindowTakesItsFrameAndForgetsTheDefault)
{
    JobList& list = openDefault<JobList>();
    list.close();
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(area.subWindowList().isEmpty());
    EXPECT_EQ(defaultInstance<JobList>(), nullptr);

    openDefault<JobList>();
    EXPECT_EQ(JobList::built, 2);
}

TEST_F(MdiFrame, AWindowThatRefusesToCloseKeepsItsFrame)
{
    struct Editor : QWidget {
        void closeEvent(QCloseEvent* event) override { event->ignore(); } // the clerk answered No to "Exit?"
    };
    auto* editor = new Editor;
    showChild(editor);
    editor->close();
    QApplication::processEvents();
    ASSERT_EQ(area.subWindowList().size(), 1);
    EXPECT_TRUE(area.subWindowList().front()->isVisible());
    EXPECT_TRUE(editor->isVisible());

    area.subWindowList().front()->close(); // the frame's own close button asks the window too
    QApplication::processEvents();
    EXPECT_EQ(area.subWindowList().size(), 1);
}

TEST_F(MdiFrame, AWindowThatFailsToLoadLeavesNothingBehind)
{
    EXPECT_THROW(openDefault<PrintWindow>([]() -> PrintWindow* { throw std::runtime_error("no printer table"); }),
                 std::runtime_error);
    EXPECT_TRUE(area.subWindowList().isEmpty());
    EXPECT_EQ(defaultInstance<PrintWindow>(), nullptr);
}

TEST_F(MdiFrame, ChildFitsTheAreaAndIsModeless)
{
    auto* wide = new QWidget;
    wide->setMinimumSize(1600, 300);
    showChild(wide);
    QMdiSubWindow* frame = area.subWindowList().front();
    EXPECT_LE(frame->width(), area.viewport()->width());
    EXPECT_FALSE(wide->isModal());
    EXPECT_TRUE(frame->isVisible());
}

// A window closed while it is the active one hands the frame back to the window that was active when it opened
// (the report form for its viewer, the send list for the editor of a failed check), or when a command of another
// window last brought it forward (an editor already open that a failed send check shows), while that one is still
// open; the area's own choice, by opening order, would be the job list. A window that the clerk only clicks changes
// nothing of this.
TEST_F(MdiFrame, ClosingAWindowReturnsToTheWindowItWasOpenedFrom)
{
    struct Case {
        const char* what;
        bool closeByFrame;
        bool openerClosedFirst;
        bool otherActivated; // the clerk has gone on to another window before closing this one
        bool broughtForward; // from the third window, by a command of that window
    };
    const auto click = [this](QWidget* window) {
        area.setActiveSubWindow(qobject_cast<QMdiSubWindow*>(window->parentWidget()));
    };
    for (const Case& c : {
             Case{"its own close", false, false, false, false},
             Case{"the frame's close", true, false, false, false},
             Case{"the opener closed meanwhile", false, true, false, false},
             Case{"closed from behind another window", true, false, true, false},
             Case{"brought forward from another window", false, false, true, true},
             Case{"brought forward, that window closed meanwhile", false, true, true, true},
         }) {
        SCOPED_TRACE(c.what);
        auto* list = new QLineEdit;
        auto* opener = new QLineEdit;
        auto* third = new QLineEdit;
        for (QWidget* window : {static_cast<QWidget*>(list), static_cast<QWidget*>(opener)})
            showChild(window);
        click(opener);
        auto* opened = new QLineEdit;
        showChild(opened);
        click(opened);
        showChild(third);
        click(c.otherActivated ? third : opened);
        if (c.broughtForward)
            focusWindow(opened);
        QWidget* closedFirst = c.broughtForward ? third : opener;
        if (c.openerClosedFirst) {
            closedFirst->close();
            QApplication::processEvents();
            click(opened);
        }
        // The window that the opener was opened from stands in for an opener that has closed.
        QWidget* expected = c.broughtForward      ? (c.openerClosedFirst ? opener : third)
                            : c.openerClosedFirst ? list
                            : c.otherActivated    ? third
                                                  : opener;
        if (c.closeByFrame)
            qobject_cast<QMdiSubWindow*>(opened->parentWidget())->close();
        else
            opened->close();
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(area.activeSubWindow());
        EXPECT_EQ(area.activeSubWindow()->widget(), expected);
        area.closeAllSubWindows();
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
