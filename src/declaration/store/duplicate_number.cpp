/*
 * Tells how a copied job would be numbered, then claims its number. The first step only reads the
 * counter; the second moves it on, so the claimed number can differ from the preview.
 */
#include "declaration/store/duplicate_number.h"

#include "declaration/store/job_changes.h"
#include "declaration/store/job_counter.h"
#include "platform/values/clock.h"
#include "platform/values/dates.h"
#include "platform/values/numbers.h"

namespace darvolex::declaration::store {

DuplicateNumbering duplicateNumbering(const data::Connection& master)
{
    QString counter;
    // A failed read leaves the counter empty and so ends in the same refusal as an empty one.
    try {
        counter = GetJobCounter(master);
    } catch (const Error&) {
    }
    DuplicateNumbering numbering;
    if (counter.isEmpty()) {
        numbering.refusal = Notice{"The job counter is missing: set up the CD2 parameters before duplicating a job.",
                                   kDuplicateTitle, ui::Icon::Exclamation};
        return numbering;
    }
    numbering.automatic = toNumber(counter) != 0;
    // The counter's text is appended unchanged: "0042" keeps its zeros behind the six date digits.
    if (numbering.automatic)
        numbering.preview = formatDate(Value(Clock::today()), u"yyMMdd") + counter;
    return numbering;
}

ClaimedNumber claimDuplicateNumber(const data::Connection& master, const data::Connection& jobs, const QString& branch)
{
    try {
        return {claimJobNumber(master, [&](const QString& number) { return jobNumberTaken(jobs, branch, number); }),
                std::nullopt};
    } catch (const Error& error) {
        return {QString(),
                Notice{"No job number could be given: " + error.description(), kDuplicateTitle, ui::Icon::Exclamation}};
    }
}

} // namespace darvolex::declaration::store
