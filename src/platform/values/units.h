#pragma once

#include <QColor>

namespace darvolex {

/// A colour given as 0xBBGGRR.
constexpr QColor colourFromBgr(int bgr)
{
    return {bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF};
}

/// A twip is a fifteenth of a pixel.
constexpr int twipsToPixels(int twips)
{
    return (twips + 7) / 15;
}

} // namespace darvolex
