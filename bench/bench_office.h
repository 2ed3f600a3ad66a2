#pragma once

#include "bench_rows.h"
#include "bench_scale.h"

#include "platform/data/connection.h"

#include <QString>

namespace darvolex::bench {

/// How large a generated office is. The full office has 100,000 jobs of 5 items, 12,000 tariff lines and 5,000
/// traders.
struct OfficeSize {
    int jobs = 100000;
    int itemsPerJob = 5;
    int tariffs = 12000;
    int traders = 5000;
    int days = 10; // the jobs are opened over this many days from 1 March 2026
};

/// The branch "HQ1" of jobs J1 to Jn. Every job has its header, details, two partners, charges, a sea row, its items,
/// a document and a container; every tenth is sent and every twentieth registered. The same rows on either engine,
/// each table filled by one statement, all of them in one transaction per database.
inline void fillOffice(const data::Connection& job, const data::Connection& master, const OfficeSize& size)
{
    const auto rows = [](const data::Connection& db, int count, const QString& insert) {
        insertNumbered(db, count, insert);
    };
    Filling jobs(job);
    const QString opened = daysAfter(job, "2026-03-01 10:00:00", QString("i % %1").arg(size.days));
    rows(job, size.jobs,
         "INSERT INTO JOBFILE (BRANCH, JOB_NO, SMK_TYPE, TRX_TYPE, TRPT_MODE, L_TRADER, TOT_INV, OPEN_DATE)"
         " SELECT 'HQ1', 'J' || i, '2', '2', '1', 'T' || (i % 50), i, "
             + opened + " FROM n");
    const QString sent = "CASE WHEN i % 10 = 0 THEN 1 ELSE 0 END";
    rows(job, size.jobs,
         "INSERT INTO C2DTLS (BRANCH, JOB_NO, SENDING, SEND_COUNT, WEIGHT) SELECT 'HQ1', 'J' || i, " + sent + ", "
             + sent + ", i FROM n");
    for (const char* category : {"1", "2"})
        rows(job, size.jobs,
             QString("INSERT INTO JOBTRD (BRANCH, JOB_NO, SMK_TYPE, SUB_JOB, CATEGORY, NAME)"
                     " SELECT 'HQ1', 'J' || i, 'K2', '00', '%1', 'Trader ' || i FROM n")
                 .arg(category));
    rows(job, size.jobs,
         "INSERT INTO JWRKNOTE (BRANCH, JOB_NO, SMK_TYPE, PORT_CHGR) SELECT 'HQ1', 'J' || i, 'K2', 1 FROM n");
    rows(job, size.jobs,
         "INSERT INTO SMKSEA (BRANCH, JOB_NO, TRX_TYPE, VESSEL_ID) SELECT 'HQ1', 'J' || i, 'K2', 'V1' FROM n");
    for (int line = 1; line <= size.itemsPerJob; ++line)
        rows(job, size.jobs,
             QString("INSERT INTO C2ITEM (BRANCH, JOB_NO, LINE_NO, ITEM_NO, ITEM_DESC1)"
                     " SELECT 'HQ1', 'J' || i, '%1', '%2', 'Goods' FROM n")
                 .arg(line)
                 .arg(line, 4, 10, QChar(u'0')));
    rows(job, size.jobs, "INSERT INTO C2DOC (BRANCH, JOB_NO, LINE_NO, CODE) SELECT 'HQ1', 'J' || i, '1', '811' FROM n");
    rows(job, size.jobs,
         "INSERT INTO JCONTAINE (BRANCH, JOB_NO, TRX_TYPE, LINE_NO) SELECT 'HQ1', 'J' || i, 'K2', '0001' FROM n");
    rows(job, size.jobs,
         "INSERT INTO RESPONSEK2 (BRANCH, JOB_NO, DECL_TYPE, REGISTED) SELECT 'HQ1', 'J' || i, 'CD2', 1 FROM n"
         " WHERE i % 20 = 0");
    jobs.commit();

    Filling masters(master);
    master.execute("INSERT INTO SMKPARA (BRANCH, SYS_ID, NEXT_JOB_NO, STATION) VALUES ('HQ1', 'CD2', 1, 'KLS')");
    rows(master, size.tariffs, "INSERT INTO TARIFF (TC_CODE, TC_DESC1) SELECT 'TC' || i, 'Tariff line' FROM n");
    rows(master, size.traders,
         "INSERT INTO TRADER (BRANCH, TRADER, CATEGORY, NAME) SELECT 'HQ1', 'T' || i, '2', 'Trader' FROM n");
    masters.commit();
}

/// The full office divided by `divisor`, at the bench scale.
inline OfficeSize officeOf(int divisor)
{
    const OfficeSize full;
    return {.jobs = scaled(full.jobs / divisor, full.days),
            .tariffs = scaled(full.tariffs / divisor),
            .traders = scaled(full.traders / divisor)};
}

/// A job of the office that is neither sent nor registered, halfway through its numbers.
inline QString unsentJob(const OfficeSize& size)
{
    return QString("J%1").arg(size.jobs / 2 / 10 * 10 + 1);
}

} // namespace darvolex::bench
