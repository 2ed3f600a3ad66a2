/*
 * Compiles a report text once into lines of pieces, then fills it as often as needed from a
 * TextSource. The parser splits the text into literals, fields, formulas, own texts, aggregates
 * and optional parts, and reports mistakes through the node the text belongs to. Filling asks the
 * source for each value and notes whether the line received any content, which decides whether the
 * line is kept. Patterns are taken apart while compiling, so that filling many rows does not
 * repeat that work.
 */
#include "platform/report/template_text.h"

#include "platform/report/layout.h"
#include "platform/values/dates.h"
#include "platform/values/numbers.h"
#include "platform/values/text.h"

#include <QRegularExpression>

namespace darvolex::layout {

/// A number pattern taken apart once: "#,##0.00" groups its thousands, shows one whole digit and two decimals.
struct NumberPattern {
    qsizetype fixed = 0; // decimals always shown
    std::string zeros;   // the digits as formatNumber() takes them, as many decimals as may show
    bool grouped = false;

    NumberPattern() = default;
    // Only the 0, # and comma signs and the first point matter. "0.0##" gives fixed 1 and zeros
    // "0.000"; "#,##0.00" gives fixed 2, zeros "0.00" and grouping. A whole part without a 0 still
    // gets one digit, so "#.##" gives "0.00".
    explicit NumberPattern(const QString& pattern)
    {
        const qsizetype point = pattern.indexOf(u'.');
        const QString whole = point < 0 ? pattern : pattern.left(point);
        const QString fraction = point < 0 ? QString() : pattern.mid(point + 1);
        fixed = fraction.count(u'0');
        const qsizetype decimals = fixed + fraction.count(u'#');
        const qsizetype wholeDigits = std::max<qsizetype>(whole.count(u'0'), 1);
        zeros = std::string(wholeDigits, '0') + (decimals ? "." + std::string(decimals, '0') : "");
        grouped = whole.contains(u',');
    }
};

// The kind decides which members are used: `aggregate` belongs to Aggregate and `inner` to
// Optional, while the other kinds keep their literal or name in `text`.
struct Template::Piece {
    enum class Kind { Literal, Field, Formula, Own, Aggregate, Optional };
    Kind kind = Kind::Literal;
    QString text; // the literal, or the name
    QString pattern;
    bool datePattern = false;
    NumberPattern number; // of a pattern that is no date pattern
    Aggregate aggregate;
    std::vector<Piece> inner;
};

namespace {

using Piece = Template::Piece;

/// What one line came to, and whether it counts as empty.
struct Filled {
    QString text;
    bool hasField = false;
    bool anyFilled = false;
    bool literalText = false;
};

Aggregate parseAggregate(const QString& call, const Node& where)
{
    // `by` must come before `per`, as in sum(amount by currency per invoice), and the words are
    // matched in lower case only. A group that is absent is captured as an empty string, which
    // later means "not asked for".
    static const QRegularExpression form(
        QStringLiteral(R"(^(count|sum|list)\(\s*(\w*)(?:\s+by\s+(\w+))?(?:\s+per\s+(\w+))?\s*\)$)"));
    const QRegularExpressionMatch match = form.match(call);
    if (!match.hasMatch())
        where.fail(QStringLiteral("\"%1\" is no count(), sum() or list()").arg(call));
    Aggregate aggregate{.field = match.captured(2), .by = match.captured(3), .per = match.captured(4)};
    const QString name = match.captured(1);
    // count() counts rows, while count(city) counts the different values of city.
    if (name == u"count")
        aggregate.kind = aggregate.field.isEmpty() ? Aggregate::Kind::Count : Aggregate::Kind::Distinct;
    else
        aggregate.kind = name == u"sum" ? Aggregate::Kind::Sum : Aggregate::Kind::List;
    if (aggregate.kind != Aggregate::Kind::Count && aggregate.field.isEmpty())
        where.fail(QStringLiteral("%1() needs a field").arg(name));
    return aggregate;
}

Piece parseField(const QString& inside, const Node& where)
{
    // Only the first colon separates, so {start:HH:mm} keeps HH:mm whole as its pattern. Without a
    // colon the index is -1, for which left() returns the entire string.
    const qsizetype colon = inside.indexOf(u':');
    Piece piece;
    const QString name = inside.left(colon).trimmed();
    piece.pattern = colon < 0 ? QString() : inside.mid(colon + 1);
    piece.datePattern = isDatePattern(piece.pattern);
    if (!piece.pattern.isEmpty() && !piece.datePattern)
        piece.number = NumberPattern(piece.pattern);
    static const QRegularExpression word(QStringLiteral(R"(^[@$]?\w+$)"));
    // Aggregates are told by their bracket before the word check, which would refuse it.
    if (name.contains(u'(')) {
        piece.kind = Piece::Kind::Aggregate;
        piece.aggregate = parseAggregate(name, where);
        return piece;
    }
    if (!word.match(name).hasMatch())
        where.fail(QStringLiteral("\"{%1}\" names no field").arg(inside));
    piece.kind = name.startsWith(u'@')   ? Piece::Kind::Formula
                 : name.startsWith(u'$') ? Piece::Kind::Own
                                         : Piece::Kind::Field;
    piece.text = piece.kind == Piece::Kind::Field ? name : name.mid(1);
    return piece;
}

// Reads the text from left to right with one position shared by nested calls: the call for a [
// stops just behind its ], and the outer call goes on from there. It relies on fail() not
// returning, and holds references, so text and node must outlive it.
class Parser
{
public:
    Parser(const QString& text, const Node& where)
        : m_text(text)
        , m_where(where)
    {
    }

