/*
 * Writes the BGM, LOC and DTM lines of a K2 message from the job's stored rows, and returns false
 * at the first check that fails. WriteK2BGM has to run first: it refuses a job without its file or
 * details row, which the other two then use without a further test, and it stores the transport
 * mode by which they choose their tables. WriteK2LOC writes the ports and countries of that mode
 * and keeps the formatted departure date, so it has to run before WriteK2DTM. Each line is handed
 * to the output as soon as it is made, so a failed check can follow lines already written.
 */
#include "transmission/k2_fields.h"
#include "transmission/k2_writers.h"

#include "platform/values/dates.h"
#include "platform/values/text.h"

#include <array>

namespace darvolex::transmission {

namespace {

// The transmission letter follows "A" in the character set, one step for each earlier transmission; past "~" the
// reference would carry a character that no gateway reads as a letter.
constexpr int kLastPrintable = u'~';

// Port and Via lines are written alike, with the country prefix where the mode asks for it. Via
// alone is left out when its value is empty; Country never takes the prefix and closes with a code
// of its own.
enum class Place { Port, Via, Country };

struct LocRow {
    const char* column;
    Check check; // no message: the via port, written only when given
    const char* qualifier;
    Place place;
    const char* caption = nullptr; // the box's caption in the editor, which names a letter the file cannot carry
    const char* control = check.control;
};

struct TransportMode {
    const char* mode;
    // Whether WriteK2LOC copies the transport row's ETD to the job. Mode "2" does without it,
    // because WriteK2DTM gives that mode the export date instead.
    bool keepsDeparture;
    bool roadPorts; // stored without their country unless ISOPORT
    // Written in the order listed. A default LocRow, whose column is null, fills the array where a
    // mode has only three places, and WriteK2LOC passes over it.
    std::array<LocRow, 4> places;
};

// The captions of the editor's port boxes, the same in every mode.
constexpr const char* kExit = "Exit Port";
constexpr const char* kDischarge = "Discharge Port";
constexpr const char* kFinal = "Final Destination";

// The empty check makes the port optional. The control is given separately because the check of
// the value's characters still has to point at the right box.
constexpr LocRow via(const char* control)
{
    return {"VIA_PORT", {}, "13 ", Place::Via, "Transhipment Port", control};
}

const std::array kModes{
    TransportMode{
        "1",
        true,
        false,
        {LocRow{"DISC_PORT", {"Disc Port is missing...", "txtPort(1)"}, "12 ", Place::Port, kDischarge},
         LocRow{"LOAD_PORT", {"Exit Port is missing...", "txtPort(0)"}, "23 ", Place::Port, kExit},
         LocRow{"FINAL_PORT", {"Final Destination is missing...", "txtExportFinal"}, "36 ", Place::Country, kFinal},
         via("txtPort(2)")}},
    TransportMode{
        "4",
        true,
        false,
        {LocRow{"DISC_PORT", {"Disc Port is missing...", "txtPort(4)"}, "12 ", Place::Port, kDischarge},
         LocRow{"EXIT_PORT", {"Exit Port is missing...", "txtPort(3)"}, "23 ", Place::Port, kExit},
         LocRow{"FINAL_PORT", {"Final Destination is missing...", "txtAirExportFinal"}, "36 ", Place::Country, kFinal},
         via("txtPort(5)")}},
    TransportMode{
        "3",
        true,
        true,
        {LocRow{"DISC_PORT", {"Disc Port is missing...", "txtPort(7)"}, "12 ", Place::Port, kDischarge},
         LocRow{"EXIT_PORT", {"Exit Port is missing...", "txtPort(6)"}, "23 ", Place::Port, kExit},
         LocRow{"FINAL_PORT", {"Final Destination is missing...", "txtRoadExportFinal"}, "36 ", Place::Country, kFinal},
         via("txtPort(8)")}},
    TransportMode{
        "2",
        false,
        false,
        {LocRow{"DISC_PORT", {"Place of entry/import is missing...", "txtPort(13)"}, "135", Place::Port, kDischarge},
         LocRow{"LOAD_PORT", {"Port of Loading is missing...", "txtPort(12)"}, "9  ", Place::Port, kExit},
         via("txtPort(14)"), LocRow{}}},
};

// Kept apart from kModes because its mode text is never compared: modeOf falls back to it for each
// code that the table lacks, an empty one included.
const TransportMode kOtherModes{
    "",
    false,
    false,
    {LocRow{"DISC_PORT", {"Disc Port is missing...", "txtPort(10)"}, "12 ", Place::Port, kDischarge},
     LocRow{"LOAD_PORT", {"Exit Port is missing...", "txtPort(11)"}, "23 ", Place::Port, kExit},
     LocRow{
         "FINAL_PORT", {"Final Destination is missing...", "txtOtherFinalDestination"}, "36 ", Place::Country, kFinal},
     via("txtPort(9)")}};

const TransportMode& modeOf(const QString& code)
{
    for (const auto& mode : kModes)
        if (code == QLatin1String(mode.mode))
            return mode;
    return kOtherModes;
}

// Read from the details row rather than the transport row, so these two are written after the
// places whatever the mode is.
constexpr std::array kCountries{
    LocRow{"ORIGIN", checks::Origin, "27 ", Place::Country, "Origin"},
    LocRow{"PAY_CTY", checks::PayCountry, "2  ", Place::Country, "Payment Country"},
};

// Writes one LOC line of the table; false when its check failed.
bool writePlace(K2Job& job, K2Output& out, const Row& row, const LocRow& place, bool withCountry)
{
    const QString value = row.text(place.column);
    // A row without a message skips the first test only; a value that was given is still checked
    // for characters that cannot be sent.
    if ((place.check.message && job.missing(value, place.check))
        || job.unsendable(value, TextCheck{place.caption, place.control}))
        return false;
    if (place.place == Place::Via && value.isEmpty())
        return true;
    // With the prefix on, a road port stored as "PKG" goes out as "MYPKG". WriteK2LOC asks for it
    // only for a mode with roadPorts set and while the isoPort setting is off.
    const QString code = withCountry && place.place != Place::Country ? QStringLiteral("MY") + value : value;
    const bool isPort = place.place != Place::Country;
    K2Line line(QStringLiteral("LOC"));
    line << place.qualifier << (isPort ? PadField25(code, QString::fromLatin1(place.column)) : PadRight(code, 25))
         << (isPort ? "6  " : "5  ");
    out.write(line);
    return true;
}

void writeDate(K2Output& out, const char* tag, const char* qualifier, const QString& date, const char* format)
{
    out.write(K2Line(QString::fromLatin1(tag)) << qualifier << PadRight35(date) << format);
}

} // namespace

bool WriteK2BGM(K2Job& job, K2Output& out)
{
    if (!job.rows.jobFile || !job.rows.details)
        return job.fail(checks::JobMissing);
    const Row& file = *job.rows.jobFile;
    job.transportMode = file.text(QStringLiteral("TRPT_MODE"));
    if (job.missing(file.value(QStringLiteral("TOT_INV")), checks::InvoiceValue)
        || job.missing(file.text(QStringLiteral("TOT_CURR")), checks::InvoiceCurrency)
        || job.missing(file.value(QStringLiteral("TOT_RATE")), checks::ExchangeRate))
        return false;

    const int sendCount = job.rows.details->value(QStringLiteral("SEND_COUNT")).integer();
    // A count of 0 gives "A" and 25 gives "Z"; 61 gives "~", the last one accepted, so 62 fails
    // here before the letter is built.
    if (sendCount < 0 || u'A' + sendCount > kLastPrintable)
        return job.fail(checks::SendCount);
    if (job.missing(job.station, checks::SendingStation))
        return false;
    // The time goes down to the minute only, so two sends of one job within the same minute are
    // told apart by the letter of their counts: 0 gives "A" and 2 gives "C".
    job.sendCode = QStringLiteral("K2D") + trim(job.station) + job.batch.agentCode
                   + formatDate(Value(job.now), u"yyMMddHHmm") + QChar(u'A' + sendCount) + job.jobNo;
    out.write(K2Line(QStringLiteral("BGM")) << "830" << PadRight(job.sendCode, 35) << "9  ");
    return true;
}

bool WriteK2LOC(K2Job& job, K2Output& out)
{
    const TransportMode& mode = modeOf(job.transportMode);
    // transportOf names the member of the rows that belongs to the mode. When that transport row
    // is absent its places are skipped without a failure, departureDate is not set, and only the
    // two country lines are written.
    if (const auto& transport = job.rows.*transportOf(job.transportMode)) {
        if (mode.keepsDeparture)
            job.departureDate = formatDate(transport->value(QStringLiteral("ETD")), u"yyyyMMddHHmm");
        const bool withCountry = mode.roadPorts && !job.batch.settings.isoPort;
        for (const LocRow& place : mode.places)
            if (place.column && !writePlace(job, out, *transport, place, withCountry))
                return false;
    }
    for (const LocRow& country : kCountries)
        if (!writePlace(job, out, *job.rows.details, country, false))
            return false;
    return true;
}

bool WriteK2DTM(K2Job& job, K2Output& out)
{
    const QString messageDate = formatDate(Value(job.now), u"yyyyMMdd");
    const QString exportDate = formatDate(job.rows.details->value(QStringLiteral("EXP_DATE")), u"yyyyMMddHHmm");
    if (job.missing(exportDate, checks::ExportDate))
        return false;
    writeDate(out, "DTM", "9  ", exportDate, "203");

    struct Departure {
        const char* mode;
        const char* control;
    };
    // Ties each mode to the editor's box for its departure, so that the one shared message about a
    // missing date points at the right control.
    static constexpr std::array kDepartures{Departure{"1", "dtETD"}, Departure{"3", "dtRoadETD"},
                                            Departure{"4", "dtAirETD"}, Departure{"2", "dtRailETD"}};
    QString departure = messageDate;
    for (const Departure& row : kDepartures) {
        if (job.transportMode != QLatin1String(row.mode))
            continue;
        // Mode "2" takes the export date, already checked above; the others take the date that
        // WriteK2LOC stored. The string_view makes this a comparison of the text and not of two
        // pointers.
        departure = row.mode == std::string_view("2") ? exportDate : job.departureDate;
        if (job.missing(departure, Check{checks::DepartureDate.message, row.control}))
            return false;
    }
    writeDate(out, "DTM", "133", departure, "203");
    writeDate(out, "DTM", "150", messageDate, "102");
    return true;
}

} // namespace darvolex::transmission
