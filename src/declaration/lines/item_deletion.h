#pragma once

#include "platform/data/connection.h"

#include <QString>
#include <QStringList>

namespace darvolex::declaration {

/// Deletes the item lines of the job in the branch, each with its item codes and vehicle details, and logs each
/// deletion; then numbers the remaining lines again from 1. The deletes and their log rows are one transaction: on a
/// database error nothing is deleted and the error is thrown. Returns how many item lines were deleted; a line no
/// longer stored deletes and logs nothing.
int deleteItemLines(const data::Connection& job, const QString& branch, const QString& user, const QString& jobNo,
                    const QStringList& lineNos);

} // namespace darvolex::declaration