    /// Pieces up to the end, or up to the closing bracket when `inBrackets`; new lines start a new list.
    std::vector<std::vector<Piece>> lines(bool inBrackets)
    {
        // Starting with one empty line keeps back() valid and makes an empty text one line without
        // pieces.
        std::vector<std::vector<Piece>> result(1);
        while (m_at < m_text.size()) {
            const QChar c = m_text[m_at++];
            if (c == u'\\') {
                if (m_at == m_text.size())
                    m_where.fail(QStringLiteral("the text ends in a backslash"));
                // Only a backslash followed by n starts a new line; any other escaped character
                // stands for itself, which is how brackets, braces and backslashes get into a
                // text.
                const QChar escaped = m_text[m_at++];
                if (escaped == u'n')
                    result.emplace_back();
                else
                    literal(result.back(), escaped);
            } else if (c == u'{') {
                // The field ends at the nearest closing brace; a backslash in between escapes
                // nothing.
                const qsizetype close = m_text.indexOf(u'}', m_at);
                if (close < 0)
                    m_where.fail(QStringLiteral("a { without its }"));
                result.back().push_back(parseField(m_text.sliced(m_at, close - m_at), m_where));
                m_at = close + 1;
            } else if (c == u'[') {
                Piece optional{.kind = Piece::Kind::Optional};
                auto inner = lines(true);
                if (inner.size() != 1)
                    m_where.fail(QStringLiteral("a [part] holds no new line"));
                optional.inner = std::move(inner.front());
                result.back().push_back(std::move(optional));
            } else if (c == u']') {
                if (!inBrackets)
                    m_where.fail(QStringLiteral("a ] without its ["));
                return result;
            } else if (c == u'}') {
                m_where.fail(QStringLiteral("a } without its {"));
            } else {
                literal(result.back(), c);
            }
        }
        if (inBrackets)
            m_where.fail(QStringLiteral("a [ without its ]"));
        return result;
    }

private:
    static void literal(std::vector<Piece>& line, QChar c)
    {
        // Neighbouring characters gather in one piece; a fresh piece is a Literal by default.
        if (line.empty() || line.back().kind != Piece::Kind::Literal)
            line.push_back({});
        line.back().text += c;
    }

