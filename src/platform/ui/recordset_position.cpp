#include "platform/ui/recordset_position.h"

namespace darvolex::ui {

KeepPosition::KeepPosition(data::Recordset& set)
    : m_set(set)
    , m_mark(set.hasCurrent() ? std::optional(set.bookmark()) : std::nullopt)
    , m_atStart(set.atStart())
{
}

KeepPosition::~KeepPosition()
{
    try {
        if (m_mark) {
            m_set.moveToBookmark(*m_mark);
        } else if (!m_set.isEmpty() && m_atStart) {
            m_set.moveFirst();
            m_set.movePrevious();
        } else if (!m_set.isEmpty()) {
            m_set.moveLast();
            m_set.moveNext();
        }
    } catch (...) {
        // The row went away meanwhile; the set stays where reading left it.
    }
}

} // namespace darvolex::ui
