#pragma once

#include "../gateway_office.h"

namespace darvolex::declaration {
class EditorWindow;
}

namespace darvolex::transmission {
class SendListWindow;
}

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

/// The send list office where the send list takes the clerk into the declaration editor: the editor is closed after
/// each test.
class SendListWithEditor : public SendListOffice
{
protected:
    void TearDown() override;

    static declaration::EditorWindow* editor();
    /// Picks `jobNo` in the send list for declarant "D1" at station "PKG".
    static void pick(const SendListWindow& window, const QString& jobNo);
    /// The job numbers of the rows, in their order.
    static QStringList listed(const data::Recordset& tree);
    /// Puts into the editor's lists the codes that the K2 fixture's sea job holds: stuffing type, incoterm, cargo
    /// class, stuffing point, and a transport mode's type that begins with its code.
    void fillEditorLists() const;
};

} // namespace darvolex::transmission::test
