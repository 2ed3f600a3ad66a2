#include "declaration/store/declaration_save.h"

#include "declaration/store/activity.h"
#include "declaration/store/declaration_rows.h"
#include "declaration/store/job_counter.h"
#include "declaration/store/job_tables.h"
#include "declaration/store/procedure_calls.h"
#include "platform/values/numbers.h"
#include "platform/values/text.h"

namespace darvolex::declaration::store {

namespace {

// The narrowest of the job tables' number columns.
constexpr int kJobNoLength = 15;

Notice numberTaken()
{
    return {"Job No already exist...", "Invalid Entry!", ui::Icon::Information, "txtJobNo"};
}

Notice exemptionMissing(const char* text, const char* box)
{
    return {text, "Invalid Entry", ui::Icon::Information, box, 4};
}

/// A job that has been sent, and not reset since, is the authority's now.
double sendCountOrRefuse(Statements& job, const StoreSession& session, const QString& storedNo)
{
    auto state =
        job.query("SELECT SENDING, SEND_COUNT FROM C2DTLS WHERE BRANCH = ? AND JOB_NO = ?", {session.Branch, storedNo});
    if (state.isEmpty())
        return 0;
    state.moveFirst();
    const double count = leadingNumber(state.text("SEND_COUNT"));
    if (leadingNumber(state.text("SENDING")) != 0 && count != 0)
        throw Refusal({"Sent or Registered Job is not allowed to edit...", "Message"});
    return count;
}

QString activityText(const QString& number, const QString& storedNo, bool newJob)
{
    if (newJob)
        return "Job No : " + number + " is successfully created.";
    if (storedNo != number)
        return "Job No : " + number + ", Old Job No : " + trim(storedNo) + " is successfully modified.";
    return "Job No : " + number + " is successfully modified.";
}

struct Plan {
    QString number;
    QString storedNo;
    bool newJob;
    SavePath path;
    /// A silent store that begins the job under its number: its activity row is the first of the window's ledger.
    bool opensLedger = false;
};

void write(Statements& job, StoredJob& stored, const KeyedRow& row)
{
    stored.write(job, row.table, row.key, row.values);
}

void writeAsRows(Statements& job, StoredJob& stored, const DeclarationRows& rows, bool newJob)
{
    // A new job claims its number with a plain insert: the unique key refuses a clerk who took it meanwhile.
    for (const KeyedRow* row : {&rows.header, &rows.details}) {
        if (newJob)
            stored.insert(job, row->table, row->key, row->values);
        else
            write(job, stored, *row);
    }
    write(job, stored, rows.local);
    write(job, stored, rows.overseas);
}

void writeThroughProcedures(Statements& job, StoredJob& stored, const DeclarationRows& rows, bool newJob)
{
    const std::array procedureRows{&rows.header, &rows.details, &rows.local, &rows.overseas};
    if (newJob) {
        Row claim;
        claim.set("TRX_TYPE", "2");
        insertRow(job, rows.header.table, rows.header.key, claim);
    } else {
        // The procedures write wherever they find the key: the rows are proved as read before they run.
        for (const KeyedRow* row : procedureRows)
            stored.requireUnchanged(job, row->table, row->key, row->values);
    }
    callSaveProcedures(job, rows);
    for (const KeyedRow* row : procedureRows)
        stored.reread(job, row->table, row->key);
}

/// Sets `mark` to the activity log's highest ROW_ID before this save's row when the plan opens the ledger, else 0.
void writeJob(Statements& job, const StoreSession& session, const Plan& plan, DeclarationRows& rows, StoredJob& stored,
              double& mark)
{
    data::Transaction transaction(job.connection());
    if (plan.newJob || plan.number != plan.storedNo) {
        if (jobExists(job, session.Branch, plan.number))
            throw Refusal(numberTaken());
    }
    if (!plan.newJob) {
        rows.details.values.set("SEND_COUNT", sendCountOrRefuse(job, session, plan.storedNo));
        if (plan.number != plan.storedNo)
            moveJobRows(job, session.Branch, plan.storedNo, plan.number);
    }
    if (plan.path == SavePath::Procedures)
        writeThroughProcedures(job, stored, rows, plan.newJob);
    else
        writeAsRows(job, stored, rows, plan.newJob);
    if (rows.transport)
        write(job, stored, *rows.transport);
    write(job, stored, rows.charges);
    mark = plan.opensLedger ? activityMark(job) : 0;
    writeActivity(job, session.User, activityText(plan.number, plan.storedNo, plan.newJob));
    transaction.commit();
}

/// Whether the branch holds the job now, read outside the save's transaction; empty when that read fails too.
std::optional<bool> storedNow(const data::Connection& job, const StoreSession& session, const QString& number)
{
    try {
        Statements check(job);
        return jobExists(check, session.Branch, number);
    } catch (const Error&) {
        return std::nullopt;
    }
}

bool numberInUse(const data::Connection& job, const StoreSession& session, const QString& number)
{
    return storedNow(job, session, number).value_or(false);
}

/// Another clerk saved or deleted the job since this window read it or last saved it.
Notice changedMeanwhile(const StoreSession& session, const Statements& job, const QString& storedNo)
{
    if (storedNow(job.connection(), session, storedNo) == false)
        return {"Job No " + storedNo + " was deleted by another user. Nothing was saved.", "Error",
                ui::Icon::Exclamation};
    return {data::UpdateConflict().description()
                + " Nothing of this job was saved; close it and open it again to see the other clerk's changes.",
            "Error", ui::Icon::Exclamation};
}

/// Another computer's transaction held the job's rows for longer than the connection waits for a lock.
Notice jobHeld()
{
    return {"Another computer holds this job: it has been saving it for longer than the office waits, and may have "
            "stopped or lost the network. Try again in a minute.\n\nNothing was saved.",
            "Save", ui::Icon::Exclamation};
}

const char* saveName(SavePath path, SaveKind kind)
{
    if (kind == SaveKind::Silent)
        return path == SavePath::Procedures ? "AutoSaveJobSQL" : "AutoSaveJob";
    return path == SavePath::Procedures ? "SaveJobSQL" : "SaveJob";
}

Notice notKnown(const QString& number)
{
    return {data::OutcomeUnknown({}, "job " + number + " was saved").description(), "Error", ui::Icon::Exclamation};
}

/// The job as a save stored it: the editor keeps the number and goes on as after any save.
void markStored(JobState& state, UnsettledSave save)
{
    state.ComposedJobNo.clear();
    state.StoredJobNo = save.number;
    save.stored.committed();
    state.Stored = std::move(save.stored);
    state.JobSaved = true;
    state.StoredSilently = save.silent && (save.newJob || state.StoredSilently);
    if (save.opensLedger)
        state.Activity = {save.mark, 1};
    else
        ++state.Activity.written;
    state.IsNewJob = false;
    state.Unsettled.reset();
}

/// Finds out what became of an earlier save whose commit the connection lost, before anything else is written:
/// landed, the window holds the job as stored; not landed, as it was. Returns the notice while nobody can tell.
/// `foundStored` is set when the earlier save is found to have landed.
std::optional<SaveResult> settleEarlierSave(const data::Connection& job, JobState& state, bool& foundStored)
{
    if (!state.Unsettled)
        return std::nullopt;
    UnsettledSave& earlier = *state.Unsettled;
    switch (data::findLanding(job, earlier.token)) {
    case data::Landing::Landed:
        markStored(state, std::move(earlier));
        foundStored = true;
        return std::nullopt;
    case data::Landing::NotLanded:
        state.Unsettled.reset();
        return std::nullopt;
    case data::Landing::Unknown:
        break;
    }
    return SaveResult{SaveResult::Outcome::NotKnown, notKnown(earlier.number)};
}

SaveResult refused(Notice notice)
{
    return {SaveResult::Outcome::Refused, std::move(notice)};
}

SaveResult failed(const Plan& plan, SaveKind kind, const Error& error)
{
    return {
        SaveResult::Outcome::Failed,
        Notice{QString("Function: %1, %2\n\nNothing was saved.").arg(saveName(plan.path, kind), error.description()),
               error.source(), ui::Icon::Critical}};
}

// A new job numbered by hand in an office that numbers automatically still moves the counter on: the clerk may
// have typed the number that it was to give next.
std::optional<Notice> advancePastTypedNumber(const data::Connection& master, const JobState& state, const Plan& plan)
{
    if (!state.AutoJobNo || !plan.newJob || plan.number == state.ComposedJobNo)
        return std::nullopt;
    try {
        claimJobCounter(master);
        return std::nullopt;
    } catch (const Error& error) {
        return Notice{"The job was saved, but the job counter could not be advanced: " + error.description(),
                      error.source(), ui::Icon::Exclamation};
    }
}

} // namespace

std::optional<Notice> assignJobNumber(Declaration& declaration, const data::Connection& job,
                                      const data::Connection& master, const StoreSession& session, JobState& state)
{
    auto taken = [&](const QString& number) { return numberInUse(job, session, number); };
    const QString number = trim(declaration.jobNo);
    // The number of a save whose outcome is not known yet stays this job's own: the store finds out first.
    const bool ownUnsettled = state.Unsettled && state.Unsettled->number == number;
    const bool composedUnstored =
        !number.isEmpty() && number == state.ComposedJobNo && number != state.StoredJobNo && !ownUnsettled;
    if (declaration.jobNo != kAutoNo && !(composedUnstored && taken(number)))
        return std::nullopt;
    try {
        declaration.jobNo = claimJobNumber(master, taken);
    } catch (const Error& error) {
        return Notice{"No job number could be given: " + error.description() + "\n\nNothing was saved.", error.source(),
                      ui::Icon::Critical};
    }
    state.ComposedJobNo = declaration.jobNo;
    return std::nullopt;
}

CheckResult checkDeclaration(const Declaration& d, const CheckInputs& inputs, SaveKind kind)
{
    CheckResult result;
    if (trim(d.jobNo).isEmpty()) {
        result.refusal = Notice{"Job No is mandatory...", "Invalid Entry!", ui::Icon::Information, "txtJobNo", 0};
        return result;
    }
    if (kind == SaveKind::Silent)
        return result;
    const double total = leadingNumber(trim(inputs.totalItemAmount));
    if (total > 0 && total != leadingNumber(trim(d.invoiceValue)))
        result.warnings.push_back({"Invoice Value does not tally with total Item Amount...", "Save Record!"});
    // The references are tested as typed: a single blank passes.
    if (d.generalExemption && d.generalReferenceNo.isEmpty())
        result.refusal = exemptionMissing("General Exemption Reference No is mandatory...", "txtGeneralRefenceNo");
    else if (d.salesTaxExemption && d.salesReferenceNo.isEmpty())
        result.refusal = exemptionMissing("S/Tax Exemption Reference No is mandatory...", "txtSalesRefenceNo");
    else if (d.specialTreatment && !inputs.specialTreatmentFound)
        result.refusal = exemptionMissing("The special treatment examption code is not exist...", "txtSTE");
    return result;
}

namespace {

/// The save after the settled one: `state` holds no save whose outcome is unknown.
SaveResult writeDeclaration(Statements& job, const data::Connection& master, const StoreSession& session,
                            JobState& state, Declaration& declaration, SaveKind kind)
{
    if (std::optional<Notice> failure = assignJobNumber(declaration, job.connection(), master, session, state))
        return {SaveResult::Outcome::Failed, failure};
    Plan plan{trim(declaration.jobNo), state.StoredJobNo, state.IsNewJob || state.StoredJobNo.isEmpty(),
              session.usesProcedures() ? SavePath::Procedures : SavePath::Recordsets};
    plan.opensLedger =
        kind == SaveKind::Silent && (plan.newJob || (state.StoredSilently && plan.number != plan.storedNo));
    if (plan.number.isEmpty())
        return refused(*checkDeclaration(declaration, {}, SaveKind::Silent).refusal);
    if (plan.number.size() > kJobNoLength)
        return refused({QString("Job No takes at most %1 characters.").arg(kJobNoLength), "Invalid Entry!",
                        ui::Icon::Information, "txtJobNo", 0});
    if (plan.path == SavePath::Procedures && job.connection().engine() != data::Engine::Postgres)
        return {SaveResult::Outcome::Failed,
                Notice{"The database type is MSSQL, but this database has no stored procedures. Nothing was saved.",
                       "Save", ui::Icon::Critical}};
    StoredJob stored = state.Stored;
    double mark = 0;
    try {
        DeclarationRows rows = buildRows(declaration, session, plan.number, 0, plan.path);
        writeJob(job, session, plan, rows, stored, mark);
    } catch (const Refusal& refusal) {
        if (kind == SaveKind::Silent && refusal.notice().text == numberTaken().text)
            state.JobSaved = false;
        return refused(refusal.notice());
    } catch (const data::UpdateConflict&) {
        return refused(changedMeanwhile(session, job, plan.storedNo));
    } catch (const data::LockBusy&) {
        return {SaveResult::Outcome::Failed, jobHeld()};
    } catch (const data::OutcomeUnknown& unknown) {
        state.Unsettled =
            UnsettledSave{unknown.token(),  plan.number, std::move(stored), plan.newJob, kind == SaveKind::Silent,
                          plan.opensLedger, mark};
        return {SaveResult::Outcome::NotKnown, notKnown(plan.number)};
    } catch (const data::ConnectionLost& lost) {
        // Told as it is: not as a number that another job took, which a read after the loss might seem to show.
        return failed(plan, kind, lost);
    } catch (const Error& error) {
        // A clerk who took the number meanwhile is refused by the unique key; tell it as a taken number.
        if ((plan.newJob || plan.number != plan.storedNo) && numberInUse(job.connection(), session, plan.number))
            return refused(numberTaken());
        return failed(plan, kind, error);
    } catch (const std::exception& error) {
        return failed(plan, kind, Error(QString::fromUtf8(error.what())));
    }
    SaveResult result{SaveResult::Outcome::Saved, advancePastTypedNumber(master, state, plan)};
    declaration.jobNo = plan.number;
    declaration.jobSendStation = sendStation(declaration);
    markStored(state,
               {{}, plan.number, std::move(stored), plan.newJob, kind == SaveKind::Silent, plan.opensLedger, mark});
    return result;
}

/// A press that found its earlier save stored, and then saved nothing of its own, says that the job is stored.
void tellEarlierSaveStored(SaveResult& result, const QString& number)
{
    static const QString nothing = QStringLiteral("\n\nNothing was saved.");
    if (result.outcome != SaveResult::Outcome::Failed || !result.notice || !result.notice->text.endsWith(nothing))
        return;
    result.notice->text.chop(nothing.size());
    result.notice->text += "\n\nJob " + number + " was stored by an earlier Save; the changes since were not saved.";
}

} // namespace

SaveResult storeDeclaration(Statements& job, const data::Connection& master, const StoreSession& session,
                            JobState& state, Declaration& declaration, SaveKind kind)
{
    if (state.ViewOnly)
        return refused({"This job is open for viewing only.", "Message"});
    bool foundStored = false;
    if (std::optional<SaveResult> unsettled = settleEarlierSave(job.connection(), state, foundStored))
        return *unsettled;
    SaveResult result = writeDeclaration(job, master, session, state, declaration, kind);
    if (foundStored)
        tellEarlierSaveStored(result, state.StoredJobNo);
    return result;
}

} // namespace darvolex::declaration::store
