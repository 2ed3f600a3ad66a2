#include "transmission/send_list/send_showing.h"

#include "platform/ui/messages.h"
#include "platform/ui/wait_window.h"

namespace darvolex::transmission {

SendWaits sendWindows()
{
    return {[](QProcess& process, const system::Waiting& waiting) {
                return ui::waitForProcess(process, waiting.title, waiting.text);
            },
            &ui::waitUntil};
}

SendResult SendK2Declarations(SessionState& session, const std::vector<HandOverMark>& sendAgain)
{
    SendResult result = sendK2Batch(session, sendWindows(), sendAgain);
    ui::inform(result.told);
    if (!result.doneLine.isEmpty())
        ui::tellDone(result.doneLine);
    return result;
}

} // namespace darvolex::transmission
