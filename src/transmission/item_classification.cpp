/*
 * Turns stored tariff codes into the form a message carries, and finds their duty type in the
 * batch's tariff tables. The lookups take the code with its separators still in place.
 */
#include "transmission/item_classification.h"

#include "transmission/k2_writers.h"

namespace darvolex::transmission {

namespace {

QString expType(const Lookup& tariff, const QString& key)
{
    const Row* row = tariff.find(key);
    return row ? row->raw(QStringLiteral("EXP_TYPE")) : QString();
}

} // namespace

QString StripHSCodeDots(const QString& code)
{
    if (code.size() < 8)
        return {};
    // Characters 4 and 7, counted from 0, are dropped by position, whatever they are.
    return code.left(4) + code.mid(5, 2) + code.mid(8);
}

QString GetAHTNSubType(const K2Batch& batch, const QString& code, const QString& subCode)
{
    if (code.size() < 8)
        return {};
    const Row* sub = subCode.isEmpty() ? nullptr : batch.ahtnSubTypes.find(subCode);
    QString rest = code.mid(8);
    // The rest "10 00" becomes "1000", which makes ten digits with the six before it.
    if (batch.newAhtn)
        rest = rest.left(2) + rest.right(2);
    return code.left(4) + code.mid(5, 2) + rest + (sub ? sub->text(QStringLiteral("SUB_TYPE")) : QString());
}

QString GetTariffExpType(const K2Batch& batch, const QString& code)
{
    return expType(batch.tariff, code);
}

QString GetAHTNItemExpType(const K2Batch& batch, const QString& code, const QString& subCode)
{
    return expType(batch.ahtnTariff, ahtnKey(batch.newAhtn, code, subCode));
}

QString ahtnKey(bool newAhtn, const QString& code, const QString& subCode)
{
    // The separator keeps "12" with "3" apart from "1" with "23".
    return newAhtn ? code : code + u'\x1F' + subCode;
}

} // namespace darvolex::transmission
