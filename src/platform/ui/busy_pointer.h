#pragma once

#include <Qt>

namespace darvolex::ui {

/// Shows the busy pointer over the whole program while it lives, also when the work fails; nested ones stack. A
/// program without windows shows none.
class BusyPointer
{
public:
    explicit BusyPointer(Qt::CursorShape shape = Qt::WaitCursor);
    ~BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;

private:
    bool m_shown;
};

} // namespace darvolex::ui
