/*
 * Keeps the figures behind the limit on printing a job's form again, for the session's branch.
 * readWindowSettings supplies the setting and storedCopies the count that reprintRefusal weighs.
 * reprintRefusal looks at nothing but those two values, so whether the clerk is limited at all is
 * a separate question, answered by limitedToReprintRule. countPrintedCopy raises the count that
 * storedCopies reads.
 */
#include "printing/window/print_counts.h"

#include "shared/recordset_access.h"
#include "shared/session_state.h"

namespace darvolex::printing {

WindowSettings readWindowSettings()
{
    WindowSettings settings;
    data::Recordset row =
        OpenMasterRecordset("SELECT * FROM SMKPARA WHERE BRANCH = ? AND SYS_ID = 'CD2'", {session().Branch});
    if (row.isEmpty())
        return settings;
    row.moveFirst();
    // A setting left empty reads as one never set.
    if (const Value authorised = row.value("AUTHORIEDFORMPRINTING"); !authorised.isBlank())
        settings.authorisedFormPrinting = authorised;
    settings.pageAlert = row.value("PAGE_ALERT").flag();
    // An office whose settings predate the supplier's name prints the sheet without one.
    if (row.hasColumn("SUPPLIER_NAME"))
        settings.supplierName = row.text("SUPPLIER_NAME");
    return settings;
}

bool limitedToReprintRule()
{
    const SessionState& state = session();
    data::Recordset access =
        OpenRecordset("SELECT GROUPID FROM USER_ACCESS WHERE USERID = ? AND BRANCH = ?", {state.User, state.Branch});
    // A user without an access row in the branch counts as not limited.
    if (access.isEmpty())
        return false;
    access.moveFirst();
    // The group is compared as stored: only "USER" itself is limited.
    return access.value("GROUPID").text() == u"USER";
}

QString reprintRefusal(const Value& storedCopies, const Value& authorisedFormPrinting)
{
    // The number that this print would carry. A stored 1 gives 2, refused when one print is
    // allowed but passed when two are; a stored 2 gives 3, refused either way. Null gives 0 and
    // passes both tests.
    const double printNumber = storedCopies.isNull() ? 0 : storedCopies.number() + 1;
    const bool onePrintOnly = !authorisedFormPrinting.isNull() && authorisedFormPrinting.number() == 0;
    if (onePrintOnly && printNumber > 1)
        return QStringLiteral("You are not allow to do second printing, Please inform Adminstrator for futher "
                              "instruction!");
    if (!onePrintOnly && printNumber > 2)
        return QStringLiteral("You are not allow to do another printing, Please inform Adminstrator for futher "
                              "instruction!");
    return {};
}

Value storedCopies(const QString& jobNo)
{
    data::Recordset row = OpenRecordset("SELECT NOOFCOPIES FROM JOBFILE WHERE BRANCH = ? AND JOB_NO = ? AND "
                                        "TRX_TYPE = '2' AND SMK_TYPE = '2'",
                                        {session().Branch, jobNo});
    if (row.isEmpty())
        return {};
    row.moveFirst();
    return row.value("NOOFCOPIES");
}

void countPrintedCopy(const QString& jobNo)
{
    // Null plus 1 is Null in SQL, so without COALESCE a first print would stay uncounted; with it
    // Null becomes 1, then 2. The conditions must stay in step with those in storedCopies.
    session().Connection.execute("UPDATE JOBFILE SET NOOFCOPIES = COALESCE(NOOFCOPIES, 0) + 1 WHERE BRANCH = ? AND "
                                 "JOB_NO = ? AND TRX_TYPE = '2' AND SMK_TYPE = '2'",
                                 {session().Branch, jobNo});
}

} // namespace darvolex::printing
