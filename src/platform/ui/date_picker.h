#pragma once

#include "platform/values/value.h"

#include <QDate>
#include <QWidget>

#include <optional>

class QCheckBox;
class QDateEdit;
class QKeyEvent;

namespace darvolex::ui {

/// A date as dd/MM/yyyy with a calendar (Alt+Down or F4). One that may be empty carries a tick box in front: no tick,
/// no date, and the date field shows nothing; Space ticks it and brings back the date last shown.
///
/// The clerk types a date whole over the one shown: "29/11/2026", with "/", "-" or "." or nothing between day, month
/// and year, or pastes it. The typing is taken on leaving the date, on Enter or on any key that is no typing; a text
/// that is no date keeps the date shown before and says so. Rubbing the text out empties a picker that may be empty.
/// The arrow keys step the day, month or year the cursor stands on.
///
/// A stored value may carry a time of day, which the picker does not show but keeps: changing the day, by typing or
/// in the calendar, keeps the time of day, and only a new value from the program replaces it.
class DatePicker : public QWidget
{
    Q_OBJECT

public:
    explicit DatePicker(QWidget* parent = nullptr);

    /// Offers the tick box; an empty picker starts without a date.
    void setAllowEmpty(bool allow);
    bool allowsEmpty() const { return m_allowEmpty; }

    /// Invalid while empty.
    QDate date() const;
    bool isEmpty() const { return !date().isValid(); }
    /// An invalid date empties a picker that may be empty and is ignored by one that may not. Signals changed() only
    /// when the value is different afterwards.
    void setDate(QDate date);

    /// The date with the time of day that came with it; the time is 00:00 for a plain date, and the whole value is
    /// the empty Moment while the picker is empty.
    Moment moment() const;
    /// As setDate(), and keeps the value's time of day.
    void setMoment(const Moment& value);

    QDateEdit* editor() const { return m_edit; }
    QCheckBox* tick() const { return m_tick; }

    /// Opens the calendar under the date; Enter or a click takes the day, Escape leaves it.
    void openCalendar();

signals:
    void changed(QDate date);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    /// Takes a key of typing into the text being typed; false for any other key.
    bool type(const QKeyEvent& key);
    /// Takes the typed text as the date, or refuses it and brings the keyboard back; nothing while the clerk is not
    /// typing. False when refused.
    bool finishTyping();
    void showTyped();
    void announce();
    void showDate(QDate date);
    void showBlank(bool blank);

    QCheckBox* m_tick;
    QDateEdit* m_edit;
    bool m_allowEmpty = false;
    QDate m_last;
    bool m_blank = false;
    QDate m_lastShown;
    QTime m_time{0, 0};
    /// What the clerk has typed over the date, while typing.
    std::optional<QString> m_typed;
};

} // namespace darvolex::ui
