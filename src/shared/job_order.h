#pragma once

#include "platform/data/recordset.h"

#include <QStringList>

// One order of job numbers in every list, tree and report, on either engine: the order of the program's sort, in
// which texts compare without their trailing blanks and with letter case folded, then character by character by the
// characters' codes ("J 1", "J+1", "J-1", "J/1", "J1", "J10", "j2", "J9", "J_1", "JA", "J~1"). The database's own
// order is not used for it: PostgreSQL's nocase collation puts blanks and signs before digits and letters and weighs
// them after the letters, and SQLite folds only the 26 letters of ASCII. docs/job-number-order.md sets the rule out.
namespace darvolex {

/// Whether two job numbers name one job, as the lists see them: blanks around a number do not count, nor letter case.
bool sameJobNumber(const QString& left, const QString& right);

/// Whether `listed`, the number of a row in a list read once, is `taken`, a number taken from a row of that same
/// read (a tree or a selection filled from it), spelt alike character for character. It finds again the very row a
/// number came from, whose columns a reset or a print then uses. Two numbers that sameJobNumber() calls one job
/// (another letter case, blanks) are two rows to an SQLite file, and the other row's columns would be the wrong ones.
bool sameListedRow(const QString& listed, const QString& taken);

/// The rows sorted by `columns` in that order, stably, so that rows equal by them keep the order in which they were
/// read; at the first row. The columns name the job number and what orders equal numbers (the opening date, say).
void sortByJobNumber(data::Recordset& rows, const QStringList& columns);

} // namespace darvolex
