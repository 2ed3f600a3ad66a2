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

constexpr std::array kCargoReferences{
    JobReference{"CAC", "CARGO_TYPE", checks::CargoType},
    JobReference{"TOP", "OPERATOR", checks::Operator},
};

} // namespace

bool WriteK2BillRefs(K2Job& job, K2Output& out)
{
    const QString& mode = job.transportMode;
    if (mode == u"1") {
        if (const auto& sea = job.rows.sea) {
            writeReference(out, "BM ", sea->text(QStringLiteral("BK_REF1")));
            writeOptionalReference(out, "BM1", sea->text(QStringLiteral("BK_REF2")));
        }
    } else if (mode == u"3") {
        if (job.rows.land)
            writeReference(out, "BM ", QString());
    } else if (mode == u"4") {
        if (const auto& air = job.rows.air) {
            const QString master = air->text(QStringLiteral("MST_AWB"));
            if (job.missing(master, checks::MasterAwb))
                return false;
            writeReference(out, "BM ", master);
            writeOptionalReference(out, "BM1", air->text(QStringLiteral("HSE_AWB")));
            writeOptionalReference(out, "BM2", air->text(QStringLiteral("COLOAD_AWB")));
        }
    } else {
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
        writeReference(out, "UCN", job.rows.air->text(QStringLiteral("UCN_CODE")));
        if (!job.rows.air->text(QStringLiteral("FLIGHT_NO")).isEmpty())
            writeReference(out, "ARN", job.rows.air->text(QStringLiteral("ARN_NO")), 17);
    }
    for (const JobReference& reference : kCargoReferences) {
        const QString value = details.text(QString::fromLatin1(reference.column));
        if (job.missing(value, reference.check))
            return false;
        writeReference(out, reference.qualifier, value);
    }
    if (job.generalExemptionSent)
        writeReference(out, "KEO", details.text(QStringLiteral("TE_REF")));
    if (job.salesTaxExemptionSent) {
        K2Line line(QStringLiteral("RFF"));
        line << "CJ " << PadRight(details.text(QStringLiteral("STATION")), 3);
        out.write(line.glue(PadRight(details.text(QStringLiteral("STAX_REF")), 30)));
        // The registration date goes out here only; the claimant's date line keeps the date of sending.
        const QString registered = formatDate(details.value(QStringLiteral("REG_DATE")), u"yyyyMMdd");
        out.write(K2Line(QStringLiteral("DTMA")) << "182" << PadRight35(registered));
    }
    return true;
}

} // namespace darvolex::transmission
