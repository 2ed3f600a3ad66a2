#pragma once

#include <QString>

class QLineEdit;
class QWidget;

namespace darvolex::data {
class Recordset;
}

// The checks of single boxes that the editor's saves and the invoice check run. A check that fails tells the clerk,
// brings the box's page of the window's tab control SSTab1 forward, colours the box light red and answers true;
// one that passes colours the box as a right box and answers false. Callers stop at the first true.
namespace darvolex::declaration {

/// Whether a code check lets an empty box pass.
enum class CodeMode { Mandatory, Optional };

/// The failure report: `message` ("Invalid Entry!"), page `page` of SSTab1 forward, the control light red, and the
/// keyboard on it when `focus`. Without `mark` the colour stays.
void reportFieldFault(QWidget* control, const QString& message, int page, bool focus, bool mark = true);

/// Blanks only count as empty; right boxes turn light cyan.
bool CheckMandatoryText(QLineEdit& box, const QString& message, int page);

/// A number of 0 or more; right boxes turn light cyan (the Plain form: white).
bool CheckMandatoryNumber(QLineEdit& box, const QString& whenEmpty, const QString& whenInvalid, int page);
bool CheckMandatoryNumberPlain(QLineEdit& box, const QString& whenEmpty, const QString& whenInvalid, int page);

/// The trimmed text must be a `field` of `codes`; only a box with no character at all counts as empty, and an
/// Optional one passes then, colour unchanged. The keyboard stays where it is. Right boxes turn light cyan (the
/// Plain form: white). The filter of the look-up stays on `codes`.
bool CheckCodeExists(QLineEdit& box, data::Recordset& codes, const QString& field, const QString& whenEmpty,
                     const QString& whenUnknown, int page, CodeMode mode);
bool CheckCodeExistsPlain(QLineEdit& box, data::Recordset& codes, const QString& field, const QString& whenEmpty,
                          const QString& whenUnknown, int page, CodeMode mode);

} // namespace darvolex::declaration
