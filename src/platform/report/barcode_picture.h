#pragma once

#include <QImage>
#include <QString>

namespace darvolex::layout {

/// The text as Code 128 bars, one pixel a module, with quiet zones; null when the text holds anything but ASCII,
/// which no scanner would read back as written.
QImage code128Picture(const QString& text);

} // namespace darvolex::layout
