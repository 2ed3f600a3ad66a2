/*
 * Builds the controls that the job list windows share, lays them out on the given window and
 * answers for them afterwards. The constructor does the whole build from a ListFrameLayout, ending
 * with the tab order. The window then calls connectCommon with its own handlers; openedFilter
 * turns the dates and the user choice into a job filter, and showDetails or blankDetails fills the
 * value labels. The frame holds plain pointers, as the controls belong to the window's widget
 * tree, so they must not be used once the window is gone.
 */
#include "shared/list_window/list_frame.h"

#include "platform/ui/capitals.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/guard.h"
#include "platform/ui/hierarchical_grid.h"
#include "platform/ui/named.h"
#include "platform/ui/picture_button.h"
#include "platform/ui/window_body.h"
#include "platform/ui/window_host.h"
#include "platform/values/error.h"
#include "platform/values/numbers.h"
#include "platform/values/text.h"
#include "shared/list_window/grid_keys.h"
#include "shared/list_window/list_filters.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>

namespace darvolex::list_window {

namespace {

using ui::named;

const QString kAllUsers = QStringLiteral("All");

// The tip and the accessible name are the caption without its ampersands: "E&xit" gives "Exit". A
// picture-only button has no text to carry the Alt letter, so it is read from the caption and set
// as a shortcut, here Alt+X.
ui::PictureButton* pictureButton(const ButtonRow& row, bool captioned)
{
    auto* control = named<ui::PictureButton>(row.name, row.picture, row.greyedPicture);
    const QString caption = QLatin1String(row.caption);
    control->setToolTip(QString(caption).remove('&'));
    control->setAccessibleName(control->toolTip());
    if (captioned) {
        control->setText(caption);
    } else {
        control->setShortcut(QKeySequence::mnemonic(caption));
        control->setMinimumSize(45, 37);
    }
    return control;
}

QLabel* captionFor(const QString& name, const QString& text, QWidget* buddy)
{
    auto* label = named<QLabel>(name, text);
    label->setBuddy(buddy);
    return label;
}

// A value label reads as a value: sunken. Its width is the panel's, whatever it shows, so that the panel keeps its
// place from one job to the next.
QLabel* valueLabel(const char* name)
{
    auto* label = named<QLabel>(name);
    // blankDetails tells value labels from captions by this frame shape, so a change here must be
    // made there too.
    label->setFrameShape(QFrame::StyledPanel);
    label->setFrameShadow(QFrame::Sunken);
    label->setMinimumWidth(60);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// The details panel: caption and values on each line, the packaging lines in a box of their own below.
void layOutDetails(QGroupBox* frame, const std::vector<DetailRow>& rows)
{
    auto* outer = new QGridLayout(frame);
    // Made without a parent, so that it can simply be deleted below when no row belongs in it. The
    // doubled ampersand shows as one.
    auto* inner = new QGroupBox("Packaging && Measurement");
    inner->setObjectName("Frame4");
    auto* innerGrid = new QGridLayout(inner);
    int captionIndex = 0;
    for (const DetailRow& row : rows) {
        QGridLayout* grid = row.inner ? innerGrid : outer;
        // rowCount is the row after the last one in use, counted for each grid by itself. A new
        // grid already counts one row, so its first line goes into row 1 and row 0 stays empty.
        const int line = grid->rowCount();
        grid->addWidget(named<QLabel>(QString("Label1(%1)").arg(captionIndex++), row.caption), line, 0);
        int column = 1;
        // A lone value spans columns 1 and 2; two values take one column each, a wide one and a
        // narrow one by the stretches below.
        for (const char* value : row.values)
            grid->addWidget(valueLabel(value), line, column++, 1, row.values.size() == 1 ? 2 : 1);
    }
    outer->setColumnStretch(1, 3);
    outer->setColumnStretch(2, 1);
    innerGrid->setColumnStretch(1, 2);
    innerGrid->setColumnStretch(2, 1);
    if (innerGrid->count() > 0)
        outer->addWidget(inner, outer->rowCount(), 0, 1, 3);
    else
        delete inner;
    // An empty row beyond the last takes the spare height and keeps the lines together at the top.
    outer->setRowStretch(outer->rowCount(), 1);
}

} // namespace

ListFrame::ListFrame(QWidget* window, const ListFrameLayout& layout)
    : lblMainMode(named<QLabel>("lblMainMode", layout.title))
    , lblGUser(named<QLabel>("lblGUser"))
    , DTPStartDate(named<ui::DatePicker>("DTPStartDate"))
    , DTPEndDate(named<ui::DatePicker>("DTPEndDate"))
    , CboUser(layout.userChoice ? named<QComboBox>("CboUser") : nullptr)
    , chkShowAll(named<QCheckBox>("chkShowAll", "&Show All"))
    , chkExpandAllRows(named<QCheckBox>("chkExpandAllRows", "&Expand All"))
    , chkSelectAll(named<QCheckBox>("chkSelectAll", "Select &All"))
    , txtSearch(named<QLineEdit>("txtSearch"))
    , cmdSearch(named<QPushButton>("cmdSearch", "Search"))
    , butSearch(pictureButton({"butSearch", "&Refresh", "Filter", ""}, layout.captionedButtons))
    , SSUltraGrid1(named<ui::HierarchicalGrid>("SSUltraGrid1"))
    , Frame3(named<QGroupBox>("Frame3", "Details Information"))
    , butExit(pictureButton({"butExit", "E&xit", "Exit", ""}, layout.captionedButtons))
{
    window->setObjectName(layout.windowName);
    window->setWindowTitle(layout.windowTitle);
    ui::styleBanner(*lblMainMode);
    ui::typeInCapitals(txtSearch);
    txtSearch->setPlaceholderText("Job No");
    txtSearch->setMaximumWidth(220);
    layOutDetails(Frame3, layout.details);
    new GridKeys(qobject_cast<QAbstractItemView*>(SSUltraGrid1->focusProxy()));

    auto* filters = new QHBoxLayout;
    filters->addWidget(captionFor("lblDate(0)", "Start Date", DTPStartDate));
    filters->addWidget(DTPStartDate);
    filters->addWidget(captionFor("lblDate(1)", "End Date", DTPEndDate));
    filters->addWidget(DTPEndDate);
    if (CboUser) {
        filters->addWidget(captionFor("Label4", "By User", CboUser));
        filters->addWidget(CboUser);
    }
    filters->addWidget(butSearch);
    filters->addWidget(chkShowAll);
    filters->addStretch();
    filters->addWidget(lblGUser);

    auto* search = new QHBoxLayout;
    search->addWidget(chkExpandAllRows);
    search->addWidget(chkSelectAll);
    search->addStretch();
    search->addWidget(captionFor("lblDate(2)", "Job No", txtSearch));
    search->addWidget(txtSearch);
    search->addWidget(cmdSearch);

    auto* bar = new QHBoxLayout;
    bar->setObjectName("Frame2");
    for (const ButtonRow& row : layout.buttons) {
        buttons.push_back(pictureButton(row, layout.captionedButtons));
        bar->addWidget(buttons.back());
    }
    bar->addStretch();
    bar->addWidget(butExit);

    // The details keep a width that holds a trader's whole name; the list takes the rest, never less than its
    // columns while the window is at its own size.
    Frame3->setMinimumWidth(380);
    auto* middle = new QHBoxLayout;
    middle->addWidget(SSUltraGrid1, 1);
    middle->addWidget(Frame3);

    QVBoxLayout* body = ui::scrollingBody(*window, lblMainMode);
    body->setContentsMargins(8, 4, 8, 8);
    body->addLayout(filters);
    body->addLayout(search);
    body->addLayout(middle, 1);
    body->addLayout(bar);

    // Reading order: the range, then the list, then what acts on it.
    std::vector<QWidget*> order{DTPStartDate, DTPEndDate};
    if (CboUser)
        order.push_back(CboUser);
    order.insert(order.end(),
                 {butSearch, chkShowAll, chkExpandAllRows, chkSelectAll, txtSearch, cmdSearch, SSUltraGrid1});
    order.insert(order.end(), buttons.begin(), buttons.end());
    order.push_back(butExit);
    // Chains each control to the next. This has to come after the layouts are in the body:
    // setTabOrder needs both widgets in the same window.
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// Looks only through the buttons made from the layout's rows; butSearch and butExit are not in
// that list and are reached through their own members.
ui::PictureButton* ListFrame::button(const QString& name) const
{
    for (ui::PictureButton* control : buttons)
        if (control->objectName() == name)
            return control;
    throw Error(QString("No button %1").arg(name), "ListFrame");
}

// findChild searches nested children too, so labels inside the packaging box are found by the same
// call.
QLabel* ListFrame::detail(const QString& name) const
{
    if (auto* label = Frame3->findChild<QLabel*>(name))
        return label;
    throw Error(QString("No detail %1").arg(name), "ListFrame");
}

// Captions have no such frame and keep their text. The texts in `shown` are set after the
// clearing, or they would be wiped again; an unknown name throws from detail.
void ListFrame::blankDetails(const std::vector<std::pair<const char*, const char*>>& shown) const
{
    for (QLabel* label : Frame3->findChildren<QLabel*>())
        if (label->frameShape() == QFrame::StyledPanel)
            label->clear();
    for (const auto& [name, text] : shown)
        detail(name)->setText(text);
}

// An empty pattern is told by its first character, so `pattern` must be "" and never null. Labels
// that `fields` does not mention keep their former text.
void ListFrame::showDetails(const data::Recordset& job, std::span<const DetailField> fields, bool withTips) const
{
    for (const DetailField& field : fields) {
        const Value value = job.value(field.field);
        QLabel* label = detail(field.label);
        label->setText(*field.pattern ? formatNumber(value, field.pattern) : trim(value.text()));
        if (withTips)
            label->setToolTip(label->text());
    }
}

void ListFrame::fillUsers(const QString& user) const
{
    if (!CboUser)
        return;
    // Clearing first lets this be called again without doubling the entries. All must stay the
    // first item, since allUsers goes by position.
    CboUser->clear();
    CboUser->addItems({kAllUsers, user});
    CboUser->setCurrentIndex(0);
}

// Goes by index, not by text, so a user who happened to be called All would still be a choice of
// his own at index 1. An empty box has index -1 and counts as All, as does a window without the
// box.
bool ListFrame::allUsers() const
{
    return !CboUser || CboUser->currentIndex() <= 0;
}

// currentText is reached only when allUsers is false, which implies that CboUser exists.
data::Filter ListFrame::openedFilter() const
{
    const QDate start = DTPStartDate->date();
    const QDate end = DTPEndDate->date();
    return allUsers() ? openedBetween(start, end) : openedBetweenBy(start, end, CboUser->currentText());
}

void ListFrame::connectCommon(QWidget* window, const std::function<void()>& refresh,
                              const std::function<void()>& search, const std::function<void()>& showAll) const
{
    ui::connectGuarded(butSearch, &ui::PictureButton::triggered, window, refresh);
    // toggled fires on ticking and on unticking, so the handler runs both ways. An empty `showAll`
    // function tests false and leaves the work to `refresh`.
    ui::connectGuarded(chkShowAll, &QCheckBox::toggled, window, showAll ? showAll : refresh);
    ui::connectGuarded(cmdSearch, &QPushButton::clicked, window, search);
    ui::connectGuarded(txtSearch, &QLineEdit::returnPressed, window, search);
    ui::connectGuarded(butExit, &ui::PictureButton::triggered, window, [window] { ui::closeChild(window); });
}

} // namespace darvolex::list_window
