// A clerk's send in a process of its own: opens the office's databases as the office program does, picks the jobs
// named and sends them as the send list does, with the gateway settings of the branch. Prints "SENDING" before the
// batch starts, then each message it would have shown ("MESSAGE <text>") and "SENT" or "NOT SENT"; meanwhile
// "WAITING <text>" whenever a waiting window comes up or its text changes, for a test to see what it waits for. The
// send list's question about a hand-over that a job carries is answered No, or Yes with --send-again; a job whose
// hand-over is running is not sent, as in the send list.
//
//     send_worker --jobs <address> --master <address> --branch KL1 --user CLERK --send-folder <folder>
//                 --job J1 [--job J2 ...] --declarant D1 --station PKG [--send-again]

#include "office_database.h"

#include "platform/system/component_folder.h"
#include "platform/ui/messages.h"
#include "platform/ui/wait_window.h"
#include "platform/values/error.h"
#include "shared/session_state.h"
#include "transmission/send_list/send_picking.h"
#include "transmission/send_list/send_showing.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLabel>
#include <QTimer>

#include <cstdio>

namespace {

void report(const QString& line)
{
    std::fprintf(stdout, "%s\n", qPrintable(QString(line).replace(u'\n', u' ')));
    std::fflush(stdout);
}

// Reports the text of each waiting window that comes up, and each change of it, as "WAITING <text>".
void reportWaits(QTimer& watch)
{
    QObject::connect(&watch, &QTimer::timeout, [&watch, shown = QString()]() mutable {
        auto* window = qobject_cast<darvolex::ui::WaitWindow*>(QApplication::activeModalWidget());
        const auto* label = window ? window->findChild<QLabel*>("lblWaiting") : nullptr;
        const QString text = label ? label->text() : QString();
        if (!text.isEmpty() && text != shown)
            report("WAITING " + text);
        shown = text;
    });
    watch.start(20);
}

} // namespace

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QCommandLineParser parser;
    for (const char* name : {"jobs", "master", "branch", "user", "send-folder", "job", "declarant", "station"})
        parser.addOption({name, name, "value"});
    parser.addOption({"send-again", "send again the jobs' earlier hand-overs"});
    parser.process(application);
    darvolex::ui::Script messages;
    try {
        darvolex::SessionState& state = darvolex::session();
        state.Connection =
            darvolex::office::openDatabase(parser.value("jobs"), "jobs", {.part = darvolex::db::Part::Job});
        state.Connection2 =
            darvolex::office::openDatabase(parser.value("master"), "master", {.part = darvolex::db::Part::Master});
        state.Branch = parser.value("branch");
        state.User = parser.value("user");
        state.SystemId = "CD2";
        state.SMKSend = parser.value("send-folder");
        darvolex::system::setComponentFolder(state.SMKSend);
        state.PickedJobs = parser.values("job");
        state.PickedDeclarants = state.PickedStations = {QString()};
        for (qsizetype i = 0; i < state.PickedJobs.size(); ++i) {
            state.PickedDeclarants << parser.value("declarant");
            state.PickedStations << parser.value("station");
        }
        for (qsizetype i = 0; parser.isSet("send-again") && i < state.PickedJobs.size(); ++i)
            messages.answer(darvolex::ui::Answer::Yes);
        const auto sendAgain = darvolex::transmission::confirmMarkedJobs(state);
        report("SENDING");
        QTimer waitWatch;
        reportWaits(waitWatch);
        const darvolex::transmission::SendResult result =
            sendAgain ? darvolex::transmission::SendK2Declarations(state, *sendAgain)
                      : darvolex::transmission::SendResult{};
        for (const QString& text : messages.texts())
            report("MESSAGE " + text);
        report(result ? "SENT" : "NOT SENT");
    } catch (const std::exception& error) {
        report(QString("FAILED ") + QString::fromUtf8(error.what()));
        return 1;
    }
    return 0;
}
