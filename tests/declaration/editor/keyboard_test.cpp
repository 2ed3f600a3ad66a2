#include "editor_fixture.h"

#include "declaration/editor/editor_windows.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QTabBar>
#include <QTabWidget>

namespace darvolex::declaration::test {

namespace {

/// The Alt letter of a caption, or a null character when it has none ("&&" is a plain ampersand).
QChar altLetter(const QString& caption)
{
    for (int i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        if (caption[i + 1] != '&')
            return caption[i + 1].toUpper();
        ++i;
    }
    return {};
}

/// What each Alt letter reaches in the window as it is shown now: captions, buttons, check boxes and tabs.
QMap<QChar, QStringList> altLetters(QWidget* window)
{
    QMap<QChar, QStringList> letters;
    auto add = [&](const QString& caption, const QString& owner) {
        if (const QChar letter = altLetter(caption); !letter.isNull())
            letters[letter] << owner + " \"" + caption + "\"";
    };
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisibleTo(window))
            continue;
        if (auto* label = qobject_cast<QLabel*>(control); label && label->buddy())
            add(label->text(), "caption of " + label->buddy()->objectName());
        else if (auto* button = qobject_cast<QAbstractButton*>(control))
            add(button->text(), button->objectName());
        else if (auto* frame = qobject_cast<QGroupBox*>(control))
            add(frame->title(), frame->objectName());
        else if (auto* tabs = qobject_cast<QTabBar*>(control))
            for (int tab = 0; tab < tabs->count(); ++tab)
                add(tabs->tabText(tab), "tab of " + tabs->parentWidget()->objectName());
    }
    return letters;
}

class EditorKeyboardTest : public EditorTest
{
};

// An Alt letter that two shown controls claim reaches only one of them, so the clerk cannot rely on it.
TEST_P(EditorKeyboardTest, EveryAltLetterOfAPageReachesOneControl)
{
    addJob();
    ASSERT_TRUE(editor());
    QTabWidget* pages = editor()->tabs();
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        const auto inner = pages->widget(page)->findChildren<QTabWidget*>();
        const int innerPages = inner.isEmpty() ? 1 : inner.front()->count();
        for (int innerPage = 0; innerPage < innerPages; ++innerPage) {
            if (!inner.isEmpty())
                inner.front()->setCurrentIndex(innerPage);
            const auto letters = altLetters(editor());
            for (auto it = letters.begin(); it != letters.end(); ++it)
                EXPECT_EQ(it.value().size(), 1)
                    << "page " << page << "." << innerPage << ", Alt+" << QString(it.key()).toStdString() << ": "
                    << it.value().join(", ").toStdString();
        }
    }
}

} // namespace

DARVOLEX_ON_BOTH_ENGINES(EditorKeyboardTest);

} // namespace darvolex::declaration::test
