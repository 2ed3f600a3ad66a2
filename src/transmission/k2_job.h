#pragma once

#include "transmission/k2_checks.h"
#include "transmission/k2_row.h"
#include "valuation/job_valuation.h"

#include <QHash>
#include <QString>

#include <optional>

namespace darvolex::transmission {

/// The branch's gateway and message settings, with their defaults.
struct K2Settings {
    bool isoPort = false;
    bool forwardingAgent = false; ///< FAGENT: the job's forwarding agent declares, not the branch
    bool submissionApi = false;   ///< SMK_API
    bool connect = false;
    /// EDI_AGENT as stored; Null without a settings row. Only false sends the short agent line.
    Value ediAgent;
    QString flatFile = QStringLiteral("NK2.FLT");
    QString apiPath;
    QString gatewayProgram = QStringLiteral("API.EXE");
    QString gatewayFolder = QStringLiteral("C:\\NORVANT\\");
    QString submissionApiFile = QStringLiteral("C:\\NORVANT\\SUBNK2.API");
    QString connectApiFile = QStringLiteral("C:\\NORVANT\\CONNECT.API");
};

/// Rows of a master table by their key, compared as the database compares text.
class Lookup
{
public:
    /// Keeps the first row of each key.
    void add(const QString& key, const Row& row);
    const Row* find(const QString& key) const;

private:
    QHash<QString, Row> m_rows;
};

/// What every job of one batch reads alike: settings, the branch's values and the master tables.
struct K2Batch {
    K2Settings settings;
    QString branch;
    bool shipCallNumber = false; ///< the session's SCN flag
    bool newAhtn = false;
    QString agentCode;          ///< the branch profile's AGENT_CODE, trimmed
    std::optional<Row> profile; ///< the branch's PROFILE row
    Lookup transactionTypes;    ///< TRXTYPE by CODE
    Lookup documents;           ///< DOCUMENT by CODE
    Lookup vessels;             ///< VESSEL by VSL_ID
    Lookup traders;             ///< the branch's TRADER rows by TRADER
    Lookup staff;               ///< STAFF by CODE
    Lookup tariff;              ///< TARIFF by TC_CODE
    Lookup ahtnTariff;          ///< the AHTN tariff by TC_CODE, with TC_SUBCODE for the older one
    Lookup ahtnSubTypes;        ///< TARIFF_AHTN_SUB by SUB_CODE
};

/// One job's rows of the job tables.
struct JobRows {
    std::optional<Row> jobFile, details, sea, air, land, rail, other, workNote;
    Rows documents, items, containers, traders;
    /// C2ITEM2 rows by their LINE_NO.
    QHash<QString, Rows> itemCodes;
};

/// The transport row of a mode: "1" sea, "2" rail, "3" road, "4" air, any other code the other modes.
std::optional<Row> JobRows::*transportOf(const QString& mode);

/// A check that stopped the batch: the text to show, and the editor control to open the job at (empty for none).
struct CheckFailure {
    QString message;
    QString control;
};

/// What the writers of one declaration hand to each other. It lives for one job only, so that nothing of one job
/// reaches the next.
struct K2Job {
    K2Job(const K2Batch& batch, const JobRows& rows, QString jobNo);

    const K2Batch& batch;
    const JobRows& rows;
    QString jobNo;
    QString station;
    QString declarant;
    QDateTime now;

    QString transportMode;
    QString sendCode;
    int containerCount = 0;
    double packageQuantity = 0;
    QString packageUnit;
    bool generalExemptionSent = false;
    bool salesTaxExemptionSent = false;
    QString departureDate;
    valuation::Invoice invoice;
    valuation::JobValues figures;
    double dutyPayableTotal = 0;

    std::optional<CheckFailure> failure;

    /// True, after recording the failure, when the value is empty as given (a single blank is a value). The failure
    /// names the check's control, which the send list then focuses.
    bool IsMissingText(const QString& value, const Check& check);
    /// True, after recording the failure, when the value is empty once blanks are removed. Names no control.
    bool IsMissingValue(const QString& value, const Check& check);
    /// IsMissingText() for a check that names a control, IsMissingValue() for one that does not.
    bool missing(const QString& value, const Check& check)
    {
        return check.control ? IsMissingText(value, check) : IsMissingValue(value, check);
    }
    /// The same for a field as stored: Null, or a text of blanks only.
    bool missing(const Value& field, const Check& check) { return field.isBlank() && !fail(check); }
    /// Records the failure; always false, for `return job.fail(...)`.
    bool fail(const Check& check);
    /// True, after recording the failure, when the text holds a letter that the file's code page lacks: the message
    /// names the field, the letter and its code point, and the failure the field's control.
    bool unsendable(const QString& value, const TextCheck& check);
    /// The same for a whole line of the file, which the message quotes with the table its texts came from, if known;
    /// names no control.
    bool unsendableLine(const QString& line, const char* source = nullptr);

private:
    bool failWith(const QString& text, const char* control);
};

} // namespace darvolex::transmission
