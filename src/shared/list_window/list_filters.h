#pragma once

#include "platform/data/recordset.h"

#include <QDate>
#include <QString>

// What the list windows narrow their jobs with. The conditions are typed values, so that a typed job number or a
// user id is matched as it stands: no quote, star or percent sign in it changes what is found.

namespace darvolex::list_window {

/// Jobs opened on any day from `start` to `end`, both whole days, in the date column `column`.
data::Filter openedBetween(QDate start, QDate end, const QString& column = QStringLiteral("OPEN_DATE"));

/// The same, kept to the jobs that this user opened (`by_user`).
data::Filter openedBetweenBy(QDate start, QDate end, const QString& user);

/// The job of this number; blanks around the typed text do not count.
data::Filter jobNumbered(const QString& typed, const QString& column = QStringLiteral("JOB_NO"));

/// Whether a list window fills itself when it opens: the show-today flag of the session branch's "CD2" parameters;
/// off without such a row.
bool showTodayJobs();

/// Ticks or unticks the flag column of every top-level row; other fields are left alone. The set ends on its
/// last row.
void tickAll(data::Recordset& rows, const QString& column, bool ticked);

} // namespace darvolex::list_window
