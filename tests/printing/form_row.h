#pragma once

#include <QString>

#include <utility>
#include <vector>

namespace darvolex::printing {

using Texts = std::vector<std::pair<int, QString>>;

/// A row of the form composed by hand: each text at its column, later texts over earlier ones.
inline QString row(const Texts& texts)
{
    QString line;
    for (const auto& [column, text] : texts) {
        if (line.size() < column + text.size())
            line = line.leftJustified(column + text.size());
        line.replace(column, text.size(), text);
    }
    return line;
}

} // namespace darvolex::printing
