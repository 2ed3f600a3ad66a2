#pragma once

#include "declaration/store/declaration.h"
#include "declaration/store/job_state.h"
#include "declaration/store/notice.h"
#include "declaration/store/statements.h"

#include <optional>
#include <vector>

// Saving a declaration. Save, Update and the silent save before a line dialog all come here; the database type
// chooses between writing the header, details and traders as rows and handing them to the database's procedures.
namespace darvolex::declaration::store {

enum class SaveKind {
    Explicit, // Save or Update
    Silent,   // before a line dialog opens: no confirmation, fewer checks
};

/// Turns "<Auto No>" into today's date and a value claimed from the job counter, which advances at once; Save and
/// Update do it before their checks, the silent store before it writes. The number stays in the record whatever
/// happens next, and the next press uses it as it stands while it is free; once another job has taken it, the
/// press claims the next one. Returns why no number could be claimed; nothing is then changed.
std::optional<Notice> assignJobNumber(Declaration& declaration, const data::Connection& job,
                                      const data::Connection& master, const StoreSession& session, JobState& state);

/// What the checks need of the editor beyond the record.
struct CheckInputs {
    QString totalItemAmount;           // caption of the item page's total
    bool specialTreatmentFound = true; // the special treatment code was found in its table
};

struct CheckResult {
    std::optional<Notice> refusal;
    /// Told to the clerk without stopping the save.
    std::vector<Notice> warnings;
};

/// The checks that come before the clerk is asked to confirm. A silent save checks only the number.
CheckResult checkDeclaration(const Declaration& declaration, const CheckInputs& inputs, SaveKind kind);

struct SaveResult {
    /// NotKnown: the connection went at the commit and the database cannot tell yet whether the job landed; the
    /// next save asks before it writes (JobState::Unsettled).
    enum class Outcome { Saved, Refused, Failed, NotKnown };
    Outcome outcome = Outcome::Failed;
    /// Why it was refused or failed; for a saved job, anything that went wrong after the commit.
    std::optional<Notice> notice;

    bool saved() const { return outcome == Outcome::Saved; }
};

/// Stores the job in one transaction on the job connection, numbering it first as assignJobNumber does, so that a
/// new automatically numbered job is never stored under "<Auto No>". On success the record's number is the trimmed
/// one and the state names it as stored; otherwise nothing is written and the state is as it was but for a claimed
/// number (and a silent save that finds its number taken clears JobSaved). A new job whose number the clerk typed
/// in an automatically numbering office still advances the counter after its commit. A commit whose answer the
/// connection lost is found out (platform/data/commit_outcome.h): landed, the job is saved; not landed, nothing was;
/// not known, the clerk is told so and the next save finds it out first, so that one job never takes two numbers.
SaveResult storeDeclaration(Statements& job, const data::Connection& master, const StoreSession& session,
                            JobState& state, Declaration& declaration, SaveKind kind);

} // namespace darvolex::declaration::store
