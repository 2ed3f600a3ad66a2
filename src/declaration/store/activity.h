#pragma once

#include "declaration/store/statements.h"

namespace darvolex::declaration::store {

/// One row of the activity log, written with the change that it reports.
void writeActivity(Statements& statements, const QString& user, const QString& message);

} // namespace darvolex::declaration::store
