#pragma once

#include "platform/values/error.h"

#include <QString>

namespace darvolex::system {

/// The printer named for a job is not (or no longer) installed.
class UnknownPrinter : public Error
{
public:
    UnknownPrinter()
        : Error(QStringLiteral("The Printer Name you typed wasn't recognized."), "Spooler")
    {
    }
};

/// Hands print files to printers exactly as they stand, without any driver between: the form carries its own printer
/// codes. Tests put a stand-in in its place.
class Spooler
{
public:
    virtual ~Spooler() = default;

    /// Sends the file at `path` to `printer` as one document: each line followed by CR LF, also the last, every other
    /// byte (ESC, NUL) unchanged. Throws UnknownPrinter, or Error naming the step that failed; a document that failed
    /// part way is withdrawn, so the printer never receives half a form.
    virtual void sendFile(const QString& printer, const QString& documentName, const QString& path) = 0;
};

/// The system's print spooler.
class RawSpooler : public Spooler
{
public:
    void sendFile(const QString& printer, const QString& documentName, const QString& path) override;
};

} // namespace darvolex::system
