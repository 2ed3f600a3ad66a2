#pragma once

#include "support/office.h"

#include <QStringList>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& texts, std::ostream* out)
{
    *out << "\n  " << texts.join("\n  ").toStdString();
}

namespace darvolex::declaration::item::test {

void addItem(const data::Connection& job, const QString& branch, const QString& jobNo, const QString& lineNo,
             const QString& itemNo, const QString& description);
void addItemCode(const data::Connection& job, const QString& branch, const QString& jobNo, const QString& lineNo,
                 int itemLine, const QString& code);
void addVehicle(const data::Connection& job, const QString& branch, const QString& jobNo, const QString& lineNo,
                const QString& brand);

/// The rows of one job in one branch in line order, their cells joined by "|": the item rows as LINE_NO, ITEM_NO,
/// ITEM_DESC1; the item codes as LINE_NO, ITEM_LINE, HS_CODE; the vehicles as LINE_NO, BRAND.
QStringList itemRows(const data::Connection& job, const QString& branch, const QString& jobNo);
QStringList itemCodeRows(const data::Connection& job, const QString& branch, const QString& jobNo);
QStringList vehicleRows(const data::Connection& job, const QString& branch, const QString& jobNo);

/// Each row of a query as its cells' texts joined by "|".
QStringList rowTexts(const data::Connection& connection, const QString& sql, const data::Params& params = {});

} // namespace darvolex::declaration::item::test
