#pragma once

#include "platform/values/value.h"

#include <QString>

// How often a job's form has been printed, and how often a clerk may print it.

namespace darvolex::printing {

/// What the print window reads of the branch's settings. A branch without its settings row reads as if every
/// column were Null.
struct WindowSettings {
    /// 0: a clerk of the group "USER" may print a job once; anything else, Null included: twice.
    Value authorisedFormPrinting;
    /// Tell the page total before each job is sent.
    bool pageAlert = false;
    /// The supplier's name in the goods sheet.
    QString supplierName;
};

WindowSettings readWindowSettings();

/// The session's user belongs to the group "USER" of the branch, the only one whose prints are limited.
bool limitedToReprintRule();

/// The refusal for a limited clerk who asks to print a job already printed `storedCopies` times (Null: never);
/// empty when the print is allowed.
QString reprintRefusal(const Value& storedCopies, const Value& authorisedFormPrinting);

/// The job's stored print count in the session's branch; Null when it was never printed or has no row.
Value storedCopies(const QString& jobNo);

/// Adds one printed copy to the job's stored count, in a single statement.
void countPrintedCopy(const QString& jobNo);

} // namespace darvolex::printing
