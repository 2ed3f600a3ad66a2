#pragma once

#include "../gateway_office.h"

namespace darvolex::transmission::test {

/// A branch "KL1" on a fresh office with the gateway stand-in in place, a station "PKG" as the branch's default,
/// and jobs stored from the sea declaration of the K2 fixture. The clock stands at 5 March 2026.
class SendListOffice : public GatewayOffice
{
protected:
    void SetUp() override;

    struct Stored {
        QString jobNo;
        QDate opened = QDate(2026, 3, 5);
        QString byUser = QStringLiteral("CLERK");
        int sendCount = 0;
        int sending = 0;
        QString branch = QStringLiteral("KL1");
    };
    void store(const Stored& job) const;
    void showTodayJobs(bool show) const;
    bool flatFileWritten() const;
};

} // namespace darvolex::transmission::test