    const QString& m_text;
    const Node& m_where;
    qsizetype m_at = 0;
};

/// "#,##0.00": grouping, at least one whole digit, two decimals; "0.###" up to three decimals, trailing zeros
/// dropped.
QString formatNumberPattern(const Value& value, const NumberPattern& pattern)
{
    QString text = formatNumber(value, pattern.zeros);
    // A value that did not come out as a number is shown as it is, without trimming or grouping.
    if (!value.isNumber() && !isNumeric(text))
        return text;
    qsizetype dot = text.indexOf(u'.');
    if (dot >= 0) {
        qsizetype keep = text.size();
        // Zeros are dropped from the end down to the decimals that must show: with fixed 1,
        // "2.500" becomes "2.5" and "2.000" becomes "2.0".
        while (keep > dot + 1 + pattern.fixed && text[keep - 1] == u'0')
            --keep;
        // With no decimals left the point goes too, so "12.00" under "0.##" becomes "12".
        if (keep == dot + 1)
            keep = dot;
        text.truncate(keep);
        // A small negative number may have lost its other digits to rounding; its sign goes as
        // well.
        if (text == u"-0")
            text = QStringLiteral("0");
    }
    if (pattern.grouped) {
        dot = text.indexOf(u'.');
        const qsizetype digitsEnd = dot < 0 ? text.size() : dot;
        const qsizetype digitsStart = text.startsWith(u'-') ? 1 : 0;
        // Working from the right keeps the remaining positions valid. In "-123456" a comma goes in
        // at 4, and the next position, 1, ends the loop, so none follows the minus sign.
        for (qsizetype at = digitsEnd - 3; at > digitsStart; at -= 3)
            text.insert(at, u',');
    }
    return text;
}

/// A value in its pattern, whose kind is known.
QString formatIn(const Value& value, const QString& pattern, bool datePattern, const NumberPattern& number)
{
    if (pattern.isEmpty() || value.isNull())
        return value.text();
    if (pattern == u"dd/MM/yyyy")
        return shortDate(value); // the same text, without Qt's pattern parser
    if (datePattern)
        return formatDate(value, pattern);
    return formatNumberPattern(value, number);
}

// Stored texts break their lines with CR LF, or a CR alone: each is one line break on the page.
QString oneBreakPerLine(QString text)
{
    if (!text.contains(u'\r'))
        return text;
    // The pairs must go first, or each CR LF would turn into two line breaks.
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
}

// Appends the pieces' texts to `out` and records what the caller needs to judge whether the line
// is empty.
void fillPieces(const std::vector<Piece>& pieces, const TextSource& source, Filled& out)
{
    for (const Piece& piece : pieces) {
        QString text;
        switch (piece.kind) {
        case Piece::Kind::Literal:
            out.text += piece.text;
            out.literalText = out.literalText || !trim(piece.text).isEmpty();
            continue;
        case Piece::Kind::Optional: {
            Filled inner;
            fillPieces(piece.inner, source, inner);
            // An optional part shows when something in it was filled, or when it has no fields but
            // some visible literal. "[Tel. {phone}]" therefore vanishes with a blank phone, label
            // included.
            if (inner.anyFilled || (!inner.hasField && inner.literalText)) {
                out.text += inner.text;
                out.anyFilled = true;
            }
            // Even a part left out counts as a field, so a line holding nothing else is dropped
            // with it.
            out.hasField = true;
            continue;
        }
        case Piece::Kind::Field:
            text = formatIn(source.field(piece.text), piece.pattern, piece.datePattern, piece.number);
            break;
        case Piece::Kind::Formula:
            text = source.formula(piece.text);
            break;
        case Piece::Kind::Own:
            text = source.own(piece.text, piece.pattern);
            break;
        case Piece::Kind::Aggregate:
            text = source.aggregate(piece.aggregate, piece.pattern);
            break;
        }
        out.hasField = true;
        // Blank means no visible text: a value printed as 0 counts as filled.
        out.anyFilled = out.anyFilled || !trim(text).isEmpty();
        out.text += text;
    }
}

} // namespace

// Constructor and destructor stand here because the lines hold Piece, which is complete only in
// this file.
Template::Template() = default;
Template::~Template() = default;

std::shared_ptr<const Template> Template::compile(const QString& text, const Node& where)
{
    std::shared_ptr<Template> compiled(new Template);
    compiled->m_lines = Parser(text, where).lines(false);
    return compiled;
}

QString Template::fill(const TextSource& source) const
{
    if (m_lines.size() == 1) { // most texts are one line: nothing to join
        Filled filled;
        fillPieces(m_lines.front(), source, filled);
        return filled.hasField && !filled.anyFilled && !filled.literalText ? QString() : oneBreakPerLine(filled.text);
    }
    QStringList lines;
    for (const auto& pieces : m_lines) {
        Filled filled;
        fillPieces(pieces, source, filled);
        // A line goes, together with its break, only if it has fields, none was filled and no
        // visible literal stands beside them. A line without fields stays even when blank, so
        // deliberate spacing survives.
        if (filled.hasField && !filled.anyFilled && !filled.literalText)
            continue;
        lines.append(filled.text);
    }
    return oneBreakPerLine(lines.join(u'\n'));
}

// The first field or aggregate decides, and counts as a number only with a pattern that is no date
// pattern. Literals, formulas, own texts and optional parts are passed over, without looking
// inside the latter.
bool Template::startsWithNumber() const
{
    for (const auto& pieces : m_lines) {
        for (const Piece& piece : pieces) {
            if (piece.kind == Piece::Kind::Field || piece.kind == Piece::Kind::Aggregate)
                return !piece.pattern.isEmpty() && !isDatePattern(piece.pattern);
        }
    }
    return false;
}

bool isDatePattern(const QString& pattern)
{
    // One of these letters is enough, since number patterns are written with 0, #, comma and
    // point.
    return std::any_of(pattern.begin(), pattern.end(), [](QChar c) { return QStringView(u"dMyHhms").contains(c); });
}

QString formatValue(const Value& value, const QString& pattern)
{
    const bool datePattern = isDatePattern(pattern);
    // The pattern is taken apart on each call here, unlike in a compiled piece.
    return formatIn(value, pattern, datePattern, datePattern ? NumberPattern() : NumberPattern(pattern));
}

} // namespace darvolex::layout
