#pragma once

namespace darvolex::ui {

/// Shows the busy pointer over the whole program while it lives; nested ones stack.
class BusyPointer
{
public:
    BusyPointer();
    ~BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

} // namespace darvolex::ui
