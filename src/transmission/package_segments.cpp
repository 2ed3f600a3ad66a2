/*
 * Writes the package part of a declaration: quantity and type, shipping marks, and goods
 * description. Each writer reads the job's rows, tests the values through the job, and only then
 * writes its lines, so a failed check leaves nothing of that writer in the output. The marks pass
 * through wrapText() and writeSlotPairs(), which spreads the wrapped slots over a fixed run of
 * tags.
 */
#include "transmission/k2_fields.h"
#include "transmission/k2_writers.h"
#include "transmission/text_wrap.h"

#include "platform/values/dates.h"
#include "platform/values/text.h"

#include <array>

namespace darvolex::transmission {

namespace {

constexpr std::array kMarkingTags{"PCI", "PCIA", "PCIB", "PCIC", "PCID"};

} // namespace

void writeSlotPairs(K2Output& out, const QStringList& wrapped, std::span<const char* const> tags)
{
    // Tag n takes slots 2n and 2n + 1, so PCIB, at index 2, gets slots 4 and 5. The list must hold
    // at least two slots per tag.
    for (size_t pair = 0; pair < tags.size(); ++pair) {
        K2Line line(QString::fromLatin1(tags[pair]));
        const QString& first = wrapped[qsizetype(2 * pair)];
        if (trim(first).isEmpty())
            line << "NIL";
        else
            line << PadRight35(first) << PadRight35(wrapped[qsizetype(2 * pair + 1)]);
        out.write(line);
    }
}

bool WriteK2PAC(K2Job& job, K2Output& out)
{
    const Row& details = *job.rows.details;
    const QString quantity = details.text(QStringLiteral("PACK_QTY"));
    const QString type = details.text(QStringLiteral("PACK_TYPE"));
    if (job.missing(quantity, checks::PackageQuantity) || job.missing(type, checks::PackageType)
        || job.unsendable(type, texts::PackageType))
        return false;
    const double packages = details.value(QStringLiteral("PACK_QTY")).number();
    if (packages < 0)
        throw FieldError(QStringLiteral("PACK_QTY"));
    out.write(K2Line(QStringLiteral("PAC"))
              << ZeroFill(quantity, 8, QStringLiteral("PACK_QTY")) << "3  " << PadRight(type, 7) << "6  ");
    // Stored only once the line is out, so a job that fails above keeps its earlier values.
    job.packageQuantity = packages;
    job.packageUnit = type;
    return true;
}

bool WriteK2PCI(K2Job& job, K2Output& out)
{
    const Value marking = job.rows.jobFile->value(QStringLiteral("MARKING"));
    if (job.unsendable(marking.text(), texts::Marking))
        return false;
    // A Null marking still needs its empty slots, because writeSlotPairs() indexes them without a
    // bounds test; every marking tag then reads "NIL".
    const QStringList wrapped =
        marking.isNull() ? QStringList(kMarkingLimits.windows, QString()) : wrapText(marking.text(), kMarkingLimits);
    writeSlotPairs(out, wrapped, kMarkingTags);
    return true;
}

bool WriteK2FTX(K2Job& job, K2Output& out)
{
    const Row& file = *job.rows.jobFile;
    const QString second = file.text(QStringLiteral("GOOD_DESC2"));
    if (job.missing(file.text(QStringLiteral("GOOD_DESC1")), checks::PackageDescription)
        || job.unsendable(file.raw(QStringLiteral("GOOD_DESC1")), texts::PackageDescription1)
        || job.unsendable(second, texts::PackageDescription2))
        return false;
    // The first description is tested for absence trimmed but sent raw, keeping its leading
    // blanks.
    out.write(K2Line(QStringLiteral("FTX")) << "AAA" << PadRight(file.raw(QStringLiteral("GOOD_DESC1")), 70));
    out.write(K2Line(QStringLiteral("FTXA")) << (second.isEmpty() ? QStringLiteral("NIL") : PadRight(second, 70)));
    out.write(K2Line(QStringLiteral("FTXB")) << "NIL");
    out.write(K2Line(QStringLiteral("FTXC")) << "NIL");
    out.write(K2Line(QStringLiteral("FTXD")) << PadRight(QStringLiteral("NIL"), 70) << "EN ");
    return true;
}

} // namespace darvolex::transmission
