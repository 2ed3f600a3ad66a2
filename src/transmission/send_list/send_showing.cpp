#include "transmission/send_list/send_showing.h"

#include "platform/ui/messages.h"
#include "platform/ui/wait_window.h"

namespace darvolex::transmission {

SendResult SendK2Declarations(SessionState& session, const std::vector<HandOverMark>& sendAgain)
{
    const auto wait = [](QProcess& process, const system::Waiting& waiting) {
        return ui::waitForProcess(process, waiting.title, waiting.text);
    };
    SendResult result = sendK2Batch(session, wait, sendAgain);
    ui::inform(result.told);
    if (!result.doneLine.isEmpty())
        ui::tellDone(result.doneLine);
    return result;
}

} // namespace darvolex::transmission
