#pragma once

class QLabel;
class QVBoxLayout;
class QWidget;

// How a window of the office is set out: its banner across the top, and beneath it a body that scrolls once the
// window is made smaller than its controls need, so that tiled and cascaded windows still show every control whole.

namespace darvolex::ui {

/// Lays `window` out as its banner (none when null) above a frameless scroll area, and returns the layout of the
/// scroll area's contents for the window's controls. The area asks for the room that the controls want, so that the
/// window opens at its natural size and scrolls only when made smaller.
QVBoxLayout* scrollingBody(QWidget& window, QLabel* banner);

/// The office's one look for a window's banner: white bold text on the office's blue; `pointSize` 0 keeps the
/// window's font size.
void styleBanner(QLabel& banner, int pointSize = 0);

} // namespace darvolex::ui
