#include "platform/ui/date_picker.h"

#include "platform/ui/messages.h"
#include "platform/values/dates.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QClipboard>
#include <QDateEdit>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSet>

namespace darvolex::ui {

namespace {

const QDate kFirstDay(1900, 1, 1);
/// The day before the first, which an empty picker stands on so that it shows no date at all.
const QDate kNoDay = kFirstDay.addDays(-1);

bool isShortcut(const QKeyEvent& key)
{
    return key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

/// Shift, AltGr, Caps Lock and their kind, pressed alone: they only change what the next key types, and some
/// keyboards need them for a digit or a separator.
bool isModifierAlone(const QKeyEvent& key)
{
    static const QSet<int> kModifiers{Qt::Key_Shift,      Qt::Key_Control,  Qt::Key_Meta,    Qt::Key_Alt,
                                      Qt::Key_AltGr,      Qt::Key_CapsLock, Qt::Key_NumLock, Qt::Key_ScrollLock,
                                      Qt::Key_Super_L,    Qt::Key_Super_R,  Qt::Key_Hyper_L, Qt::Key_Hyper_R,
                                      Qt::Key_Mode_switch};
    return kModifiers.contains(key.key());
}

/// A button's Alt letter or a shortcut acts on the date typed so far, as leaving the date does; the Ctrl or Alt key
/// alone, or a paste, goes on with the typing.
bool actsOnTheTyping(const QKeyEvent& key)
{
    return isShortcut(key) && !isModifierAlone(key) && !key.matches(QKeySequence::Paste);
}

bool isTypingCharacter(const QKeyEvent& key)
{
    if (isShortcut(key) || key.text().size() != 1)
        return false;
    const QChar character = key.text().front();
    return character.isDigit() || QStringView(u"/-.").contains(character);
}

} // namespace

DatePicker::DatePicker(QWidget* parent)
    : QWidget(parent)
    , m_tick(new QCheckBox(this))
    , m_edit(new QDateEdit(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_tick);
    layout->addWidget(m_edit, 1);
    m_tick->hide();
    m_edit->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    m_edit->setCalendarPopup(true);
    m_edit->setMinimumDate(kFirstDay);
    m_edit->setDate(QDate::currentDate());
    m_last = m_edit->date();
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusProxy(m_edit);
    setFocusPolicy(Qt::StrongFocus);
    m_edit->installEventFilter(this);
    connect(m_edit, &QDateEdit::dateChanged, this, &DatePicker::announce);
    connect(m_tick, &QCheckBox::toggled, this, [this](bool ticked) {
        showBlank(!ticked);
        announce();
    });
}

void DatePicker::setAllowEmpty(bool allow)
{
    m_allowEmpty = allow;
    m_tick->setVisible(allow);
    m_tick->setChecked(!allow);
    showBlank(!m_tick->isChecked());
    // With a tick box the date follows it in the tab order.
    setFocusProxy(allow ? static_cast<QWidget*>(m_tick) : m_edit);
    if (allow)
        setTabOrder(m_tick, m_edit);
    announce();
}

QDate DatePicker::date() const
{
    return m_allowEmpty && !m_tick->isChecked() ? QDate() : m_edit->date();
}

void DatePicker::setDate(QDate date)
{
    setMoment(Moment{date});
}

Moment DatePicker::moment() const
{
    return isEmpty() ? Moment{} : Moment{date(), m_time};
}

void DatePicker::setMoment(const Moment& value)
{
    if (!value.date.isValid()) {
        if (m_allowEmpty) {
            m_time = QTime(0, 0);
            m_tick->setChecked(false);
        }
        return;
    }
    m_time = value.time;
    showDate(value.date);
}

void DatePicker::showDate(QDate date)
{
    const QSignalBlocker blockTick(m_tick);
    m_tick->setChecked(true);
    showBlank(false);
    m_edit->setDate(date);
    announce();
}

bool DatePicker::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_edit)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::FocusOut
        || (event->type() == QEvent::ShortcutOverride && actsOnTheTyping(*static_cast<QKeyEvent*>(event))))
        finishTyping();
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    if (isModifierAlone(*key))
        return false;
    if (type(*key))
        return true;
    if (m_typed && key->key() == Qt::Key_Escape) {
        m_typed.reset();
        m_edit->setDate(m_edit->date());
        return true;
    }
    if (!finishTyping())
        return true;
    if (key->key() == Qt::Key_F4 || (key->key() == Qt::Key_Down && key->modifiers() & Qt::AltModifier)) {
        openCalendar();
        return true;
    }
    // Tab leaves the date instead of stepping through its day, month and year: typing and the arrow keys do that.
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    if (tab && (key->modifiers() & ~Qt::ShiftModifier) == Qt::NoModifier) {
        // A date rubbed out has left its field; Tab goes on from the tick box.
        if (!m_edit->isEnabled())
            m_tick->setFocus(Qt::TabFocusReason);
        focusNextPrevChild(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
        return true;
    }
    return false;
}

