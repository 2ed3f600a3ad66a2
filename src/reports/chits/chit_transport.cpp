/*
 * Fills the transport part of one job's report row: label, captions, conveyance, document numbers
 * and places. The job's mode code picks an entry of a fixed table, which names the set of rows to
 * read and the wording; the carrier and the kind of report then decide how each value is laid out.
 * findJob makes the job's row current in that set before anything is written, and the helpers read
 * that current row. With no usable code or no transport row, the report row is left as it was.
 */
#include "reports/chits/chit_builder.h"

#include "platform/values/text.h"

#include <array>

namespace darvolex::reports::chits {

namespace {

enum class Carrier { Sea, Rail, Road, Air };

/// One mode code: the rows it reads, the label it prints and its captions, each caption followed by the report's
/// ending (" :" on the chit and the listing, a blank on the slips).
struct Mode {
    const char* code;
    Carrier carrier;
    // A pointer to a member, so the constant table can name a set before a ChitSources exists;
    // fillTransport applies it to the job's own sources.
    data::Recordset ChitSources::*rows;
    const char* label;
    // In the order conveyance, documents, loading place, discharge place, which is also the order
    // of SHIP_LABEL1 to SHIP_LABEL4.
    std::array<const char*, 4> captions;
};

constexpr std::array<const char*, 4> kAirCaptions{"Flight No / ETA", "AWB / Hse AWB No", "Place of Export",
                                                  "Port of Discharge"};
constexpr std::array<const char*, 4> kRailCaptions{"Conveyance No", "Ocean BL / House BL", "Place of Export",
                                                   "Port of Discharge"};

// Codes 5 and 6 print as air shipments, from the air rows.
const std::array kModes{
    Mode{"1",
         Carrier::Sea,
         &ChitSources::sea,
         "1 - BY SEA",
         {"Name of Vessel / Voyage No", "Ocean BL / House BL", "Place of Export", "Port of Discharge"}},
    Mode{"2", Carrier::Rail, &ChitSources::rail, "2 - BY RAIL", kRailCaptions},
    Mode{"3", Carrier::Road, &ChitSources::road, "3 - BY ROAD", kRailCaptions},
    Mode{"4", Carrier::Air, &ChitSources::air, "4 - BY AIR", kAirCaptions},
    Mode{"5", Carrier::Air, &ChitSources::air, "4 - BY AIR", kAirCaptions},
    Mode{"6", Carrier::Air, &ChitSources::air, "4 - BY AIR", kAirCaptions},
};

// The full chit names the road's second vehicle and its transhipment port.
constexpr std::array<const char*, 4> kChitRoadCaptions{"Vehicle No 1 /Vehicle No 2", "Transhipment Port",
                                                       "Place of Export", "Place of Discharge"};

/// Codes 1 to 4; 5 and 6 borrow the air label.
bool ownLabel(const Mode& mode)
{
    // Looking at the first character is enough while the codes in kModes are single digits; a code
    // "10" would count as an own label.
    return mode.code[0] <= '4';
}

const Mode* modeOf(const ChitJob& job)
{
    const QString code = trim(job.job.text("TRPT_MODE"));
    for (const Mode& mode : kModes)
        if (code == QLatin1String(mode.code))
            return job.chit == Chit::AuditTrail && !ownLabel(mode) ? nullptr : &mode; // the listing knows 1 to 4
    return nullptr;
}

enum class Form { NameFirst, CodeFirst };

/// A place as its name and stored code; the slips write code first as "< code > name", the chit as " < code > name".
QString place(const ChitJob& job, data::Recordset& table, const Value& code, Form form)
{
    // Code "ABC" named "Harbour" gives "Harbour < ABC > " name first, "< ABC > Harbour" on a slip
    // and " < ABC > Harbour" elsewhere. An empty code still prints its brackets.
    const QString name = describe(table, code);
    if (form == Form::NameFirst)
        return name + " < " + code.text() + " > ";
    return (job.slip() ? "< " : " < ") + code.text() + " > " + name;
}

QString modeLabel(const ChitJob& job, const Mode& mode)
{
    // Sea gives "< 1 - BY SEA >" here, while code 5 prints a plain "4 - BY AIR".
    if (job.chit == Chit::IdentificationSlip && ownLabel(mode))
        return QStringLiteral("< %1 >").arg(QLatin1String(mode.label));
    return QLatin1String(mode.label);
}

void writeCaptions(const ChitJob& job, const Mode& mode, data::Recordset& row)
{
    const auto& captions = job.chit == Chit::Full && mode.carrier == Carrier::Road ? kChitRoadCaptions : mode.captions;
    const QLatin1String ending(job.slip() ? " " : " :");
    for (int at = 0; at < 4; ++at) {
        // The sea document caption of the identification slip is the one caption printed without
        // an ending.
        const bool bare = job.chit == Chit::IdentificationSlip && mode.carrier == Carrier::Sea && at == 1;
        row.setValue(QStringLiteral("SHIP_LABEL%1").arg(at + 1),
                     QLatin1String(captions[at]) + (bare ? QLatin1String() : ending));
    }
}

QString conveyance(const ChitJob& job, const Mode& mode, const data::Recordset& transport)
{
    switch (mode.carrier) {
    case Carrier::Sea:
        return describe(job.sources.vessels, transport.value("VESSEL_ID"), "VSL_ID") + " / "
               + transport.text("VOYAGE_NO");
    case Carrier::Rail:
        return {};
    case Carrier::Road:
        return transport.text("VEHICLE_NO1");
    case Carrier::Air:
        return transport.text("FLIGHT_NO") + "  ( " + transport.text("ETA") + " )";
    }
    return {};
}

QString documents(const ChitJob& job, const Mode& mode, const data::Recordset& transport)
{
    switch (mode.carrier) {
    case Carrier::Sea:
        return transport.text("OCEAN_BL") + " / " + transport.text("HOUSE_BL");
    case Carrier::Rail:
        return {};
    case Carrier::Road:
        // Goes with the transhipment caption that writeCaptions gives road on the full chit, so
        // the two conditions must change together. The code is sought among the ports even where
        // the other road places are station codes.
        if (job.chit == Chit::Full)
            return place(job, job.sources.ports, transport.value("VIA_PORT"), Form::CodeFirst);
        return transport.text("OCEAN_BL") + " / " + transport.text("HOUSE_BL");
    case Carrier::Air:
        return transport.text("MST_AWB") + " / " + transport.text("HSE_AWB");
    }
    return {};
}

/// Rail and road places are ports or customs stations as the branch's setting says; sea and air ones are ports.
data::Recordset& placeTable(const ChitJob& job, const Mode& mode)
{
    const bool overland = mode.carrier == Carrier::Rail || mode.carrier == Carrier::Road;
    return overland && !job.sources.isoPort ? job.sources.stations : job.sources.ports;
}

Form portForm(const ChitJob& job, const Mode& mode)
{
    if (job.slip())
        return Form::CodeFirst;
    // Road on the full chit follows the code system in use: code first for ports, name first for
    // customs stations.
    const bool portRoad = job.chit == Chit::Full && mode.carrier == Carrier::Road && job.sources.isoPort;
    return portRoad ? Form::CodeFirst : Form::NameFirst;
}

Form destinationForm(const ChitJob& job, const Mode& mode)
{
    const bool overland = mode.carrier == Carrier::Rail || mode.carrier == Carrier::Road;
    // On the advice slip a road job's destination reads "NAME < CODE > " and a sea job's "< CODE >
    // NAME", unlike the ports, which portForm writes code first on both slips.
    if (job.chit == Chit::IdentificationSlip || (job.chit == Chit::AdviceSlip && !overland))
        return Form::CodeFirst;
    return Form::NameFirst;
}

/// The shipping agent with its authorisation code, and the booking reference (sea, full chit).
void fillShippingAgent(const ChitJob& job, const data::Recordset& sea, data::Recordset& row)
{
    data::Recordset& traders = job.sources.traders;
    // Category 3 is preferred, but a trader of another category with this code is accepted too.
    // When one is found it is the current row, which the next line reads; otherwise SA_CODE is
    // written empty.
    const bool found = findTrader(traders, sea.text("SHIP_AGENT"), QStringLiteral("3"));
    row.setValue("SA_CODE", found ? traders.text("AUTH_CODE") + " - " + traders.text("NAME") : QString());
    row.setValue("BOOKING_REFNO", sea.text("BK_REF1"));
}

} // namespace

void fillTransport(const ChitJob& job, data::Recordset& row)
{
    const Mode* mode = modeOf(job);
    if (!mode)
        return;
    // A reference into the job's sources, not a copy: the filter that findJob sets stays on the
    // set until it is filtered again.
    data::Recordset& transport = job.sources.*mode->rows;
    if (!findJob(transport, job.jobNo))
        return;
    row.setValue(job.chit == Chit::AuditTrail ? "HS_CODE" : "TRPT_MODE", modeLabel(job, *mode));
    writeCaptions(job, *mode, row);
    row.setValue("VSL_NAME", conveyance(job, *mode, transport));
    row.setValue("SHIP_DESC", documents(job, *mode, transport));
    // Road and air keep the place of export in EXIT_PORT, sea and rail in LOAD_PORT; the discharge
    // column has the same name for all four.
    const bool fromExit = mode->carrier == Carrier::Road || mode->carrier == Carrier::Air;
    data::Recordset& places = placeTable(job, *mode);
    row.setValue("LOAD_PORT",
                 place(job, places, transport.value(fromExit ? "EXIT_PORT" : "LOAD_PORT"), portForm(job, *mode)));
    row.setValue("DISC_PORT", place(job, places, transport.value("DISC_PORT"), portForm(job, *mode)));
    row.setValue("FINAL_DESC",
                 place(job, job.sources.countries, transport.value("FINAL_PORT"), destinationForm(job, *mode)));
    if (job.chit == Chit::Full && mode->carrier == Carrier::Sea)
        fillShippingAgent(job, transport, row);
}

} // namespace darvolex::reports::chits
