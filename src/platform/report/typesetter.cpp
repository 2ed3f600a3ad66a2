/*
 * Turns a block's style into a measured font and breaks text into lines that fit a width. font()
 * maps a style to an index, which the measuring methods take in place of the font. wrap() and the
 * widest-line and widest-word measures all rest on width(), so they agree on what fits. The index
 * is used unchecked, so it must come from font() of the same object.
 */
#include "platform/report/typesetter.h"

#include "platform/report/layout.h"
#include "platform/report/report_pages.h"

namespace darvolex::layout {

namespace {

// Characters below this have a slot in each font's advance table; one at or above it makes width()
// drop its sum and measure the whole text at once.
constexpr char16_t kCachedCharacters = 0x2000;

constexpr QRgb kPlain = 0xff1b1f24;
constexpr QRgb kMuted = 0xff5f6670;
constexpr QRgb kAccent = 0xff1d3f6e;

// Packs what changes a font's measures into one number: hundredths of a point above three flag
// bits. Size 8.5 in bold gives 850 * 8 + 1 = 6801. Styles that differ only in tone or alignment
// share a font.
quint64 keyOf(const Style& style)
{
    return (static_cast<quint64>(style.size * 100) << 3) | (style.bold ? 1 : 0) | (style.italic ? 2 : 0)
           | (style.mono ? 4 : 0);
}

} // namespace

// A node can add bold, italic or mono but not take an inherited one away. Where it sets several
// tones or alignments, the last test wins: accent over muted, right over center over left.
Style Style::within(const Node& node) const
{
    Style style = *this;
    style.size = node.number(QStringLiteral("size"), style.size);
    style.captionWidth = node.number(QStringLiteral("caption-width"), style.captionWidth);
    style.bold = style.bold || node.flag(u"bold");
    style.italic = style.italic || node.flag(u"italic");
    style.mono = style.mono || node.flag(u"mono");
    if (node.flag(u"muted"))
        style.tone = Tone::Muted;
    if (node.flag(u"accent"))
        style.tone = Tone::Accent;
    if (node.flag(u"left"))
        style.align = Qt::AlignLeft;
    if (node.flag(u"center"))
        style.align = Qt::AlignHCenter;
    if (node.flag(u"right"))
        style.align = Qt::AlignRight;
    return style;
}

QRgb Style::colour() const
{
    return tone == Tone::Muted ? kMuted : tone == Tone::Accent ? kAccent : kPlain;
}

Typesetter::Typesetter()
    : m_device(8, 8, QImage::Format_RGB32)
{
    // Only the image's resolution matters, not its pixels: by it the metrics turn points into
    // dots.
    const int dotsPerMetre = qRound(ReportPages::kDotsPerInch / 0.0254);
    m_device.setDotsPerMeterX(dotsPerMetre);
    m_device.setDotsPerMeterY(dotsPerMetre);
}

int Typesetter::font(const Style& style)
{
    const quint64 key = keyOf(style);
    if (const auto found = m_index.constFind(key); found != m_index.cend())
        return *found;
    QFont font(style.mono ? QStringLiteral("DejaVu Sans Mono") : QStringLiteral("Liberation Sans"));
    font.setStyleHint(style.mono ? QFont::Monospace : QFont::SansSerif);
    font.setPointSizeF(style.size);
    font.setBold(style.bold);
    font.setItalic(style.italic);
    font.setKerning(false); // a word measures the same wherever it stands
    font.setHintingPreference(QFont::PreferNoHinting);
    // The vectors grow together, so one index reaches a font's entry in each.
    m_fonts.push_back(font);
    const QFontMetricsF& metrics = m_metrics.emplace_back(font, &m_device);
    m_lineHeights.push_back(metrics.lineSpacing());
    m_ascents.push_back(metrics.ascent());
    m_advances.emplace_back(kCachedCharacters, -1.0);
    m_index.insert(key, static_cast<int>(m_fonts.size() - 1));
    return m_index.value(key);
}

double Typesetter::width(int font, QStringView text) const
{
    std::vector<double>& advances = m_advances[font];
    double width = 0;
    for (const QChar c : text) {
        // characters that combine or join are measured with their neighbours
        if (c.unicode() >= kCachedCharacters || (c.unicode() >= 0x300 && c.unicode() < 0x370))
            return m_metrics[font].horizontalAdvance(text.toString());
        double& advance = advances[c.unicode()];
        if (advance < 0)
            advance = m_metrics[font].horizontalAdvance(c);
        width += advance;
    }
    return width;
}

double Typesetter::naturalWidth(int font, const QString& text) const
{
    if (!text.contains(u'\n'))
        return width(font, text);
    double widest = 0;
    for (const QStringView line : QStringView(text).split(u'\n'))
        widest = std::max(widest, width(font, line));
    return widest;
}

double Typesetter::widestWord(int font, const QString& text) const
{
    double widest = 0;
    for (const QStringView line : QStringView(text).split(u'\n')) {
        for (const QStringView word : line.split(u' ', Qt::SkipEmptyParts))
            widest = std::max(widest, width(font, word));
    }
    return widest;
}

QStringList Typesetter::wrap(int font, const QString& text, double width) const
{
    width += 0.5; // a column as wide as its widest value must not wrap it for a rounding error
    QStringList lines;
    for (const QString& paragraph : text.split(u'\n')) {
        // A paragraph that fits keeps its blanks; one that is wrapped has runs of blanks reduced
        // to one.
        if (this->width(font, paragraph) <= width) {
            lines.append(paragraph);
            continue;
        }
        QString line;
        for (const QString& word : paragraph.split(u' ', Qt::SkipEmptyParts)) {
            const QString candidate = line.isEmpty() ? word : line + u' ' + word;
            if (this->width(font, candidate) <= width) {
                line = candidate;
                continue;
            }
            if (!line.isEmpty())
                lines.append(line);
            line.clear();
            if (this->width(font, word) <= width)
                line = word;
            else
                breakWord(font, word, width, lines, line);
        }
        lines.append(line);
    }
    return lines;
}

void Typesetter::breakWord(int font, QString word, double width, QStringList& lines, QString& line) const
{
    while (!word.isEmpty()) {
        // At least one character is taken even if it is too wide, or the loop would never end.
        // With room for four, ABCDEFGHIJ adds ABCD and EFGH to the lines and leaves IJ in `line`,
        // where the next word can follow it.
        qsizetype take = 1;
        while (take < word.size() && this->width(font, word.left(take + 1)) <= width)
            ++take;
        if (take == word.size()) {
            line = word;
            return;
        }
        lines.append(word.left(take));
        word.remove(0, take);
    }
}

} // namespace darvolex::layout
