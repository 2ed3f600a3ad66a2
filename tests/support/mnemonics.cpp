/*
 * Checks keyboard access to a widget tree: mnemonicClashes() lists the letters claimed by more
 * than one control, and tabStops() lists named controls in the order the Tab key visits them.
 * Visibility is taken relative to the given widget, so it need not be on screen itself.
 */
#include "support/mnemonics.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMap>
#include <QMenuBar>
#include <QTabBar>

namespace darvolex::test {

namespace {

/// The letter after the first single "&", lower-cased; none for a text without one.
QChar mnemonicOf(const QString& text)
{
    for (qsizetype at = 0; at + 1 < text.size(); ++at) {
        if (text.at(at) != u'&')
            continue;
        if (text.at(at + 1) != u'&')
            return text.at(at + 1).toLower();
        // Steps over the second "&" so that it is not read as a marker: "R&&D &Save" gives "s",
        // not "d".
        ++at; // "&&" is an ampersand
    }
    return {};
}

} // namespace

QStringList mnemonicClashes(const QWidget& root)
{
    QMap<QChar, int> holders;
    const auto note = [&holders](const QString& text) {
        if (const QChar letter = mnemonicOf(text); !letter.isNull())
            ++holders[letter];
    };
    for (const QWidget* widget : root.findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(&root))
            continue;
        // A label counts only with a buddy, since without one its "&" moves the focus nowhere.
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            note(button->text());
        else if (const auto* label = qobject_cast<const QLabel*>(widget); label && label->buddy())
            note(label->text());
        else if (const auto* tabs = qobject_cast<const QTabBar*>(widget))
            for (int tab = 0; tab < tabs->count(); ++tab)
                note(tabs->tabText(tab));
        else if (const auto* menus = qobject_cast<const QMenuBar*>(widget))
            for (const QAction* menu : menus->actions())
                note(menu->text());
    }
    QStringList clashes;
    // The map is sorted by letter, so the list does not depend on the order of the widgets.
    for (auto held = holders.cbegin(); held != holders.cend(); ++held)
        if (held.value() > 1)
            clashes << QString(held.key());
    return clashes;
}

QStringList tabStops(const QWidget& page)
{
    QStringList names;
    QWidget* window = page.window();
    // The focus chain is a ring through the whole window, so the walk ends when it is back at the
    // window, and stops outside the page are passed over.
    for (QWidget* stop = window->nextInFocusChain(); stop != window; stop = stop->nextInFocusChain()) {
        if (!page.isAncestorOf(stop) || !stop->isVisibleTo(&page) || !stop->isEnabled()
            || !(stop->focusPolicy() & Qt::TabFocus))
            continue;
        const QWidget* named = stop;
        // Qt names inner parts with "qt_", such as the line edit of a spin box, so the walk climbs
        // to the control that owns them.
        while (named != &page && (named->objectName().isEmpty() || named->objectName().startsWith("qt_")))
            named = named->parentWidget();
        // Neighbouring stops that resolve to the same name are listed once, and a stop with no
        // named holder below the page is left out.
        if (named != &page && (names.isEmpty() || names.back() != named->objectName()))
            names << named->objectName();
    }
    return names;
}

} // namespace darvolex::test
