#pragma once

#include "printing/print_job.h"

#include <QDir>

namespace darvolex::printing {

/// What one run of a job's form left behind.
struct PrintRun {
    /// The print file; empty when the run wrote none.
    QString path;
    /// The run's error text; empty when all went well.
    QString errorText;
    /// Main pages and continuation sheets.
    int pageCount = 0;
    /// Whether the form held letters that the printer cannot print; they came out as "?".
    bool unprintableLetters = false;
    /// Whether the print file holds none of the job's pages: the chosen range lies beyond them.
    bool noPageInRange = false;
};

/// The session's report folder, where print files are written.
QDir reportFolder();

/// Lays out the form of the session's job from its stored rows and the branch's settings and writes its print file
/// into `folder`. Everything the layout needs is built for this run alone.
PrintRun runPrintJob(const PrintRequest& request, const QDir& folder);

} // namespace darvolex::printing
