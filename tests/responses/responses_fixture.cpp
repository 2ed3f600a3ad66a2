/*
 * Writes the rows that the response tests read back, with the test's values bound to placeholders
 * and the remaining columns fixed in the statements. Registrations and messages carry their own
 * branch, while lines and queries go to KL, so only the first two can stand for another branch.
 * Query codes go to the master connection and the other rows to the job connection.
 */
#include "responses_fixture.h"

#include "shared/session_state.h"

namespace darvolex::test {

ResponsesTest::ResponsesTest()
    : office(GetParam())
    , jobs(office.jobConnection())
    , master(office.masterConnection())
{
    // Matches the CD2 that the statements below write as declaration type or system.
    session().SystemId = "CD2";
}

ResponsesTest::~ResponsesTest() = default;

void ResponsesTest::addRegistration(const Registration& row) const
{
    // Values are bound by position, so their order must follow the column list, skipping the fixed
    // CD2 and 14:05.
    jobs.execute("INSERT INTO RESPONSEK2 (BRANCH, JOB_NO, DECL_TYPE, REGISTED, MSG_TYPE, AA_REGNO, AA_DATE, AA_TIME, "
                 "STATUS, DUTY_AMT) VALUES (?, ?, 'CD2', ?, ?, ?, ?, '14:05', ?, ?)",
                 {row.branch, row.jobNo, row.registed, row.msgType, row.regNo, row.date, row.status, row.duty});
}

void ResponsesTest::addMessage(const Message& row) const
{
    jobs.execute("INSERT INTO RESPK2 (BRANCH, JOB_NO, DECL_TYPE, COUNTER, PRO_DATE, PRO_TIME, STATUS_CODE, MSG_TYPE, "
                 "REMARK1, SNRF, STATUS, DESPATCH) VALUES (?, ?, 'CD2', ?, ?, '11:40', ?, ?, ?, ?, ?, ?)",
                 {row.branch, row.jobNo, row.counter, QDate(2026, 3, 3), row.statusCode, row.msgType, row.remark,
                  row.snrf, row.status, row.despatch});
}

void ResponsesTest::addLine(const QString& jobNo, int counter, int lineNo, const QString& code, const QString& remark,
                            const QString& error) const
{
    jobs.execute("INSERT INTO RESPSTTK2 (BRANCH, JOB_NO, DECL_TYPE, COUNTER, LINE_NO, RES_CODE, REMARK, ERROR, "
                 "MSG_TYPE) VALUES ('KL', ?, 'CD2', ?, ?, ?, ?, ?, '963')",
                 {jobNo, counter, lineNo, code, remark, error});
}

void ResponsesTest::addQuery(const QString& jobNo, const QString& counter, const Value& code) const
{
    // JOB_CNT takes the message counter as text, "2" for counter 2.
    jobs.execute("INSERT INTO RESPQUERYK2 (BRANCH, JOB_NO, SYS_ID, JOB_CNT, CODE) VALUES ('KL', ?, 'CD2', ?, ?)",
                 {jobNo, counter, code});
}

void ResponsesTest::addQueryCode(const QString& code, const QString& description) const
{
    master.execute("INSERT INTO SYSPARA2 (TYPE, CODE, DESCR) VALUES ('QC', ?, ?)", {code, description});
}

} // namespace darvolex::test
