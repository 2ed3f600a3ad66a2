#pragma once

#include "../k2_fixture.h"
#include "platform/ui/messages.h"
#include "shared/session_state.h"
#include "support/office.h"

#include <QTemporaryDir>

#include <memory>

namespace darvolex::transmission::test {

/// A branch "KL1" on a fresh office with the gateway stand-in in place, a station "PKG" as the branch's default,
/// and jobs stored from the sea declaration of the K2 fixture. The clock stands at 5 March 2026.
class SendListOffice : public darvolex::test::OnBothEngines
{
protected:
    void SetUp() override;
    void TearDown() override;

    struct Stored {
        QString jobNo;
        QDate opened = QDate(2026, 3, 5);
        QString byUser = QStringLiteral("CLERK");
        int sendCount = 0;
        int sending = 0;
        QString branch = QStringLiteral("KL1");
    };
    void store(const Stored& job) const;
    void insert(const data::Connection& connection, const QString& table, const Fields& fields) const;
    void setOutcome(const char* outcome) const;
    void showTodayJobs(bool show) const;
    int sentJobs() const;
    bool flatFileWritten() const;

    Office fixture;
    std::unique_ptr<darvolex::test::Office> office;
    data::Connection jobs, master;
    QTemporaryDir folder;
    QString gateway;
    ui::Script messages;
};

} // namespace darvolex::transmission::test
