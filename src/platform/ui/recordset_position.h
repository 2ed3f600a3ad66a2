#pragma once

#include "platform/data/recordset.h"

#include <optional>

namespace darvolex::ui {

/// Puts a set back on the row, or before the first or after the last, where it stood when this was made; reading
/// a set for the screen must not move the row that its owner works on.
class KeepPosition
{
public:
    explicit KeepPosition(data::Recordset& set);
    ~KeepPosition();
    KeepPosition(const KeepPosition&) = delete;
    KeepPosition& operator=(const KeepPosition&) = delete;

private:
    data::Recordset& m_set;
    std::optional<data::Bookmark> m_mark;
    bool m_atStart;
};

} // namespace darvolex::ui
