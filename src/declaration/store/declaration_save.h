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

/// Save and Update turn "<Auto No>" into today's date and the job counter before the checks. The number stays in
/// the record whatever happens next, and is used as it stands by the next press.
void assignJobNumber(Declaration& declaration, const data::Connection& master);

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
    enum class Outcome { Saved, Refused, Failed };
    Outcome outcome = Outcome::Failed;
    /// Why it was refused or failed; for a saved job, anything that went wrong after the commit.
    std::optional<Notice> notice;

    bool saved() const { return outcome == Outcome::Saved; }
};

/// Stores the job in one transaction on the job connection. On success the record's number is the trimmed one and
/// the state names it as stored; otherwise nothing is written and the state is as it was (but a silent save that
/// finds its number taken clears JobSaved). The counter advances after the commit that first gives an automatically
/// numbered job a real number.
SaveResult storeDeclaration(Statements& job, const data::Connection& master, const StoreSession& session,
                            JobState& state, Declaration& declaration, SaveKind kind);

} // namespace darvolex::declaration::store
