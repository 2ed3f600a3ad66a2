/*
 * Writes the reference lines of a declaration: first the bills of the transport mode, then the
 * station, air, cargo and exemption references. WriteK2BillRefs() chooses by transport mode and
 * tests a mode's values before writing any of them. WriteK2RFF() instead tests and writes block by
 * block, so a failure late in it leaves the earlier lines in the output.
 */
#include "transmission/k2_fields.h"
#include "transmission/k2_writers.h"

#include "platform/values/dates.h"
#include "platform/values/text.h"

#include <array>

namespace darvolex::transmission {

namespace {

void writeReference(K2Output& out, const char* qualifier, const QString& value, int width = 35)
{
    out.write(K2Line(QStringLiteral("RFF")) << qualifier << PadRight(value, width));
}

// "RFF BM1" alone says that there is no such reference.
void writeOptionalReference(K2Output& out, const char* qualifier, const QString& value)
{
    if (value.isEmpty())
        out.write(K2Line(QStringLiteral("RFF")) << qualifier);
    else
        writeReference(out, qualifier, value);
}

struct JobReference {
    const char* qualifier;
    const char* column;
    Check check;
};

// Both are compulsory, and their order here is the order of their lines.
constexpr std::array kCargoReferences{
    JobReference{"CAC", "CARGO_TYPE", checks::CargoType},
    JobReference{"TOP", "OPERATOR", checks::Operator},
};

} // namespace

bool WriteK2BillRefs(K2Job& job, K2Output& out)
{
    const QString& mode = job.transportMode;
    if (mode == u"1") {
        // A sea job without its sea row writes no bill lines at all and succeeds; land and air
        // below do the same.
        if (const auto& sea = job.rows.sea) {
            const QString first = sea->text(QStringLiteral("BK_REF1"));
            const QString second = sea->text(QStringLiteral("BK_REF2"));
            if (job.unsendable(first, texts::BookRef1) || job.unsendable(second, texts::BookRef2))
                return false;
            writeReference(out, "BM ", first);
            writeOptionalReference(out, "BM1", second);
        }
    } else if (mode == u"3") {
        // A land job has no bill number to give, so the empty value is padded to full width,
        // unlike the bare qualifiers of the last branch.
        if (job.rows.land)
            writeReference(out, "BM ", QString());
    } else if (mode == u"4") {
        if (const auto& air = job.rows.air) {
            const QString master = air->text(QStringLiteral("MST_AWB"));
            const QString house = air->text(QStringLiteral("HSE_AWB"));
            const QString coload = air->text(QStringLiteral("COLOAD_AWB"));
            // Only the master bill is compulsory. With a house bill "H77" and no co-load bill, the
            // lines are BM with the master, BM1 with "H77", and BM2 with its qualifier alone.
            if (job.missing(master, checks::MasterAwb) || job.unsendable(master, texts::MasterAwb)
                || job.unsendable(house, texts::HouseAwb) || job.unsendable(coload, texts::CoLoadAwb))
                return false;
            writeReference(out, "BM ", master);
            writeOptionalReference(out, "BM1", house);
            writeOptionalReference(out, "BM2", coload);
        }
    } else {
        // Any other mode gets the two qualifiers with no value, whatever rows the job has.
        out.write(K2Line(QStringLiteral("RFF")) << "BM ");
        out.write(K2Line(QStringLiteral("RFF")) << "BM1");
    }
    return true;
}

bool WriteK2RFF(K2Job& job, K2Output& out)
{
    const Row& details = *job.rows.details;
    const QString station = trim(job.station);
    if (job.missing(station, checks::SubmissionStation))
        return false;
    writeReference(out, "SMK", station);

    if (job.transportMode == u"4" && job.rows.air) {
        const Row& air = *job.rows.air;
        const QString ucn = air.text(QStringLiteral("UCN_CODE"));
        const QString arn = air.text(QStringLiteral("ARN_NO"));
        // The ARN depends on a flight number: without one it is neither tested nor written, even
        // if the row holds it. The UCN line is written for each air job with an air row, empty or
        // not.
        const bool flown = !air.text(QStringLiteral("FLIGHT_NO")).isEmpty();
        if (job.unsendable(ucn, texts::UcnCode) || (flown && job.unsendable(arn, texts::ArnNo)))
            return false;
        writeReference(out, "UCN", ucn);
        if (flown)
            writeReference(out, "ARN", arn, 17);
    }
    for (const JobReference& reference : kCargoReferences) {
        // Each value is tested just before its own line, so a missing operator is found after the
        // cargo type is written.
        const QString value = details.text(reference.column);
        if (job.missing(value, reference.check))
            return false;
        writeReference(out, reference.qualifier, value);
    }
    const QString generalReference = details.text(QStringLiteral("TE_REF"));
    // This flag and the sales tax one below are only read here, so they must be settled before
    // this writer runs.
    if (job.generalExemptionSent) {
        if (job.unsendable(generalReference, texts::GeneralReference))
            return false;
        writeReference(out, "KEO", generalReference);
    }
    if (job.salesTaxExemptionSent) {
        const QString salesStation = details.text(QStringLiteral("STATION"));
        const QString salesReference = details.text(QStringLiteral("STAX_REF"));
        if (job.unsendable(salesStation, texts::SalesTaxStation)
            || job.unsendable(salesReference, texts::SalesTaxReference))
            return false;
        K2Line line(QStringLiteral("RFF"));
        // Station and reference share one line at fixed widths, 3 and 30, so a short station is
        // padded to keep the reference in its place.
        line << "CJ " << PadRight(salesStation, 3);
        out.write(line.glue(PadRight(salesReference, 30)));
        // The registration date goes out here only; the claimant's date line keeps the date of sending.
        const QString registered = formatDate(details.value(QStringLiteral("REG_DATE")), u"yyyyMMdd");
        out.write(K2Line(QStringLiteral("DTMA")) << "182" << PadRight35(registered));
    }
    return true;
}

} // namespace darvolex::transmission
