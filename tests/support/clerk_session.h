#pragma once

#include "support/office.h"

namespace darvolex::test {

/// Clerk "CLERK" (Siti Aminah) of branch "KL" at work on an office, on 14 March 2026 at 09:30. The session and the
/// clock are put back when it goes.
class ClerkSession
{
public:
    explicit ClerkSession(const Office& office);
    ~ClerkSession();
    ClerkSession(const ClerkSession&) = delete;
    ClerkSession& operator=(const ClerkSession&) = delete;
};

} // namespace darvolex::test
