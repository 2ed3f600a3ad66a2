#pragma once

#include "declaration/store/notice.h"
#include "declaration/store/statements.h"

namespace darvolex::declaration::store {

/// One row of the activity log, written with the change that it reports: `message` says what `user` did, `title`
/// names the window it was done in (the module's title unless another is given). The one writer of the row.
void writeActivity(Statements& statements, const QString& user, const QString& message,
                   const QString& title = QString::fromLatin1(kModuleTitle));

/// The highest ROW_ID of the activity log: every row written after it lies past it.
double activityMark(Statements& statements);

/// How many rows of the activity log past `mark` are about the job: its save, a line of it, its deletion. The log
/// names the job by number alone, so a row about the same number in another branch counts too.
int activityAbout(Statements& statements, const QString& jobNo, double mark);

} // namespace darvolex::declaration::store
