#pragma once

#include <QStringList>

#include <optional>

namespace darvolex::joblist {

/// The next row, after `current` and round from the top, whose cell in `cells` matches `text`: it begins with the
/// text, or contains what follows a leading "*", ignoring letter case. Empty cells never match and the current row
/// is never tested, so a search always moves on. Nothing without a current row (-1).
std::optional<int> nextMatch(const QStringList& cells, int current, const QString& text);

} // namespace darvolex::joblist
