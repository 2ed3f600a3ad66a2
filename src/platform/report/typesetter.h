#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QStringList>

#include <vector>

namespace darvolex::layout {

struct Node;

/// How text is set: passed down from a block to the blocks within it.
struct Style {
    enum class Tone { Plain, Muted, Accent };
    double size = 8.5; // points
    bool bold = false;
    bool italic = false;
    bool mono = false;
    Tone tone = Tone::Plain;
    Qt::Alignment align = Qt::AlignLeft;
    double captionWidth = 28; // millimetres, of a pair's caption

    /// This style with the node's text options applied.
    Style within(const Node& node) const;
    QRgb colour() const;
};

/// Fonts and their measures, in dots of 1/1200 inch; text is measured on a device of that resolution, so that what
/// is measured is what the PDF shows.
class Typesetter
{
public:
    Typesetter();

    /// The font's index in fonts(), added on first use.
    int font(const Style& style);
    const std::vector<QFont>& fonts() const { return m_fonts; }

    /// The text's advance. Kerning is off, so plain text is the sum of its characters, which are measured once.
    double width(int font, QStringView text) const;
    double lineHeight(int font) const { return m_lineHeights[font]; }
    double ascent(int font) const { return m_ascents[font]; }
    /// The widest line of the text.
    double naturalWidth(int font, const QString& text) const;
    /// The widest word: the least width in which the text can wrap without breaking a word.
    double widestWord(int font, const QString& text) const;
    /// The text's lines wrapped at blanks to fit `width`; a word wider than that is broken.
    QStringList wrap(int font, const QString& text, double width) const;

private:
    void breakWord(int font, QString word, double width, QStringList& lines, QString& line) const;

    QImage m_device;
    QHash<quint64, int> m_index;
    std::vector<QFont> m_fonts;
    std::vector<QFontMetricsF> m_metrics;
    std::vector<double> m_lineHeights; // by font, asked for every cell of a table
    std::vector<double> m_ascents;
    mutable std::vector<std::vector<double>> m_advances; // by font, then character; negative until measured
};

} // namespace darvolex::layout
