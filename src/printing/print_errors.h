#pragma once

#include "platform/values/error.h"

#include <QString>

namespace darvolex::printing {

/// The error text of one print job, shown to the clerk after the job: one entry for each step that failed, joined by
/// "+", each naming the step so that the office can tell where a form went wrong. It also notes whether the form
/// held letters that the printer cannot print, which is no error: the form goes out with "?" in their place.
class PrintErrors
{
public:
    /// Appends "Error : <description>, Module : <step>, Source : <source>".
    void add(QStringView step, const Error& error);
    /// Replaces everything gathered so far, for the messages that stand alone.
    void replace(const QString& text) { m_text = text; }

    const QString& text() const { return m_text; }
    bool isEmpty() const { return m_text.isEmpty(); }

    void noteUnprintableLetters() { m_unprintableLetters = true; }
    bool hadUnprintableLetters() const { return m_unprintableLetters; }

private:
    QString m_text;
    bool m_unprintableLetters = false;
};

} // namespace darvolex::printing
