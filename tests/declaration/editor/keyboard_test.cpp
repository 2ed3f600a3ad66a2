#include "editor_fixture.h"

#include "declaration/editor/editor_windows.h"
#include "support/mnemonics.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <string>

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

/// Every page and inner page of the editor in turn, with `look` called on each; the pages are named "page.inner".
void eachPage(EditorWindow& editor, const std::function<void(const std::string&)>& look)
{
    QTabWidget* pages = editor.tabs();
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        const auto inner = pages->widget(page)->findChildren<QTabWidget*>();
        const int innerPages = inner.isEmpty() ? 1 : inner.front()->count();
        for (int innerPage = 0; innerPage < innerPages; ++innerPage) {
            if (!inner.isEmpty())
                inner.front()->setCurrentIndex(innerPage);
            look(std::to_string(page) + "." + std::to_string(innerPage));
        }
    }
}

// An Alt letter that two shown controls claim reaches only one of them, so the clerk cannot rely on it. The
// shipment page shows the boxes of the chosen transport mode, so each mode is looked at.
TEST_P(EditorKeyboardTest, EveryAltLetterOfAPageReachesOneControl)
{
    addJob();
    ASSERT_TRUE(editor());
    auto* modes = control<QComboBox>("cboTrptMode");
    for (int mode = 0; mode < modes->count(); ++mode) {
        modes->setCurrentIndex(mode);
        eachPage(*editor(), [&](const std::string& page) {
            const auto letters = altLetters(editor());
            for (auto it = letters.begin(); it != letters.end(); ++it)
                EXPECT_EQ(it.value().size(), 1)
                    << "mode " << modes->currentText().toStdString() << ", page " << page << ", Alt+"
                    << QString(it.key()).toStdString() << ": " << it.value().join(", ").toStdString();
        });
    }
}

// The shipment page's boxes are reached by their Alt letters in every transport mode.
TEST_P(EditorKeyboardTest, TheShipmentBoxesAnswerTheirAltLetters)
{
    struct Case {
        const char* mode; // the start of the transport mode's entry
        Qt::Key letter;
        const char* box;
    };
    const Case cases[] = {
        {"1", Qt::Key_H, "txtSCN"},
        {"1", Qt::Key_I, "txtVesselID"},
        {"1", Qt::Key_N, "txtExportShipping"},
        {"1", Qt::Key_D, "txtport(1)"},
        {"1", Qt::Key_E, "txtExportFinal"},
        {"4", Qt::Key_F, "txtAir(3)"},
        {"4", Qt::Key_U, "txtSalesStationTypeA"},
        {"3", Qt::Key_I, "txtLorryNo"},
        {"2", Qt::Key_N, "txtRail(1)"},
    };
    addJob();
    ASSERT_TRUE(editor());
    activate();
    auto* modes = control<QComboBox>("cboTrptMode");
    editor()->tabs()->setCurrentIndex(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.box);
        modes->setCurrentIndex(modes->findText(QLatin1String(c.mode), Qt::MatchStartsWith));
        QTest::keyClick(editor(), c.letter, Qt::AltModifier);
        QWidget* focused = QApplication::focusWidget();
        QWidget* box = control(QLatin1String(c.box));
        ASSERT_TRUE(focused && box);
        EXPECT_TRUE(focused == box || box->isAncestorOf(focused)) << focused->objectName().toStdString();
    }
}

// A page's Alt letter takes the keyboard from the header to the page's first box.
TEST_P(EditorKeyboardTest, APagesAltLetterTakesTheKeyboardToItsFirstBox)
{
    const std::pair<Qt::Key, const char*> pages[] = {{Qt::Key_G, "cboCargoType"},
                                                     {Qt::Key_P, "txtDeclarant"},
                                                     {Qt::Key_A, "txtClause"},
                                                     {Qt::Key_R, "txtTrader(0)"}};
    addJob();
    ASSERT_TRUE(editor());
    activate();
    for (const auto& [letter, first] : pages) {
        SCOPED_TRACE(first);
        box("txtJobNo")->setFocus();
        QTest::keyClick(editor(), letter, Qt::AltModifier);
        QApplication::processEvents();
        ASSERT_TRUE(QApplication::focusWidget());
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QLatin1String(first));
    }
}

