#pragma once

#include "table_rows.h"

#include <QDate>

namespace darvolex::office {

/// One goods line of a declaration.
struct ItemLine {
    QString description;
    /// "####.## ###" for an HS code (type "P"); "####.## ##" or "####.##.## ##" for an AHTN code.
    QString tariffCode;
    QString codeType = "P";
    /// AHTN sub code, or empty.
    QString subCode;
    /// Duty calculation: "1" ad valorem, "2" specific, "3" the higher, "4" both.
    QString calcType = "1";
    double amount = 0;
    double quantity = 1;
    QString unit = "KGM";
    double dutyRate = 0;
    double specificRate = 0;
};

/// The rows of one K2 export declaration as the clerk would have left them, built step by step:
/// JobRows("KL2401").sea().incoterm("FOB").item({...}).sent(date).write(jobs).
/// Jobs start new, by sea, FOB, in ringgit, opened today.
class JobRows
{
public:
    explicit JobRows(QString jobNo, QString branch = "KL");

    /// The transport mode's code: "1" sea, "2" rail, "3" road, "4" air, "5" post, anything else other.
    JobRows& mode(const QString& code);
    JobRows& sea() { return mode("1"); }
    JobRows& rail() { return mode("2"); }
    JobRows& road() { return mode("3"); }
    JobRows& air() { return mode("4"); }
    JobRows& post() { return mode("5"); }

    JobRows& openedOn(QDate date);
    JobRows& incoterm(const QString& incoterm);
    JobRows& invoice(const QString& currency, double amount, double rate);
    JobRows& exporter(const QString& code, const QString& name);
    JobRows& consignee(const QString& name, const QString& country);
    JobRows& goods(const QString& description);
    JobRows& item(const ItemLine& line);
    JobRows& container(const QString& number, const QString& size = "20GP");
    JobRows& document(const QString& code, const QString& reference);

    /// Transmitted on this day: marked as sent, with a row of send history.
    JobRows& sent(QDate date, const QString& time = "10:15");
    /// Sent and then reset for a new transmission.
    JobRows& reset();
    /// The authority registered it.
    JobRows& registered(const QString& registrationNo, QDate date);
    /// The authority rejected it, with one error line.
    JobRows& rejected(const QString& code, const QString& error, QDate date);
    /// Customs asked a question about it.
    JobRows& queried(const QString& queryCode, QDate date);

    const QString& jobNo() const { return m_jobNo; }
    const QString& branch() const { return m_branch; }

    /// Every row of the job, table by table.
    std::vector<TableRows> rows() const;
    /// Writes the rows on the job connection.
    void write(const data::Connection& jobs) const;

private:
    data::Params keyed(data::Params values) const;
    TableRows header() const;
    TableRows details() const;
    TableRows traders() const;
    TableRows transport() const;
    TableRows charges() const;
    TableRows items() const;

    QString m_jobNo;
    QString m_branch;
    QString m_user = "CLERK";
    QString m_mode = "1";
    QDate m_opened;
    QString m_incoterm = "FOB";
    QString m_currency = "MYR";
    double m_invoice = 0;
    double m_rate = 1;
    QString m_exporterCode, m_exporterName;
    QString m_consigneeName, m_destination = "SG";
    QString m_goods;
    std::vector<ItemLine> m_items;
    TableRows m_containers, m_documents, m_sends, m_registrations, m_responses, m_statusLines, m_queries;
    bool m_sending = false;
    int m_sendCount = 0;
    int m_resetCount = 0;
    QDate m_sendDate;
    QString m_sendTime;
};

} // namespace darvolex::office
