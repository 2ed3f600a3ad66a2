#pragma once

#include <QStringList>

#include <vector>

namespace darvolex::printing {

/// One item's extra description as the sheets need it.
struct ItemDescription {
    QString itemNumber;
    QString extraDescription;
};

/// The extra-description sheet rows: for each item that has one, a heading and its description wrapped at 35.
QStringList extraDescriptionRows(const std::vector<ItemDescription>& items);

} // namespace darvolex::printing
