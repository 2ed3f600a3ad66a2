/*
 * Fills an office with the sample data and prints each job of branch KL twice, first as the EDI
 * form and then as the manual one, expecting a file path and no error text from each run. The
 * fixture builds its office for the engine given as the test parameter.
 */
#include "sample/sample_office.h"
#include "support/clerk_session.h"
#include "support/office.h"

#include "printing/window/print_run.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// The sample office's jobs hold every value that a saved job holds, so that each one prints on either form.

namespace darvolex {
namespace {

class SamplePrint : public test::OnBothEngines
{
protected:
    test::Office office{GetParam()};
};

TEST_P(SamplePrint, EveryJobPrintsOnBothFormsWithoutAnError)
{
    office::writeSampleOffice(office.jobConnection(), office.masterConnection());
    const test::ClerkSession clerk(office);
    QTemporaryDir folder;
    data::Recordset jobs = office.jobConnection().query("SELECT JOB_NO FROM JOBFILE WHERE BRANCH = 'KL'");
    int printed = 0;
    for (jobs.moveFirst(); !jobs.atEnd(); jobs.moveNext()) {
        for (const bool ediForm : {true, false}) {
            const QString jobNo = jobs.value(0).text();
            const printing::PrintRun run = printing::runPrintJob(
                {.branch = "KL", .jobNo = jobNo, .declarant = "D001", .station = "B10", .ediForm = ediForm},
                QDir(folder.path()));
            EXPECT_EQ(run.errorText.toStdString(), "") << jobNo.toStdString() << (ediForm ? " EDI" : " manual");
            EXPECT_FALSE(run.path.isEmpty());
            ++printed;
        }
    }
    // Seven KL jobs on two forms make 14 runs; the exact count also fails the test when the query
    // finds no job and the loop checks nothing.
    EXPECT_EQ(printed, 14);
}

DARVOLEX_ON_BOTH_ENGINES(SamplePrint);

} // namespace
} // namespace darvolex
