#pragma once

#include "platform/data/connection.h"

namespace darvolex::office {

/// Points the sample office's gateway settings at the gateway simulator in `programFolder`, which transmits nothing,
/// and writes its two API files into `sendFolder`, where the declaration file is written and where the simulator
/// looks for it. A real office is never pointed there: without settings it has no gateway at all.
void pointAtGatewaySimulator(const data::Connection& master, const QString& programFolder, const QString& sendFolder);

} // namespace darvolex::office
