#include "platform/values/text.h"

#include <algorithm>

namespace darvolex {
namespace {

/// Bytes 0x80 to 0x9F, the only ones in which Windows-1252 differs from Latin-1; U+FFFD marks those without meaning.
constexpr char16_t kFirstSpecialByte = 0x80;
constexpr QStringView kSpecialCharacters = u"€\uFFFD‚ƒ„…†‡ˆ‰Š‹Œ\uFFFDŽ\uFFFD\uFFFD‘’“”•–—˜™š›œ\uFFFDžŸ";

bool isSpecialByte(char16_t code)
{
    return code >= kFirstSpecialByte && code < kFirstSpecialByte + kSpecialCharacters.size();
}

char singleByte(QChar character)
{
    if (character.unicode() <= 0xFF && !isSpecialByte(character.unicode()))
        return character.toLatin1();
    const qsizetype index = character == QChar::ReplacementCharacter ? -1 : kSpecialCharacters.indexOf(character);
    return index < 0 ? '?' : static_cast<char>(kFirstSpecialByte + index);
}

bool isControl(QChar character)
{
    return character < u' ' || character == u'\x7F';
}

} // namespace

QString trimRight(const QString& text)
{
    qsizetype length = text.size();
    while (length > 0 && text[length - 1] == u' ')
        --length;
    return text.left(length);
}

QString trim(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && text[start] == u' ')
        ++start;
    return trimRight(text.mid(start));
}

QString PadRight(const QString& text, qsizetype width)
{
    return text.leftJustified(width);
}

QString padLeft(const QString& text, qsizetype width)
{
    return text.rightJustified(width);
}

bool sameText(const QString& left, const QString& right)
{
    return trimRight(left).compare(trimRight(right), Qt::CaseInsensitive) == 0;
}

QString textKey(const QString& text)
{
    return trimRight(text).toCaseFolded();
}

QStringList splitLines(const QString& text)
{
    return QString(text).replace("\r\n", "\n").replace(u'\r', u'\n').split(u'\n');
}

QString toCrLf(const QString& text)
{
    return splitLines(text).join("\r\n");
}

QString blankControlCharacters(QString text)
{
    if (std::any_of(text.cbegin(), text.cend(), isControl))
        std::replace_if(text.begin(), text.end(), isControl, QChar(u' '));
    return text;
}

QByteArray toSingleByte(QStringView text)
{
    QByteArray bytes;
    appendSingleByte(bytes, text);
    return bytes;
}

bool appendSingleByte(QByteArray& bytes, QStringView text, bool blankControls)
{
    const qsizetype start = bytes.size();
    // A file grows line by line: room is made for many lines at once.
    if (bytes.capacity() < start + text.size())
        bytes.reserve(std::max(start + text.size(), 2 * bytes.capacity()));
    bytes.resize(start + text.size());
    char* out = bytes.data() + start;
    // Most texts are printable ASCII, which is copied as it is in one sweep without a branch per letter.
    unsigned unprintable = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t code = text[i].unicode();
        out[i] = char(code);
        unprintable |= unsigned(code - u' ') >= unsigned(0x7F - u' ');
    }
    if (unprintable == 0)
        return true;
    bool whole = true;
    for (const QChar character : text) {
        if (character.unicode() < kFirstSpecialByte) {
            *out++ = blankControls && isControl(character) ? ' ' : char(character.unicode());
            continue;
        }
        *out = singleByte(character);
        whole = whole && *out != '?';
        ++out;
    }
    return whole;
}

QString firstOutsideSingleByte(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'?' || singleByte(text[i]) != '?')
            continue;
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        return text.mid(i, pair ? 2 : 1).toString();
    }
    return {};
}

QString fromSingleByte(QByteArrayView bytes)
{
    QString text = QString::fromLatin1(bytes);
    for (QChar& character : text) {
        if (isSpecialByte(character.unicode()))
            character = kSpecialCharacters[character.unicode() - kFirstSpecialByte];
    }
    return text;
}

QString localPath(QString path)
{
    return path.replace(u'\\', u'/');
}

} // namespace darvolex