// An Alt letter that no control of the page holds does nothing: it types no letter into the box that has the
// keyboard, be it a line, a box of several lines or the number box of a new job.
TEST_P(EditorKeyboardTest, AnAltLetterThatNothingHoldsTypesNothing)
{
    addJob();
    ASSERT_TRUE(editor());
    activate();
    const QString marking = control<QPlainTextEdit>("txtMarking")->toPlainText();
    const std::pair<int, const char*> boxes[] = {{0, "txtJobNo"}, {1, "txtDesc1"}, {1, "txtMarking"}};
    for (const auto& [page, name] : boxes) {
        SCOPED_TRACE(name);
        editor()->tabs()->setCurrentIndex(page);
        QWidget* target = control(QLatin1String(name));
        for (Qt::Key key : {Qt::Key_I, Qt::Key_Z, Qt::Key_Q}) {
            target->setFocus();
            QTest::keyClick(target, key, Qt::AltModifier);
        }
    }
    EXPECT_EQ(box("txtJobNo")->text(), "<Auto No>");
    EXPECT_EQ(box("txtDesc1")->text(), "");
    EXPECT_EQ(control<QPlainTextEdit>("txtMarking")->toPlainText(), marking);
}

// Tab leaves a box of several lines rather than typing a tab into it.
TEST_P(EditorKeyboardTest, TabLeavesTheBoxesOfSeveralLines)
{
    const std::pair<int, const char*> boxes[] = {{1, "txtMarking"}, {8, "txtClauseDtls"}};
    addJob();
    ASSERT_TRUE(editor());
    activate();
    control<QCheckBox>("chkMark")->setChecked(true);
    for (const auto& [page, name] : boxes) {
        SCOPED_TRACE(name);
        editor()->tabs()->setCurrentIndex(page);
        auto* box = control<QPlainTextEdit>(QLatin1String(name));
        box->setFocus();
        QTest::keyClicks(box, "A");
        QTest::keyClick(box, Qt::Key_Tab);
        EXPECT_EQ(box->toPlainText(), "A");
        EXPECT_NE(QApplication::focusWidget(), box);
    }
}

// Tab follows the reading order of each page: frame by frame, left column before right, down each frame.
TEST_P(EditorKeyboardTest, TabFollowsTheReadingOrderOfEachPage)
{
    const std::pair<int, QStringList> pages[] = {
        {0,
         {"txtTrader(0)", "txtTrader(1)", "txtTrader(2)", "txtTrader(3)", "txtTrader(4)", "txtTrader(5)",
          "txtTrader(12)", "lblOrgType", "txtTrader(6)", "txtTrader(7)", "txtTrader(8)", "txtTrader(9)",
          "txtTrader(10)", "txtTrader(11)"}},
        {2,
         {"txtDeclarant", "cboShipment", "cboOperator", "txtSCN", "txtVesselID", "ButSaveSCN", "txtVoyageNo", "dtETD",
          "txtSalesStationTypeS", "txtExportShipping", "txtSeaManifestNo", "txtBook1", "txtBook2", "txtport(0)",
          "txtport(1)", "txtport(2)", "txtExportFinal"}},
        {5,
         {"SSUltraGrid1", "txtItemDesc1", "txtItemDesc2", "txthscode", "txtHsType", "chkSelectAll", "cmdbtnitem(0)",
          "cmdbtnitem(1)"}},
    };
    addJob();
    ASSERT_TRUE(editor());
    for (const auto& [page, order] : pages) {
        // The item page's lines are on the first page of its own tabs.
        QWidget* shown = page == 5 ? control<QTabWidget>("SSTab2")->widget(0) : editor()->tabs()->widget(page);
        EXPECT_EQ(darvolex::test::tabStops(*shown), order) << "page " << page;
    }
}

} // namespace

DARVOLEX_ON_BOTH_ENGINES(EditorKeyboardTest);

} // namespace darvolex::declaration::test
