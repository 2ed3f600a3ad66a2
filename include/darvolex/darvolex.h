#pragma once

#include <QObject>
#include <QSqlDatabase>
#include <QString>

class QMdiArea;

#if defined(DARVOLEX_LIBRARY)
#define DARVOLEX_EXPORT Q_DECL_EXPORT
#else
#define DARVOLEX_EXPORT Q_DECL_IMPORT
#endif

/// The export-declaration module, as a host application sees it.
///
/// A host creates cDarvolex, assigns the session values and then asks for a window by name:
///
///     cDarvolex k2;
///     k2.attachFrame(mdiArea);
///     k2.setConnection(jobDatabase);
///     k2.setConnection2(masterDatabase);
///     k2.setBranch("KL01");
///     if (!k2.LoadForm("K2DataEntry"))
///         showError(k2.lastError());
///
/// The same works by name through Qt's meta-object system: setProperty("Branch", "KL01") and
/// QMetaObject::invokeMethod(&k2, "LoadForm", Q_RETURN_ARG(bool, ok), Q_ARG(QString, "K2DataEntry")).
///
/// The properties are write-only: reading one back gives an empty value, never what was assigned. Every instance shares
/// one session, so whatever one instance assigns holds for all of them and for the windows already open.
///
/// A window that has done a piece of work that no message reports says so through statusMessage(), for the host's
/// status bar; the component never reaches into the host's windows.
///
/// Errors come back the same way on both paths, and no exception leaves the library: a call that fails leaves
/// lastError() describing why, emits failed(), and LoadForm() returns false. A call that succeeds clears lastError().
/// The component reads no environment variable and no settings file; it never opens or closes the host's databases.
class DARVOLEX_EXPORT cDarvolex : public QObject
{
    Q_OBJECT
    // The interface's members, in slot order.
    Q_PROPERTY(bool LAN READ noFlag WRITE setLAN)
    Q_PROPERTY(QString DBTYPE READ noText WRITE setDBTYPE)
    Q_PROPERTY(QString User READ noText WRITE setUser)
    Q_PROPERTY(QString UserName READ noText WRITE setUserName)
    Q_PROPERTY(QString Branch READ noText WRITE setBranch)
    Q_PROPERTY(bool NewAHTN READ noFlag WRITE setNewAHTN)
    Q_PROPERTY(bool SMK READ noFlag WRITE setSMK)
    Q_PROPERTY(QSqlDatabase Connection READ noDatabase WRITE setConnection)
    Q_PROPERTY(QSqlDatabase Connection2 READ noDatabase WRITE setConnection2)
    Q_PROPERTY(QString Master READ noText WRITE setMaster)
    Q_PROPERTY(QString ServerName READ noText WRITE setServerName)
    Q_PROPERTY(QString ServerUser READ noText WRITE setServerUser)
    Q_PROPERTY(QString ServerPass READ noText WRITE setServerPass)
    Q_PROPERTY(int Message READ noNumber WRITE setMessage)
    Q_PROPERTY(QString SMKSend READ noText WRITE setSMKSend)
    Q_PROPERTY(bool SCN READ noFlag WRITE setSCN)
    Q_PROPERTY(bool K2Port READ noFlag WRITE setK2Port)
    Q_PROPERTY(bool K2Add READ noFlag WRITE setK2Add)
    Q_PROPERTY(bool K2Edit READ noFlag WRITE setK2Edit)
    Q_PROPERTY(bool K2Delete READ noFlag WRITE setK2Delete)
    Q_PROPERTY(bool K2Print READ noFlag WRITE setK2Print)

public:
    explicit cDarvolex(QObject* parent = nullptr);
    ~cDarvolex() override;

    /// True: dates in the job list's and the inquiry's conditions are written between single quotes.
    void setLAN(bool value);
    /// "MSSQL", exactly so, saves declarations through the stored procedures.
    void setDBTYPE(const QString& value);
    /// The user id written with every row and activity.
    void setUser(const QString& value);
    /// The user's name, shown in the windows' status texts.
    void setUserName(const QString& value);
    /// The branch whose jobs the windows show and write.
    void setBranch(const QString& value);
    /// True chooses the newer AHTN tariff everywhere.
    void setNewAHTN(bool value);
    void setSMK(bool value);
    /// The job database. The component keeps the handle and never opens, closes or replaces the connection.
    void setConnection(const QSqlDatabase& database);
    /// The master database of parameter, code and tariff tables.
    void setConnection2(const QSqlDatabase& database);
    /// "True" or "False" in any letter case, or a number (anything but 0 is true). Any other text, the empty text
    /// included, fails with "Type mismatch" and keeps the value assigned before.
    void setMaster(const QString& value);
    void setServerName(const QString& value);
    void setServerUser(const QString& value);
    /// Held in memory for the submission component only; never written anywhere.
    void setServerPass(const QString& value);
    void setMessage(int value);
    /// The folder in which the declaration message file is written.
    void setSMKSend(const QString& value);
    /// Ship call number mode.
    void setSCN(bool value);
    void setK2Port(bool value);
    /// The clerk's rights to add (and duplicate), edit, delete and print jobs.
    void setK2Add(bool value);
    void setK2Edit(bool value);
    void setK2Delete(bool value);
    /// Printing stays enabled until the host assigns false.
    void setK2Print(bool value);

    /// Opens a window by name ("K2DataEntry", "SendK2", "StatusK2", "K2Report2", "K2ReportLaser", "Reset2",
    /// "ReportK2"; exact, case-sensitive) as a child of the host's frame, or gives it the focus when it is open
    /// already. Any other name opens nothing and is no error. Asking for a window before both connections and the
    /// branch are assigned, or a window that cannot load, fails: the result is false and lastError() says why.
    Q_INVOKABLE bool LoadForm(const QString& str);

    /// The host's MDI frame, in which every window opens; without one, each window is a window of its own.
    Q_INVOKABLE void attachFrame(QMdiArea* frame);

    /// Why the last call failed; empty after a call that succeeded.
    QString lastError() const { return m_lastError; }

signals:
    /// Emitted when a call fails, with the same text as lastError().
    void failed(const QString& description);
    /// Emitted when a window has done a piece of work that no message of its own reports, with one short line for
    /// the host's status bar: "1,430 declarations handed to the gateway", "Saved /home/clerk/Daily Job File.pdf".
    void statusMessage(const QString& text);

private:
    bool noFlag() const { return false; }
    int noNumber() const { return 0; }
    QString noText() const { return {}; }
    QSqlDatabase noDatabase() const { return {}; }

    template <typename Step>
    bool report(Step&& step);

    QString m_lastError;
};
