#pragma once

#include "platform/data/connection.h"

#include <QString>
#include <QStringList>

namespace darvolex::declaration {

/// What a deletion of item lines did.
struct ItemDeletion {
    /// The item lines deleted.
    int lines = 0;
    /// The rows that it wrote to the activity log.
    int logged = 0;
};

/// Deletes the item lines of the job in the branch, each with its item codes and vehicle details, and logs each
/// deletion; then numbers the remaining lines again from 1. The deletes and their log rows are one transaction: on a
/// database error nothing is deleted and the error is thrown. A line no longer stored deletes and logs nothing.
ItemDeletion deleteItemLines(const data::Connection& job, const QString& branch, const QString& user,
                             const QString& jobNo, const QStringList& lineNos);

} // namespace darvolex::declaration
