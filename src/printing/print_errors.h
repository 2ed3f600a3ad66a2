#pragma once

#include "platform/values/error.h"

#include <QString>

namespace darvolex::printing {

/// The error text of one print job, shown to the clerk after the job: one entry for each step that failed, joined by
/// "+", each naming the step so that the office can tell where a form went wrong.
class PrintErrors
{
public:
    /// Appends "Error : <description>, Module : <step>, Source : <source>".
    void add(QStringView step, const Error& error);
    /// Replaces everything gathered so far, for the messages that stand alone.
    void replace(const QString& text) { m_text = text; }

    const QString& text() const { return m_text; }
    bool isEmpty() const { return m_text.isEmpty(); }

private:
    QString m_text;
};

} // namespace darvolex::printing
