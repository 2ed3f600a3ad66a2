#pragma once

#include <vector>

namespace darvolex::db {

/// A SQL file of this folder, built into the program.
struct SqlText {
    const char* file;
    const char* text;
};

/// The schema, the base rows and the stored procedures (procedures/*.sql).
extern const std::vector<SqlText> kSqlTexts;

} // namespace darvolex::db
