#include "platform/values/text.h"

#include <algorithm>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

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

// Copies the text's low bytes to `out` and says whether every letter was printable ASCII, as most texts are: eight
// letters at a time where the processor allows, without a branch per letter.
bool copyPrintableAscii(char* out, QStringView text)
{
    const char16_t* in = text.utf16();
    const qsizetype size = text.size();
    qsizetype i = 0;
    unsigned unprintable = 0;
#ifdef __SSE2__
    // Signed comparisons: a letter from U+8000 up counts as below the blank.
    const __m128i blank = _mm_set1_epi16(0x20), tilde = _mm_set1_epi16(0x7E);
    __m128i outside = _mm_setzero_si128();
    for (; i + 8 <= size; i += 8) {
        const __m128i letters = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        outside = _mm_or_si128(outside, _mm_or_si128(_mm_cmplt_epi16(letters, blank), _mm_cmpgt_epi16(letters, tilde)));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(letters, letters));
    }
    unprintable = unsigned(_mm_movemask_epi8(outside));
#endif
    for (; i < size; ++i) {
        out[i] = char(in[i]);
        unprintable |= unsigned(in[i] - u' ') >= unsigned(0x7F - u' ');
    }
    return unprintable == 0;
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
    if (copyPrintableAscii(out, text))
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
