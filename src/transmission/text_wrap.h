#pragma once

#include <QString>
#include <QStringList>

namespace darvolex::transmission {

/// How a free text is cut into the 35-character slots of its segment lines.
struct WrapLimits {
    /// Slots cut from the text at most; also the number of slots returned.
    int windows;
    /// When no more windows than this were cut, the rest of the text, however long, fills one more slot.
    int restAfter;
};

inline constexpr int kSlotWidth = 35;
/// Shipping marks: ten of the eleven slots go out.
inline constexpr WrapLimits kMarkingLimits{11, 9};
/// An item's extra description: eight of the nine slots go out.
inline constexpr WrapLimits kExtraDescriptionLimits{9, 7};

/// Cuts the text into slots of at most 35 characters, at the last blank of a window where a word would be split.
/// Line breaks inside a window become blanks (one at its start is dropped); every character of the text goes out
/// once, up to the last slot.
QStringList wrapText(QString text, const WrapLimits& limits);

} // namespace darvolex::transmission
