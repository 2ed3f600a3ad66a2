/*
 * Writes the TDT lines of a job according to its transport mode. WriteTransportSegment looks the
 * mode up in a table that pairs "1" to "4" with a writer, and hands that writer the job's details
 * row for the mode; "5" and "6" need the mode line alone. The writers run their checks before
 * their first write, so a refused job leaves no half-written transport segment in the output. A
 * return of false means that a check refused a field.
 */
#include "transmission/k2_fields.h"
#include "transmission/k2_writers.h"

#include "platform/values/text.h"

namespace darvolex::transmission {

namespace {

QString blanks(int width)
{
    return QString(width, u' ');
}

// The first line of every mode: its code after an empty reference.
void writeModeLine(K2Output& out, const QString& mode, const QString& reference = {})
{
    out.write(K2Line(QStringLiteral("TDT")) << "11 " << PadRight(reference, 17) << PadRight(mode, 3));
}

bool writeSea(K2Job& job, K2Output& out, const Row& sea)
{
    const QString voyage = sea.text(QStringLiteral("VOYAGE_NO"));
    const QString vessel = sea.text(QStringLiteral("VESSEL_ID"));
    // The voyage number must be present even when the batch sends the ship call number in its
    // place.
    if (job.missing(voyage, checks::VoyageNo) || job.missing(vessel, checks::VesselId)
        || job.unsendable(vessel, texts::VesselId))
        return false;
    // An identifier that the vessel table does not hold gives an empty name, which then goes to
    // the same check as a name left blank.
    const Row* known = job.batch.vessels.find(vessel);
    const QString name = known ? known->text(QStringLiteral("DESC1")) : QString();
    if (job.missing(name, checks::VesselName))
        return false;
    const QString callNumber = sea.text(QStringLiteral("SCN_NO"));
    const bool byCall = job.batch.shipCallNumber;
    if ((byCall && job.missing(callNumber, checks::ShipCallNo))
        || job.unsendable(byCall ? callNumber : voyage, byCall ? texts::ShipCallNo : texts::VoyageNo))
        return false;
    // Sea does not use writeModeLine, because the vessel shares the line with the mode. The fields
    // are positional: 3 + 17 + 3 + 8 characters stand before the vessel, so the blank runs must
    // keep their widths.
    out.write(K2Line(QStringLiteral("TDT")) << "11 " << PadRight(byCall ? callNumber : voyage, 17) << "1  " << blanks(8)
                                            << PadRight(vessel, 9) << blanks(3) << PadRight(name, 17),
              "the vessel table");
    return true;
}

bool writeRail(K2Job& job, K2Output& out, const Row& rail)
{
    const QString wagon = rail.text(QStringLiteral("WAGON_NO"));
    if (job.missing(wagon, checks::WagonNo) || job.unsendable(wagon, texts::WagonNo))
        return false;
    writeModeLine(out, QStringLiteral("2"));
    out.write(K2Line(QStringLiteral("TDT")) << "1  " << PadRight(wagon, 17));
    return true;
}

bool writeRoad(K2Job& job, K2Output& out, const Row& road)
{
    // Neither vehicle number goes through job.missing, unlike the wagon and flight numbers; only
    // job.unsendable can stop this line.
    const QString first = road.text(QStringLiteral("VEHICLE_NO1"));
    const QString second = road.text(QStringLiteral("VEHICLE_NO2"));
    if (job.unsendable(first, texts::VehicleNo1) || job.unsendable(second, texts::VehicleNo2))
        return false;
    writeModeLine(out, QStringLiteral("3"));
    out.write(K2Line(QStringLiteral("TDT"))
              << "20 " << PadRight(first, 17) << "3  " << PadRight(QStringLiteral("40"), 8) << blanks(9) << blanks(3)
              << PadRight(second, 17));
    return true;
}

bool writeAir(K2Job& job, K2Output& out, const Row& air)
{
    // The flight number goes out as stored, blanks included.
    const QString flight = air.raw(QStringLiteral("FLIGHT_NO"));
    if (job.missing(flight, checks::FlightNo) || job.unsendable(flight, texts::FlightNo))
        return false;
    // The flight number takes the reference slot that rail and road leave empty, so air needs no
    // second line.
    writeModeLine(out, QStringLiteral("4"), flight);
    return true;
}

struct TransportWriter {
    const char* mode;
    bool (*write)(K2Job&, K2Output&, const Row&);
};

constexpr std::array kTransportWriters{
    TransportWriter{"1", writeSea},
    TransportWriter{"2", writeRail},
    TransportWriter{"3", writeRoad},
    TransportWriter{"4", writeAir},
};

} // namespace

bool WriteTransportSegment(K2Job& job, K2Output& out)
{
    if (job.transportMode == u"5" || job.transportMode == u"6") {
        writeModeLine(out, job.transportMode);
        return true;
    }
    for (const TransportWriter& writer : kTransportWriters) {
        if (job.transportMode != QLatin1String(writer.mode))
            continue;
        const auto& row = job.rows.*transportOf(job.transportMode);
        // An absent details row counts as success with nothing written, and the test must come
        // first because the writer dereferences the row.
        return !row || writer.write(job, out, *row);
    }
    // A mode outside "1" to "6", an empty one included, writes nothing and does not stop the job.
    return true;
}

} // namespace darvolex::transmission
