#pragma once

#include "support/office.h"

#include <QProcess>

#include <functional>

namespace darvolex::transmission::test {

/// Starts `user`'s send of `jobNo` from `office` into `sendFolder`, at station PKG for declarant D1, in a clerk's
/// program of its own (send_worker), with `more` of its options.
void startSending(QProcess& worker, const darvolex::test::Office& office, const QString& sendFolder,
                  const QString& user, const QString& jobNo, const QStringList& more = {});

/// Waits while the worker runs until `condition` holds; false when it ended first or a minute went by.
bool waitUntil(QProcess& worker, const std::function<bool()>& condition);

} // namespace darvolex::transmission::test
