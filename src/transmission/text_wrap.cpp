#include "transmission/text_wrap.h"

#include <QRegularExpression>

#include <algorithm>

#include <cmath>
#include <vector>

namespace darvolex::transmission {

namespace {

constexpr QChar CR = u'\r';
constexpr QChar LF = u'\n';

// A character of a window and the position in the text just after what it stands for.
struct Piece {
    QChar character;
    qsizetype end;
};
using Pieces = std::vector<Piece>;

// The leftmost CR LF pair, else the leftmost CR, else the leftmost LF: its index and length, or -1.
std::pair<qsizetype, int> findBreak(const Pieces& pieces)
{
    for (size_t i = 0; i + 1 < pieces.size(); ++i)
        if (pieces[i].character == CR && pieces[i + 1].character == LF)
            return {qsizetype(i), 2};
    for (QChar wanted : {CR, LF})
        for (size_t i = 0; i < pieces.size(); ++i)
            if (pieces[i].character == wanted)
                return {qsizetype(i), 1};
    return {-1, 0};
}

// A break at the window's start is dropped; any other becomes a blank, a CR LF pair two blanks once an earlier
// break of the same window was handled.
Pieces processWindow(const QString& text, qsizetype start, qsizetype length)
{
    Pieces pieces;
    pieces.reserve(size_t(length));
    for (qsizetype i = start; i < start + length; ++i)
        pieces.push_back({text[i], i + 1});
    bool handled = false;
    while (true) {
        const auto [at, size] = findBreak(pieces);
        if (at < 0)
            break;
        const auto first = pieces.begin() + at;
        if (at == 0) {
            pieces.erase(first);
        } else {
            const qsizetype end = (first + size - 1)->end;
            const int blanks = size == 2 && handled ? 2 : 1;
            first->character = u' ';
            first->end = end;
            pieces.erase(first + 1, first + size);
            if (blanks == 2)
                pieces.insert(pieces.begin() + at + 1, Piece{u' ', end});
        }
        handled = true;
    }
    return pieces;
}

QString toText(const Pieces& pieces, size_t count)
{
    QString line(qsizetype(count), Qt::Uninitialized);
    std::transform(pieces.begin(), pieces.begin() + qsizetype(count), line.data(),
                   [](const Piece& piece) { return piece.character; });
    return line;
}

} // namespace

QStringList wrapText(QString text, const WrapLimits& limits)
{
    if (text.size() < kSlotWidth)
        text = text.leftJustified(kSlotWidth);
    const qsizetype length = text.size();
    const int windows = std::min(int(std::lround(double(length) / kSlotWidth)), limits.windows);
    QStringList lines;
    lines.reserve(limits.windows + 1);
    qsizetype start = 0;
    for (int window = 0; window < windows; ++window) {
        const qsizetype taken = std::clamp<qsizetype>(length - start, 0, kSlotWidth);
        const Pieces pieces = processWindow(text, start, taken);
        const qsizetype after = start + taken;
        const QChar next = after < length ? text[after] : QChar();
        qsizetype nextStart = after;
        size_t kept = pieces.size();
        if (next == u' ') {
            nextStart = after + 1;
        } else if (next == CR) {
            nextStart = after + 1 + (after + 1 < length && text[after + 1] == LF ? 1 : 0);
        } else if (next != LF) {
            for (size_t i = pieces.size(); i-- > 0;) {
                if (pieces[i].character == u' ') {
                    kept = i + 1;
                    nextStart = pieces[i].end;
                    break;
                }
            }
        }
        lines << toText(pieces, kept);
        start = nextStart;
    }
    if (windows <= limits.restAfter && start < length) {
        static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
        QString rest = text.mid(start);
        // Most texts hold no line break, and looking for one is far cheaper than the pattern.
        if (rest.contains(CR) || rest.contains(LF))
            rest.replace(lineBreak, QStringLiteral(" "));
        lines << rest;
    }
    while (lines.size() < limits.windows)
        lines << QString();
    return lines;
}

} // namespace darvolex::transmission
