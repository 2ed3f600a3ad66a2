#include "platform/ui/wait_window.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

using namespace darvolex::ui;

// What the clerk waits for may name a folder deep in a share, longer than the screen is wide: the window shows all of
// it, on the screen, whether the folder is named with slashes or backslashes, and even a name with no place to break
// in it. A line that the screen has room for stays whole.
TEST(WaitWindow, ShowsItsTextWholeOnTheScreenAndBreaksOnlyWhatIsTooWide)
{
    const QString deep = "/srv/office share of the Port Klang branch/customs transmission/gateway installation for the "
                         "K2 export declarations of all clerks/version 2026 with the network connection/NORVANT/";
    const QString share = R"(\\fileserver01.portklang.office.example\customs_transmission_share\)"
                          R"(gateway_installation_for_the_k2_export_declarations_of_all_clerks\)"
                          R"(version_2026_with_the_network_connection\NORVANT\)";
    const QString word = "/srv/" + QString("0123456789abcdef").repeated(16);
    struct Case {
        const char* what;
        QString text;
        bool breaks;
    };
    for (const auto& [what, text, breaks] :
         {Case{"a deep folder", "Another send is using the gateway folder " + deep + ".\nWaiting for it to finish...",
               true},
          Case{"a share named with backslashes and no spaces",
               "Another send is using the gateway folder " + share + ".\nWaiting for it to finish...", true},
          Case{"a folder name with no place to break", "Another send is using the gateway folder " + word + ".", true},
          Case{"a short path", "Another send is using the EDI file /srv/outbox/NK2.FLT.\nWaiting for it to finish...",
               false},
          Case{"the gateway run", "Sending to the gateway...", false}}) {
        SCOPED_TRACE(what);
        WaitWindow window("Send", text);
        window.show();
        const auto* label = window.findChild<QLabel*>("lblWaiting");
        ASSERT_NE(label, nullptr);

        const QRect room(QPoint(), label->contentsRect().size());
        const QRect needed = label->fontMetrics().boundingRect(room, Qt::TextWordWrap, label->text());
        EXPECT_LE(needed.width(), room.width());
        EXPECT_LE(needed.height(), room.height());
        EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(window.geometry()))
            << window.width() << "x" << window.height();
        // Where a line breaks, nothing but a zero-width space marks the place.
        EXPECT_EQ(QString(label->text()).remove(QChar(0x200B)), text);
        if (!breaks) {
            EXPECT_EQ(label->text(), text);
            for (const QString& line : text.split(u'\n'))
                EXPECT_LE(label->fontMetrics().horizontalAdvance(line), room.width()) << line.toStdString();
        }
    }
}
