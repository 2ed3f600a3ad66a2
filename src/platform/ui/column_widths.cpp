#include "platform/ui/column_widths.h"

#include "platform/values/units.h"

#include <algorithm>
#include <cmath>

namespace darvolex::ui {

namespace {

constexpr double kDesignedDigitWidth = 6.0;

} // namespace

int pixelsForFont(int pixels, int digitWidth)
{
    return int(std::lround(pixels * std::max(1.0, digitWidth / kDesignedDigitWidth)));
}

int columnPixels(int twips, int digitWidth)
{
    return pixelsForFont(twipsToPixels(twips), digitWidth);
}

} // namespace darvolex::ui
