#pragma once

// The windows' column widths were chosen for a dialog font whose digits are 6 pixels wide. In a wider font a column
// grows as much, so that a date or an amount that fitted still fits; a narrower font keeps the widths as they are.

namespace darvolex::ui {

/// A width in pixels of that dialog font as pixels of a font whose digits are `digitWidth` pixels wide.
int pixelsForFont(int pixels, int digitWidth);

/// A width in twips as pixels of a font whose digits are `digitWidth` pixels wide.
int columnPixels(int twips, int digitWidth);

} // namespace darvolex::ui
