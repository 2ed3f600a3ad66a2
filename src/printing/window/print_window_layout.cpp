/*
 * Builds the print window's own controls and fits them into the list frame that m_form already
 * holds. buildControls runs the steps: it swaps the frame's grid for a tab control with the
 * preview box below, fills the tabs and the preview, extends the button bar and last chains the
 * tab order. The steps share the window's public control pointers, so a step can use only what an
 * earlier one has created.
 */
#include "printing/window/print_window.h"

#include "platform/ui/hierarchical_grid.h"
#include "platform/ui/named.h"
#include "platform/ui/picture_button.h"
#include "shared/session_state.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QShortcut>
#include <QTabWidget>

namespace darvolex::printing {

namespace {

using ui::named;

// The box layout below `root` that holds `widget` directly.
QBoxLayout* layoutHolding(QLayout* root, QWidget* widget)
{
    // Items that hold a widget or a spacer have no layout, so the recursion arrives here with null
    // for them. Layouts inside child widgets are therefore not searched.
    if (!root)
        return nullptr;
    if (root->indexOf(widget) >= 0)
        return qobject_cast<QBoxLayout*>(root);
    for (int i = 0; i < root->count(); ++i)
        if (QBoxLayout* found = layoutHolding(root->itemAt(i)->layout(), widget))
            return found;
    return nullptr;
}

// A row of buttons: `left` at the start, `right` at the end.
QHBoxLayout* buttonRow(std::initializer_list<QWidget*> left, std::initializer_list<QWidget*> right)
{
    auto* row = new QHBoxLayout;
    for (QWidget* button : left)
        row->addWidget(button);
    // The stretch takes the spare width, so an empty left list pushes the other buttons to the
    // right edge, as in the Remove row.
    row->addStretch();
    for (QWidget* button : right)
        row->addWidget(button);
    return row;
}

QFont previewFont()
{
    QFont fixed(QStringLiteral("Lucida Console"));
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setFixedPitch(true);
    // The printed columns line up on screen only in a fixed-pitch font, so the list falls back
    // from one such family to the next where the first is not installed.
    fixed.setFamilies(
        {QStringLiteral("Lucida Console"), QStringLiteral("DejaVu Sans Mono"), QStringLiteral("monospace")});
    return fixed;
}

} // namespace

void PrintWindow::buildControls()
{
    m_form.chkExpandAllRows->hide();
    SSTab1 = named<QTabWidget>("SSTab1");
    Frame2 = named<QGroupBox>("Frame2", "Preview");
    auto* lists = new QWidget;
    auto* listsLayout = new QVBoxLayout(lists);
    listsLayout->setContentsMargins(0, 0, 0, 0);
    listsLayout->addWidget(SSTab1, 1);
    listsLayout->addWidget(Frame2, 1);
    // The list frame's controls stand in the window's scrolling body.
    QLayout* body = m_form.SSUltraGrid1->parentWidget()->layout();
    // replaceWidget hands back the old layout item, which the caller must delete; the grid itself
    // lives on. This has to come before addTab gives the grid a new parent, or the layout would no
    // longer hold it to be replaced.
    delete body->replaceWidget(m_form.SSUltraGrid1, lists);
    // Four details need less room than the lists, but enough for a trader's whole name.
    QBoxLayout* middle = layoutHolding(body, lists);
    middle->setStretchFactor(lists, 5);
    middle->setStretchFactor(m_form.Frame3, 2);
    SSTab1->addTab(m_form.SSUltraGrid1, "Job Listing");
    SSTab1->addTab(selectedTab(), "Selected Job");
    buildPreview();
    buildFormChoices();
    // setTabOrder needs widgets that exist and share a window, so this waits until all of them are
    // built and laid out.
    orderTabs();

    // The flag is read once, when the window is built. It governs the Print buttons of the button
    // bar and of the preview alike, and leaves Preview and Export Excel as they are.
    const bool mayPrint = session().K2Print;
    m_form.button("butPrint")->setEnabled(mayPrint);
    cmdPrint->setEnabled(mayPrint);
}

QWidget* PrintWindow::selectedTab()
{
    SSGridSelected = named<ui::HierarchicalGrid>("SSGridSelected");
    cmdSelectedRemove = named<QPushButton>("cmdSelectedRemove", "Remove");
    cmdSelectedRemoveAll = named<QPushButton>("cmdSelectedRemoveAll", "Remove All");
    auto* tab = new QWidget;
    auto* whole = new QVBoxLayout(tab);
    whole->setContentsMargins(0, 0, 0, 4);
    whole->addWidget(SSGridSelected, 1);
    QHBoxLayout* removing = buttonRow({}, {cmdSelectedRemove, cmdSelectedRemoveAll});
    removing->setContentsMargins(0, 0, 4, 0);
    whole->addLayout(removing);
    return tab;
}

void PrintWindow::buildPreview()
{
    txtPreview = named<QPlainTextEdit>("txtPreview");
    txtPreview->setReadOnly(true);
    txtPreview->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtPreview->setFont(previewFont());
    cmdPrint = named<QPushButton>("cmdPrint", "Print");
    cmdClose = named<QPushButton>("cmdClose", "Close");
    cmdNext = named<QPushButton>("cmdNext", "Next");
    cmdPrevious = named<QPushButton>("cmdPrevious", "Previous");
    auto* whole = new QVBoxLayout(Frame2);
    whole->addWidget(txtPreview, 1);
    whole->addLayout(buttonRow({cmdPrevious, cmdNext}, {cmdPrint, cmdClose}));
    // Escape anywhere in the preview leaves it as Close does.
    auto* leave = new QShortcut(QKeySequence(Qt::Key_Escape), Frame2, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    // Going through click runs whatever Close runs, and does nothing while Close is disabled. The
    // shortcut's context limits the key to focus inside Frame2.
    connect(leave, &QShortcut::activated, cmdClose, &QPushButton::click);
    // While hidden, the box leaves its half of the height to the tabs.
    Frame2->hide();
}

// The form variant, the paper and the export go in the button bar, before Exit.
void PrintWindow::buildFormChoices()
{
    auto* formFrame = named<QGroupBox>("Frame1", "K2 Form");
    MnlFormOpt = named<QRadioButton>("MnlFormOpt", "Manual");
    EDIFormOpt = named<QRadioButton>("EDIFormOpt", "EDI");
    EDIFormOpt->setChecked(true);
    auto* choices = new QHBoxLayout(formFrame);
    choices->addWidget(MnlFormOpt);
    choices->addWidget(EDIFormOpt);
    chkA4 = named<QCheckBox>("chkA4", "A&4 Printing");
    butExcel = named<QPushButton>("butExcel", "Export Excel");
    QBoxLayout* bar = layoutHolding(m_form.butExit->parentWidget()->layout(), m_form.butExit);
    const int stretch = bar->indexOf(m_form.butExit) - 1;
    // Each insert at the same index pushes the earlier ones to the right, so the listed order
    // comes out reversed: the K2 Form box, A4 Printing, Export Excel, which is the order that
    // orderTabs follows.
    for (QWidget* control :
         {static_cast<QWidget*>(butExcel), static_cast<QWidget*>(chkA4), static_cast<QWidget*>(formFrame)})
        bar->insertWidget(stretch, control);
}

// Reading order: the lists and the preview below them, then the button bar from left to right.
void PrintWindow::orderTabs()
{
    const std::initializer_list<QWidget*> order{m_form.cmdSearch,
                                                SSTab1,
                                                m_form.SSUltraGrid1,
                                                SSGridSelected,
                                                cmdSelectedRemove,
                                                cmdSelectedRemoveAll,
                                                txtPreview,
                                                cmdPrevious,
                                                cmdNext,
                                                cmdPrint,
                                                cmdClose,
                                                m_form.button("butPreview"),
                                                m_form.button("butPrint"),
                                                m_form.button("butClear"),
                                                MnlFormOpt,
                                                EDIFormOpt,
                                                chkA4,
                                                butExcel,
                                                m_form.butExit};
    // Each call ties a widget to the one before it, so the pairs must run front to back: 19
    // widgets make 18 pairs.
    for (auto before = order.begin(), after = std::next(before); after != order.end(); ++before, ++after)
        QWidget::setTabOrder(*before, *after);
}

} // namespace darvolex::printing
