#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVarLengthArray>

#include <utility>

namespace darvolex::transmission {

/// One segment line: a tag of three letters and a blank, or a four-letter group tag, then the fields, the first
/// directly after the tag and every later one after a single blank.
class K2Line
{
public:
    explicit K2Line(QStringView tag)
    {
        append(tag);
        if (tag.size() == 3)
            m_text.append(u' ');
    }

    /// The next field, after a blank unless it is the first.
    K2Line& operator<<(QStringView field)
    {
        if (m_fields++ > 0)
            m_text.append(u' ');
        append(field);
        return *this;
    }
    K2Line& operator<<(const char* field)
    {
        if (m_fields++ > 0)
            m_text.append(u' ');
        for (; *field; ++field)
            m_text.append(char16_t(uchar(*field)));
        return *this;
    }

    /// A field joined to the previous one with nothing between them.
    K2Line& glue(QStringView field)
    {
        append(field);
        return *this;
    }

    QStringView text() const { return {m_text.data(), m_text.size()}; }

private:
    void append(QStringView text) { m_text.append(text.utf16(), text.size()); }

    // A file has hundreds of thousands of lines: one that fits here is built without an allocation of its own.
    QVarLengthArray<char16_t, 128> m_text;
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
