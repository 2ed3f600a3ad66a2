#pragma once

#include "platform/data/connection.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace darvolex {

/// A job party's name and address, as the report forms print it.
struct ReportTrader {
    QString name;
    QString address1, address2, address3, address4;
};

/// What the host assigns and what the windows hand to each other. There is one for the life of the component
/// (session()); every cDarvolex shares it. Values never assigned read as empty, false or 0.
/// FailedJobIndex after a send whose gateway failed: no job's index, as the session has always kept it.
inline constexpr int kFailedAtGateway = 1000;

struct SessionState {
    // Assigned by the host.
    bool LAN = false;
    QString DBTYPE;
    QString User;
    QString UserName;
    QString Branch;
    bool NewAHTN = false;
    bool SMK = false;
    data::Connection Connection;  // the job database
    data::Connection Connection2; // the master database
    bool Master = false;
    QString ServerName;
    QString ServerUser;
    /// Handed only to the submission component; never logged, shown or stored.
    QString ServerPass;
    int Message = 0;
    QString SMKSend;
    bool SCN = false;
    bool K2Port = false;
    bool K2Add = false;
    bool K2Edit = false;
    bool K2Delete = false;
    /// Printing stays enabled until a host assigns false.
    bool K2Print = true;
    /// The company's name, address lines, telephone and fax for the forwarding reports; the host leaves them empty.
    QString GCompany;
    QString GAdd1, GAdd2, GAdd3, GAdd4;
    QString GTel, GFax;

    // Set by the component.
    QString SystemId;
    QString CurrentJobNo;
    bool ViewOnlyMode = false;
    bool CloseViewForm = false;
    bool FromSendList = false;
    bool DiscardPending = false;
    QStringList PickedJobs;
    /// At the job's index plus 1, as the send list stores them: read and write them through pickedDeclarant() and
    /// pickedStation(), which take the job's own index.
    QStringList PickedDeclarants;
    QStringList PickedStations;
    /// The index in PickedJobs of the job whose send check failed, kFailedAtGateway after a failed gateway, or -1.
    int FailedJobIndex = 0;
    QString FocusControlName;
    darvolex::ReportTrader ReportTrader;
    QString LastItemDesc1, LastItemDesc2;
    QString LastItemCode, LastAHTNCode;
    QString LastCodeType;
    QString LastSubCode;
    /// The row chosen in the last column or port pick list, in the order of its columns; kept until the next choice.
    std::vector<Value> LookupResult;

    /// The declarant and the station picked with the job at `job` of PickedJobs; empty when none was.
    QString pickedDeclarant(qsizetype job) const { return pickedAt(PickedDeclarants, job); }
    QString pickedStation(qsizetype job) const { return pickedAt(PickedStations, job); }
    /// Unpicks the job at `job` of PickedJobs, with its declarant and station.
    void unpick(qsizetype job)
    {
        PickedJobs[job].clear();
        PickedDeclarants[job + 1].clear();
        PickedStations[job + 1].clear();
    }

private:
    static QString pickedAt(const QStringList& list, qsizetype job)
    {
        return job + 1 >= 1 && job + 1 < list.size() ? list[job + 1] : QString();
    }
};

/// The component's one session.
SessionState& session();

} // namespace darvolex
