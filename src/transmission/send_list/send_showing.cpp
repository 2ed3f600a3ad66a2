/*
 * Connects the batch send to the user interface, supplying its waiting and message windows and
 * showing what is left to tell afterwards.
 */
#include "transmission/send_list/send_showing.h"

#include "platform/ui/messages.h"
#include "platform/ui/wait_window.h"

namespace darvolex::transmission {

SendWaits sendWindows()
{
    return {[](QProcess& process, const system::Waiting& waiting) {
                return ui::waitForProcess(process, waiting.title, waiting.text);
            },
            &ui::waitUntil, [](const ToldList& told) { ui::inform(told); }};
}

SendResult SendK2Declarations(SessionState& session, const std::vector<HandOverMark>& sendAgain)
{
    SendResult result = sendK2Batch(session, sendWindows(), sendAgain);
    // The first `shown` messages were already displayed during the send: with five told and two
    // shown, only the last three appear here.
    ui::inform(ToldList(result.told.begin() + static_cast<std::ptrdiff_t>(result.shown), result.told.end()));
    if (!result.doneLine.isEmpty())
        ui::tellDone(result.doneLine);
    return result;
}

} // namespace darvolex::transmission
