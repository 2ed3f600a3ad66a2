#include "platform/ui/wait_window.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

using namespace darvolex::ui;

// What the clerk waits for may name a folder deep in a share, longer than the screen is wide: the window shows all of
// it, on the screen. A line that the screen has room for stays whole.
TEST(WaitWindow, ShowsItsTextWholeOnTheScreenAndBreaksOnlyWhatIsTooWide)
{
    const QString deep = "/srv/office share of the Port Klang branch/customs transmission/gateway installation for the "
                         "K2 export declarations of all clerks/version 2026 with the network connection/NORVANT/";
    struct Case {
        const char* what;
        QString text;
        bool breaks;
    };
    for (const auto& [what, text, breaks] :
         {Case{"a deep folder", "Another send is using the gateway folder " + deep + ".\nWaiting for it to finish...",
               true},
          Case{"a short path", "Another send is using the EDI file /srv/outbox/NK2.FLT.\nWaiting for it to finish...",
               false},
          Case{"the gateway run", "Sending to the gateway...", false}}) {
        SCOPED_TRACE(what);
        WaitWindow window("Send", text);
        window.show();
        const auto* label = window.findChild<QLabel*>("lblWaiting");
        ASSERT_NE(label, nullptr);

        const QRect room(QPoint(), label->contentsRect().size());
        const QRect needed = label->fontMetrics().boundingRect(room, Qt::TextWordWrap, text);
        EXPECT_LE(needed.width(), room.width());
        EXPECT_LE(needed.height(), room.height());
        EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(window.geometry()))
            << window.width() << "x" << window.height();
        if (!breaks) {
            for (const QString& line : text.split(u'\n'))
                EXPECT_LE(label->fontMetrics().horizontalAdvance(line), room.width()) << line.toStdString();
        }
    }
}