bool DatePicker::type(const QKeyEvent& key)
{
    // A pasted text stands for the whole date, as typing does.
    if (key.matches(QKeySequence::Paste)) {
        m_typed = QGuiApplication::clipboard()->text().trimmed();
        showTyped();
        return true;
    }
    const bool rubOut = key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Delete;
    if (!rubOut && !isTypingCharacter(key))
        return false;
    // The first key types over the whole date.
    QString typed = m_typed.value_or(QString());
    if (rubOut)
        typed.chop(1);
    else
        typed += key.text();
    m_typed = typed;
    showTyped();
    return true;
}

void DatePicker::showTyped()
{
    auto* line = m_edit->findChild<QLineEdit*>();
    const QSignalBlocker quiet(line);
    // The date field's own check would make a day of the typing ("31/02" into 28/02, "1/3" into 1/03): the text
    // shows as typed until the typing is taken.
    const QValidator* check = line->validator();
    line->setValidator(nullptr);
    line->setText(*m_typed);
    line->setValidator(check);
}

bool DatePicker::finishTyping()
{
    if (!m_typed)
        return true;
    const QString typed = *std::exchange(m_typed, std::nullopt);
    if (typed.trimmed().isEmpty() && m_allowEmpty) {
        m_tick->setChecked(false);
        return true;
    }
    const QDate day = parseTypedDate(typed);
    if (day.isValid() && day >= m_edit->minimumDate() && day <= m_edit->maximumDate()) {
        showDate(day);
        return true;
    }
    m_edit->setDate(m_edit->date());
    inform(QStringLiteral("Invalid date... Type the day, month and year as dd/mm/yyyy."),
           QStringLiteral("Invalid Entry!"), Icon::Information);
    // The clerk types the date again where it was refused, however the date was left: once the keyboard has gone
    // where it was going, it comes back.
    QMetaObject::invokeMethod(
        m_edit, [edit = m_edit] { edit->setFocus(Qt::OtherFocusReason); }, Qt::QueuedConnection);
    return false;
}

void DatePicker::openCalendar()
{
    if (!m_edit->isEnabled())
        return;
    auto* calendar = new QCalendarWidget(this);
    calendar->setWindowFlags(Qt::Popup);
    calendar->setAttribute(Qt::WA_DeleteOnClose);
    calendar->setMinimumDate(m_edit->minimumDate());
    calendar->setSelectedDate(m_edit->date());
    connect(calendar, &QCalendarWidget::activated, this, [this, calendar](QDate day) {
        showDate(day);
        calendar->close();
        m_edit->setFocus(Qt::PopupFocusReason);
    });
    calendar->move(m_edit->mapToGlobal(QPoint(0, m_edit->height())));
    calendar->show();
    calendar->setFocus(Qt::PopupFocusReason);
}

void DatePicker::showBlank(bool blank)
{
    if (blank == m_blank)
        return;
    m_blank = blank;
    // The date field stays in place, empty and greyed, and ticking brings back the date that it last showed.
    const QSignalBlocker quiet(m_edit);
    if (blank) {
        m_lastShown = m_edit->date();
        m_edit->setMinimumDate(kNoDay);
        m_edit->setSpecialValueText(QStringLiteral(" "));
        m_edit->setDate(kNoDay);
    } else {
        m_edit->setSpecialValueText({});
        m_edit->setMinimumDate(kFirstDay);
        m_edit->setDate(m_lastShown);
    }
    m_edit->setEnabled(!blank);
}

void DatePicker::announce()
{
    const QDate now = date();
    if (now == m_last)
        return;
    m_last = now;
    emit changed(now);
}

} // namespace darvolex::ui
