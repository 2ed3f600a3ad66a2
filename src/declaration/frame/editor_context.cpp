/*
 * Fills one window's shared context. Lookups, traders and IsoPort read members rather than the
 * moved-from parameters, so session, master and settings must stay declared before them in the
 * header.
 */
#include "declaration/frame/editor_context.h"

namespace darvolex::declaration {

EditorContext::EditorContext(store::EditorSettings editorSettings, store::StoreSession storeSession,
                             data::Connection masterDb, data::Connection jobDb, bool newAhtn)
    : settings(std::move(editorSettings))
    , session(std::move(storeSession))
    , master(std::move(masterDb))
    , job(std::move(jobDb))
    , lookups(session.Branch, session.User, newAhtn)
    , traders(master, session.Branch)
    , IsoPort(settings.portsArePorts())
    , RateDate(QDate::currentDate())
{
}

} // namespace darvolex::declaration
