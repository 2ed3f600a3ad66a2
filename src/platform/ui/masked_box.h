#pragma once

#include <QString>
#include <QWidget>

class QLineEdit;

namespace darvolex::ui {

/// A box that shows a layout such as "####.## ###": "#" and "9" take a digit, "?" a letter, "A" and "a" a letter or
/// digit, "&" and "C" any character; "\" makes the next character literal and every other character is a literal
/// that the caret steps over, whether or not the clerk types it too. Unfilled places show as blanks.
///
/// text() always has the layout's full length, literals and blanks included ("    .      " when empty). Without a
/// layout it is a plain line of at most maxLength() characters.
class MaskedBox : public QWidget
{
    Q_OBJECT

public:
    explicit MaskedBox(QWidget* parent = nullptr);

    void setMask(const QString& mask);
    QString mask() const { return m_mask; }

    QString text() const;
    /// Places the characters into the layout in order; literals in the text stand in their own places. Signals
    /// changed() only when the text is different afterwards.
    void setText(const QString& text);

    /// Without a layout: the most characters the box holds, also when assigned.
    void setMaxLength(int length);
    int maxLength() const;

    /// Takes the keyboard and selects the whole text, so that typing replaces it.
    void selectAll();
    bool hasSelectedText() const;

    void setReadOnly(bool readOnly);

    QSize sizeHint() const override;

    /// The edit line inside, for tests and styling.
    QLineEdit* line() const { return m_line; }

signals:
    /// The text changed, by typing or assignment.
    void changed(const QString& text);

private:
    QLineEdit* m_line;
    QString m_mask;
    QString m_lastText;
};

} // namespace darvolex::ui
