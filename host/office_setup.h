#pragma once

#include "office_options.h"

#include "platform/data/connection.h"

namespace darvolex::office {

/// Makes the databases ready to work on, as the options ask: creates the tables and base rows in a database that is
/// still empty, with the parameters of the chosen branch, or fills new databases with the sample office. A database
/// that holds tables only gains the tables of later versions that it lacks (db::addMissingTables); its own tables and
/// rows stay as they are. The chosen branch must have its parameter row in the master database. Throws
/// darvolex::Error with the reason.
void prepareDatabases(const OfficeOptions& options, const data::Connection& jobs, const data::Connection& master);

} // namespace darvolex::office
