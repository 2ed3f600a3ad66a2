#pragma once

#include "platform/data/connection.h"
#include "printing/print_errors.h"

#include <QHash>

#include <array>

namespace darvolex::printing {

/// A party of the traders list or the branch's own profile.
struct TraderRow {
    QString code;
    QString organisationType;
    QString name;
    std::array<QString, 4> address;
};

struct Staff {
    QString name;
    QString level;
    QString nric;
};

/// The customs registration of a job as the form shows it; all empty before the job is registered.
struct Registration {
    QString number;
    QString date;
    QString time;
    QString status;
};

/// What the printed form needs from the code tables and the customs response, for one job. A lookup that fails notes
/// it in the job's error text and answers empty, so that the form still prints.
class PrintLookups
{
public:
    PrintLookups(data::Connection jobs, data::Connection master, QString branch, bool newAhtn, PrintErrors& errors);

    /// The unit of quantity of a code of the older tariff.
    QString tariffUnit(const QString& code);
    /// The unit of quantity of an AHTN code; the sub code counts only in the tariff that has sub codes.
    QString ahtnUnit(const QString& code, const QString& subCode);
    /// The duty calculation type of a code of the older tariff: "1" unless the tariff says otherwise.
    QString dutyType(const QString& code);
    /// The item's tariff code has a row in its tariff: the older one for type "P", else the AHTN tariff in use.
    /// Throws Error when the tariff cannot be read.
    bool hasTariffRow(const QString& hsType, const QString& hsCode, const QString& ahtnCode, const QString& subCode);
    Staff staff(const QString& code);
    /// The branch's registration of the job; a registered response before any other.
    Registration registration(const QString& jobNo);
    /// The package's description, cut to the 8 characters that its box holds.
    QString packageDescription(const QString& code);
    QString countryDescription(const QString& code);
    /// The vessel's name, cut to the 17 characters that the transport box holds.
    QString vesselName(const QString& vesselId);
    /// A port's description, or a road crossing's from the stations where the branch does not use port codes.
    QString placeDescription(const QString& code, bool fromStations);
    /// A trader of the branch; empty when the branch has none of that code.
    TraderRow trader(const QString& code);
    /// The branch's own agent code, name and address, its address lines as stored; none when the branch has no
    /// profile.
    std::optional<TraderRow> profile();
    /// The station's name and its further code line.
    std::pair<QString, QString> stationName(const QString& code);
    /// The station prints vessel clauses on a page of their own; an unknown station does not.
    bool takesVesselClauses(const QString& code);
    /// The first line of each of the station's three K2 address lines.
    std::array<QString, 3> stationLines(const QString& code);

private:
    data::Recordset master(QStringView step, const QString& sql, const data::Params& params);
    QString firstText(QStringView step, const QString& sql, const data::Params& params, const QString& column);

    data::Connection m_jobs;
    data::Connection m_master;
    QString m_branch;
    bool m_newAhtn;
    PrintErrors& m_errors;
    // Items of one job share their codes; each is asked for once.
    QHash<QString, QString> m_units;
};

} // namespace darvolex::printing
