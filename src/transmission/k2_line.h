#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <utility>

namespace darvolex::transmission {

/// One segment line: a tag of three letters and a blank, or a four-letter group tag, then the fields, the first
/// directly after the tag and every later one after a single blank.
class K2Line
{
public:
    explicit K2Line(const QString& tag)
    {
        m_text.reserve(kTypicalLength);
        m_text += tag;
        if (tag.size() == 3)
            m_text += u' ';
    }

    /// The next field, after a blank unless it is the first.
    K2Line& operator<<(const QString& field)
    {
        if (m_fields++ > 0)
            m_text += u' ';
        m_text += field;
        return *this;
    }
    K2Line& operator<<(const char* field)
    {
        if (m_fields++ > 0)
            m_text += u' ';
        m_text += QLatin1String(field);
        return *this;
    }

    /// A field joined to the previous one with nothing between them.
    K2Line& glue(const QString& field)
    {
        m_text += field;
        return *this;
    }

    const QString& text() const { return m_text; }

private:
    static constexpr qsizetype kTypicalLength = 80;
    QString m_text;
    int m_fields = 0;
};

/// The lines of the flat file as they are written: single-byte text, each line ended by CR LF.
class K2Output
{
public:
    /// A control character inside a field, a line break above all, would start a forged segment: it goes out as a
    /// blank. A line of texts from a master table names the table ("the vessel table"), for the clerk to mend there.
    void write(const K2Line& line, const char* source = nullptr);

    /// The file's content in the gateway's code page.
    QByteArray bytes() const;
    /// The lines written so far, for reading back.
    QStringList lines() const;

    /// The first line written since the last call that holds a letter the code page lacks, and where its texts came
    /// from; an empty line for none.
    struct OutsideLine {
        QString line;
        const char* source = nullptr;
    };
    OutsideLine takeLineOutsideCodePage() { return std::exchange(m_outsideCodePage, OutsideLine()); }

private:
    QByteArray m_bytes; // in the code page already: the lines are converted as they are written
    OutsideLine m_outsideCodePage;
};

} // namespace darvolex::transmission
