/*
 * Builds the one shared session on the first call and returns that same object afterwards.
 */
#include "shared/session_state.h"

namespace darvolex {

SessionState& session()
{
    static SessionState state;
    return state;
}

} // namespace darvolex
