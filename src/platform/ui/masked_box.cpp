#include "platform/ui/masked_box.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>

#include <array>

namespace darvolex::ui {

namespace {

struct PlaceRow {
    QChar layout;
    QChar qt;
};

// Every place is optional: a half-typed code still shows, and the checks decide what it is worth.
constexpr std::array kPlaces{
    PlaceRow{'#', '0'}, PlaceRow{'9', '0'}, PlaceRow{'?', 'a'}, PlaceRow{'A', 'n'},
    PlaceRow{'a', 'n'}, PlaceRow{'&', 'x'}, PlaceRow{'C', 'x'},
};

/// Characters that Qt's masks read as places or commands, and which stand for themselves here.
constexpr QStringView kQtSpecials = u"AaNnXx90DdHhBb#><!{}[]\\;";

/// A layout in Qt's terms, and the literal that stands at each place of it (a null character where the clerk types).
struct QtLayout {
    QString mask;
    QString literals;
};

QtLayout toQtLayout(const QString& mask)
{
    if (mask.isEmpty())
        return {};
    QtLayout qt;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        if (c == QLatin1Char('\\') && i + 1 < mask.size()) {
            qt.mask += QLatin1Char('\\') + mask[++i];
            qt.literals += mask[i];
            continue;
        }
        const auto* place = std::ranges::find(kPlaces, c, &PlaceRow::layout);
        if (place != kPlaces.end()) {
            qt.mask += place->qt;
            qt.literals += QChar();
            continue;
        }
        qt.mask += kQtSpecials.contains(c) ? QLatin1Char('\\') + c : QString(c);
        qt.literals += c;
    }
    qt.mask += QStringLiteral("; ");
    return qt;
}

/// Qt puts the caret on a layout's first blank when the keyboard arrives by Tab; a selection that an enter
/// handler made just before (select-all on entering) stays.
///
/// The caret steps over a literal by itself once the place before it is filled, so a clerk who types the literal
/// too ("8542.31 000") would otherwise have it land in the next place: a blank, for a space, in place of a digit.
/// A typed character that matches the literal just behind the caret is taken as that literal.
class LayoutLine : public QLineEdit
{
public:
    using QLineEdit::QLineEdit;

    void setLiterals(const QString& literals) { m_literals = literals; }

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        const int start = selectionStart();
        const int length = selectionLength();
        QLineEdit::focusInEvent(event);
        if (start >= 0 && length > 0)
            setSelection(start, length);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        if (typesLiteralBehindCaret(event->text())) {
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
    }

private:
    bool typesLiteralBehindCaret(const QString& typed) const
    {
        const int behind = cursorPosition() - 1;
        return typed.size() == 1 && !hasSelectedText() && behind >= 0 && behind < m_literals.size()
               && !m_literals[behind].isNull() && m_literals[behind] == typed[0];
    }

    QString m_literals;
};

} // namespace

MaskedBox::MaskedBox(QWidget* parent)
    : QWidget(parent)
    , m_line(new LayoutLine(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_line);
    setFocusProxy(m_line);
    setFocusPolicy(m_line->focusPolicy());
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(m_line, &QLineEdit::textChanged, this, [this] {
        const QString now = text();
        if (now == m_lastText)
            return;
        m_lastText = now;
        emit changed(now);
    });
}

void MaskedBox::setMask(const QString& mask)
{
    m_mask = mask;
    const QtLayout qt = toQtLayout(mask);
    m_line->setInputMask(qt.mask);
    static_cast<LayoutLine*>(m_line)->setLiterals(qt.literals);
    // The places of a layout line up only in letters of one width.
    m_line->setFont(mask.isEmpty() ? font() : QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setSizePolicy(mask.isEmpty() ? QSizePolicy::Preferred : QSizePolicy::Fixed, QSizePolicy::Fixed);
    updateGeometry();
    m_lastText = text();
}

QString MaskedBox::text() const
{
    // Qt leaves the blanks out of text(); the shown text keeps every place.
    return m_mask.isEmpty() ? m_line->text() : m_line->displayText();
}

QSize MaskedBox::sizeHint() const
{
    const QSize line = m_line->sizeHint();
    if (m_mask.isEmpty())
        return line;
    // As wide as the layout and the caret, not as wide as the row it stands in.
    const int text =
        m_line->fontMetrics().horizontalAdvance(QString(m_line->displayText().size() + 2, QLatin1Char('0')));
    return {text + 12, line.height()};
}

void MaskedBox::setText(const QString& text)
{
    m_line->setText(text);
}

void MaskedBox::setMaxLength(int length)
{
    m_line->setMaxLength(length);
}

int MaskedBox::maxLength() const
{
    return m_line->maxLength();
}

void MaskedBox::selectAll()
{
    m_line->setFocus(Qt::OtherFocusReason);
    m_line->setSelection(0, int(text().size()));
}

bool MaskedBox::hasSelectedText() const
{
    return m_line->hasSelectedText();
}

void MaskedBox::setReadOnly(bool readOnly)
{
    m_line->setReadOnly(readOnly);
}

} // namespace darvolex::ui
