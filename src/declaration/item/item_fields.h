#pragma once

#include "platform/values/numbers.h"
#include "platform/values/text.h"
#include "platform/values/value.h"
#include "shared/combo_filling.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QSignalBlocker>

#include <functional>

// Small conversions between stored values and the item editor's boxes.
namespace darvolex::declaration::item {

/// A stored number in a box's pattern; Null, empty or blank give the empty text.
inline QString patterned(const Value& value, const QString& pattern)
{
    if (value.isBlank())
        return {};
    return formatNumber(value.isText() ? Value(trim(value.text())) : value, pattern.toStdString());
}

/// A tariff rate in "0.0000"; Null, empty or blank give "0.0000".
inline QString rateOrZero(const Value& value)
{
    return value.isBlank() ? QStringLiteral("0.0000") : patterned(value, "0.0000");
}

/// A box's text as a stored number in its pattern; what is no number counts as 0.
inline Value storedNumber(const QString& text, const QString& pattern)
{
    return toNumber(formatNumber(leadingNumber(trim(text)), pattern.toStdString()));
}

/// True when the code has the layout of the mask in every place: a digit for each "#", the literals in theirs.
inline bool fitsMask(const QString& code, const QString& mask)
{
    if (code.size() != mask.size())
        return false;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        if (mask[i] == QLatin1Char('#') ? !code[i].isDigit() : code[i] != mask[i])
            return false;
    }
    return true;
}

/// Sets a check box and runs its click behaviour once, whether or not the value changed.
inline void setTicked(QAbstractButton* box, bool ticked, const std::function<void()>& clicked)
{
    {
        const QSignalBlocker quiet(box);
        box->setChecked(ticked);
    }
    clicked();
}

/// Shows a stored one-letter code in a list, as SelectStoredCode does, and runs its selection behaviour once.
inline void selectStored(QComboBox* list, const QString& code, const std::function<void()>& selected)
{
    {
        const QSignalBlocker quiet(list);
        SelectStoredCode(*list, code, code, 1);
    }
    selected();
}

} // namespace darvolex::declaration::item
