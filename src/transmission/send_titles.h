#pragma once

#include <QString>

namespace darvolex::transmission {

/// Titles of the messages a send shows.
inline const QString kSendTitle = QStringLiteral("Send");
inline const QString kInvalidData = QStringLiteral("Invalid Data!");

} // namespace darvolex::transmission
