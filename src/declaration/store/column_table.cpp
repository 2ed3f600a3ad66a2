/*
 * Converts between the boxes of a record and the values of their columns, with the Form choosing
 * the rule. On the way out, convertForStore trims, cuts or parses the text and throws a Refusal
 * that names the box when the entry does not fit. On the way in, a date or flag that cannot be
 * converted becomes today or an unticked box instead of an error.
 */
#include "declaration/store/column_table.h"

#include "declaration/store/notice.h"
#include "platform/values/numbers.h"
#include "platform/values/text.h"

namespace darvolex::declaration::store {

namespace {

double numberOrRefuse(const QString& text, const char* box)
{
    if (trim(text).isEmpty())
        return 0;
    if (auto number = parseNumber(text))
        return *number;
    throw Refusal({QString("Only Number Allowed...\n\n%1: %2").arg(box, text), "Warning", ui::Icon::Critical, box});
}

int codeLength(Form form)
{
    switch (form) {
    case Form::Code1:
        return 1;
    case Form::Code2:
        return 2;
    default:
        return 6;
    }
}

} // namespace

Value convertForStore(Form form, const QString& text, const char* box, int size)
{
    QString stored;
    switch (form) {
    case Form::Amount2:
        return roundFixed(numberOrRefuse(text, box), 2);
    case Form::Amount4:
        return roundFixed(numberOrRefuse(text, box), 4);
    case Form::Count:
        return numberOrRefuse(text, box);
    case Form::Code1:
    case Form::Code2:
    case Form::Code6:
        // Outer blanks go before the cut, so Code2 makes "12" of " 12 - Text"; an entry shorter
        // than the code is kept whole.
        stored = trim(text).left(codeLength(form));
        break;
    case Form::AsTyped:
        stored = text;
        break;
    case Form::Lines:
        stored = toCrLf(trim(text));
        break;
    default:
        stored = trim(text);
    }
    // The length is measured after conversion: trimmed blanks do not count, but under Lines each
    // line break counts as two characters. Numbers have already returned above.
    if (size > 0 && stored.size() > size)
        throw Refusal({QString("The entry in %1 is longer than %2 characters.").arg(box).arg(size), "Invalid Entry!",
                       ui::Icon::Information, box});
    return stored;
}

Value convertDate(const Moment& date)
{
    return Value(date);
}

QString loadedText(Form form, const Value& stored)
{
    switch (form) {
    case Form::Amount2:
        return formatNumber(stored, "0.00");
    case Form::Amount4:
        return formatNumber(stored, "0.0000");
    default:
        return stored.text();
    }
}

Moment loadedDate(const Value& stored)
{
    try {
        const Moment date = stored.moment();
        return date.date.isValid() ? date : Moment{Clock::today()};
    } catch (const ConversionError&) {
        return Moment{Clock::today()};
    }
}

bool loadedFlag(Form form, const Value& stored)
{
    // Nothing but the exact text "1" ticks the box here; the other forms take whatever flag() can
    // convert.
    if (form == Form::FlagOne)
        return stored.text() == "1";
    try {
        return stored.flag();
    } catch (const ConversionError&) {
        return false;
    }
}

} // namespace darvolex::declaration::store
