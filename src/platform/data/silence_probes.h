#pragma once

#include <array>
#include <utility>

// How a PostgreSQL connection notices that the computer at its other end has gone silent: after 10 seconds without a
// word, 3 probes 5 seconds apart. The office sets them on its own side of every connection, where a dropped network
// or a stopped server is then noticed (host/database_address.cpp), and on the server's side of the connection that
// holds a send's lock, which the server then drops with the lock once the office's computer is gone
// (transmission/hand_over_hold.cpp). Each side adds its own limit for what it sent and was not taken.
namespace darvolex::data {

/// The connection parameters by their names in a PostgreSQL URL; the server's settings are the same names with
/// "tcp_" before them.
inline constexpr std::array<std::pair<const char*, const char*>, 3> kSilenceProbes{{
    {"keepalives_idle", "10"},
    {"keepalives_interval", "5"},
    {"keepalives_count", "3"},
}};

} // namespace darvolex::data
