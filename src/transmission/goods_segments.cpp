/*
 * Writes the GIS, MEA and EQD lines of a declaration from the job's details row and its container
 * rows. Two tables drive the repeated parts: one for exemptions, one for weight and volume. Each
 * writer returns false at the first check that stops it, when earlier lines may already have gone
 * to the output, so a caller must not treat that output as complete. The writers also leave
 * exemption flags and a container count in the job.
 */
#include "transmission/k2_fields.h"
#include "transmission/k2_writers.h"

#include "platform/values/text.h"

#include <array>

namespace darvolex::transmission {

namespace {

constexpr int kMaxContainers = 999;

// One exemption: the details column that claims it, the column with its code, the list identifier
// written after the code, and the check applied to a missing code.
struct Exemption {
    const char* flag;
    const char* code;
    const char* list;
    Check check;
    // Null when no flag is to be set for the exemption, so it must be tested before use.
    bool K2Job::*sent; // what the reference segments later read
};

const std::array kExemptions{
    Exemption{"WITH_GE", "TE_EXP", "AAA", checks::GeneralExemption, &K2Job::generalExemptionSent},
    Exemption{"WITH_SE", "STAX_EXP", "AAB", checks::SalesTaxExemption, &K2Job::salesTaxExemptionSent},
    Exemption{"WITH_AE", "ASEAN_EXP", "110", checks::SpecialTreatment, nullptr},
};

// The code is padded to three columns so that the list identifier starts at a fixed place: "12" is
// written as "12" and one blank.
void writeIndicator(K2Output& out, const QString& code, const char* list, const char* source = nullptr)
{
    out.write(K2Line(QStringLiteral("GIS")) << PadRight(code, 3) << list, source);
}

constexpr std::array kMeasures{
    UnitAndQuantity{"WT_UNIT", "WEIGHT", checks::WeightUnit, checks::Weight, "AAD", texts::WeightUnit},
    UnitAndQuantity{"VOL_UNIT", "VOLUME", checks::VolumeUnit, checks::Volume, "   ", texts::VolumeUnit},
};

} // namespace

bool WriteK2GIS(K2Job& job, K2Output& out)
{
    const Row& details = *job.rows.details;
    const QString shipment = details.text(QStringLiteral("SHIPMENT"));
    if (job.missing(shipment, checks::Shipment))
        return false;
    writeIndicator(out, shipment, "121");

    // Without its transaction type the declaration would go out without its customs code and without the exemptions
    // that it claims.
    const Row* type = job.batch.transactionTypes.find(details.text(QStringLiteral("K2_TYPE")));
    // A transaction type that is not in the table gives an empty code, and so meets the same check
    // as a blank SMKCODE.
    const QString smkCode = type ? trimRight(type->raw(QStringLiteral("SMKCODE"))) : QString();
    if (job.missing(smkCode, checks::SmkCode))
        return false;
    writeIndicator(out, smkCode, "105", "the transaction type table");

    for (const Exemption& exemption : kExemptions) {
        // The flag alone decides: a code filled in without its flag is not written.
        if (!details.flag(exemption.flag))
            continue;
        const QString code = details.text(exemption.code);
        if (job.missing(code, exemption.check))
            return false;
        writeIndicator(out, code, exemption.list);
        // Set only once the line is written, and never cleared here.
        if (exemption.sent)
            job.*exemption.sent = true;
    }
    return true;
}

bool WriteK2MEA(K2Job& job, K2Output& out)
{
    const Row& details = *job.rows.details;
    for (const UnitAndQuantity& measure : kMeasures) {
        const QString unit = details.text(measure.unitColumn);
        const QString column = QString::fromLatin1(measure.quantityColumn);
        // The quantity is checked before number() is called on it below. The tests stop at the
        // first that holds, so a missing unit is dealt with before its text is examined.
        if (job.missing(unit, measure.unitCheck) || job.missing(details.value(column), measure.quantityCheck)
            || job.unsendable(unit, measure.unitText))
            return false;
        out.write(K2Line(QStringLiteral("MEA")) << "AAE" << measure.qualifier << "   " << PadRight(unit, 3)
                                                << impliedDecimal(details.value(column).number(), 4, column));
    }
    return true;
}

bool WriteK2EQD(K2Job& job, K2Output& out)
{
    for (const Row& container : job.rows.containers) {
        // Tested before the line is written: counting from zero, the 999th container finds 998 and
        // passes, while the next finds 999 and fails.
        if (job.containerCount >= kMaxContainers)
            return job.fail(checks::TooManyContainers);
        const QString number = container.text(QStringLiteral("CT_NO"));
        const QString size = container.text(QStringLiteral("SIZE"));
        if (job.unsendable(number, texts::ContainerNo) || job.unsendable(size, texts::ContainerSize))
            return false;
        out.write(K2Line(QStringLiteral("EQD")) << "CN " << PadRight(number, 17) << PadRight(size, 4) << "5  "
                                                << PadRight(container.text(QStringLiteral("SMK_STATUS")), 3)
                                                << PadRight(container.text(QStringLiteral("SMK_TYPE")), 3));
        ++job.containerCount;
    }
    // Without containers, one line with blank number and size stands in, in the same column widths
    // as a real one, unless the transport mode is 4 or 5. It does not raise containerCount.
    if (job.rows.containers.empty() && job.transportMode != u"4" && job.transportMode != u"5")
        out.write(K2Line(QStringLiteral("EQD"))
                  << "CN " << QString(17, u' ') << QString(4, u' ') << "5  " << QString(3, u' ') << "8  ");
    return true;
}

} // namespace darvolex::transmission
