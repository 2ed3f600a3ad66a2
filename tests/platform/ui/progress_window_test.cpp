#include "platform/ui/picture_button.h"
#include "platform/ui/progress_window.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QTimer>

using namespace darvolex::ui;
using namespace std::chrono_literals;

class ProgressWindowTest : public testing::Test
{
protected:
    ~ProgressWindowTest() override { ProgressWindow::setDelay(1s); }
};

// Work of a second or less shows nothing; longer work shows its count, and the window goes with the last step.
TEST_F(ProgressWindowTest, ShowsTheCountOnlyOnceTheDelayHasGoneBy)
{
    ProgressWindow::setDelay(1h);
    ProgressWindow unseen("Report", "jobs", 3);
    EXPECT_TRUE(unseen.step(1));
    EXPECT_FALSE(unseen.isVisible());

    ProgressWindow::setDelay(0ms);
    ProgressWindow window("Report", "jobs", 12000);
    EXPECT_TRUE(window.step(1200));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.findChild<QLabel*>("lblCount")->text(), "1,200 of 12,000 jobs done");
    EXPECT_TRUE(window.step(12000));
    EXPECT_FALSE(window.isVisible());
}

// The clerk's Cancel, or Escape, is taken while the work goes on; from then on every step says stop.
TEST_F(ProgressWindowTest, CancelOrEscapeStopsTheWork)
{
    ProgressWindow::setDelay(0ms);
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Escape" : "Cancel");
        ProgressWindow window("Report", "jobs", 3);
        QTimer::singleShot(0, &window, [&window, escape] {
            if (escape)
                QTest::keyClick(&window, Qt::Key_Escape);
            else
                window.findChild<PictureButton*>("butCancel")->click();
        });
        EXPECT_FALSE(window.step(1));
        EXPECT_TRUE(window.cancelled());
        EXPECT_FALSE(window.step(2));
        EXPECT_FALSE(window.isVisible());
    }
}
