#pragma once

namespace darvolex::declaration::store {

/// The order of a job's items (C2ITEM) wherever they are read: by item number. Two that share one, as another program
/// may store them, go by their line numbers read as numbers, and one without a number comes first. Without the last
/// two the engines would order such items each its own way, and PostgreSQL as it happens to find the rows.
inline constexpr const char* kItemOrder =
    "ORDER BY CASE WHEN ITEM_NO IS NULL THEN 0 ELSE 1 END, ITEM_NO, length(LINE_NO), LINE_NO";

} // namespace darvolex::declaration::store
