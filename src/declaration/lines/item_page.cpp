// Page 5 of the editor: the job's items in a grid with their totals, the unit prices, duty and payable amounts and
// descriptions in four lists, and the commands that add, open and delete item lines.
#include "declaration/lines/item_page.h"

#include "declaration/item/line_numbering.h"
#include "declaration/lines/item_deletion.h"
#include "declaration/lines/item_list.h"
#include "declaration/lines/item_page_form.h"
#include "declaration/lines/item_tariff.h"
#include "platform/ui/column_list.h"
#include "platform/ui/guard.h"
#include "platform/ui/hierarchical_grid.h"
#include "platform/ui/messages.h"
#include "platform/ui/picture_button.h"
#include "platform/values/numbers.h"
#include "platform/values/text.h"

#include <QCheckBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace darvolex::declaration {

namespace {

// The row to select again after a list is filled anew: the one selected before, the last when fewer rows remain,
// the first when none was selected.
int rowToSelect(int before, int rows)
{
    if (rows == 0)
        return -1;
    return std::clamp(before, 0, rows - 1);
}

class ItemPage : public EditorPage
{
public:
    ItemPage(EditorContext& context, LineHost& host, QWidget* parent, ItemEditorOpener openEditor)
        : EditorPage(context, parent)
        , m_host(host)
        , m_openEditor(std::move(openEditor))
        , m_form(this)
    {
        setObjectName("ItemEntries");
        connectControls();
        clearPage();
    }

    void clearPage() override
    {
        m_itemBookmark = 1;
        m_nextItemNo = 1;
        showList(data::Recordset::fabricate(itemListColumns()));
        showSummary(ItemSummary{});
        m_form.lblItemCount->setText("0");
    }

    void showDeclaration(const store::Declaration&) override {}

    void collectDeclaration(store::Declaration& declaration) const override
    {
        // The balance is saved with the job: it follows the invoice as it stands now.
        recomputeValues();
        declaration.dutyBalance = m_form.lblDutyBalance->text();
    }

    void setViewOnly(bool viewOnly) override
    {
        for (QWidget* control :
             std::initializer_list<QWidget*>{m_form.ctList4, m_form.ctList5, m_form.lblTotalAmount, m_form.lblItemCount,
                                             m_form.cmdbtnitem[0], m_form.cmdbtnitem[1]})
            control->setEnabled(!viewOnly);
        // The items of a locked job can still be browsed.
        for (QWidget* control :
             std::initializer_list<QWidget*>{m_form.ctList6, m_form.txtItemDesc1, m_form.txtItemDesc2})
            control->setEnabled(true);
        if (viewOnly)
            m_form.SSUltraGrid1->setEnabled(true);
    }

    void jobLoaded() override { refreshItems(); }

protected:
    void showEvent(QShowEvent* event) override
    {
        EditorPage::showEvent(event);
        ui::guarded([this] { recomputeValues(); });
    }

private:
    void connectControls()
    {
        ui::connectGuarded(m_form.SSUltraGrid1, &ui::HierarchicalGrid::activeRowChanged, this,
                           [this] { showActiveRow(); });
        ui::connectGuarded(m_form.SSUltraGrid1, &ui::HierarchicalGrid::rowOpened, this, [this] { openActiveItem(); });
        ui::connectGuarded(m_form.cmdbtnitem[0], &ui::PictureButton::triggered, this, [this] { addItem(); });
        ui::connectGuarded(m_form.cmdbtnitem[1], &ui::PictureButton::triggered, this, [this] { deletePickedItems(); });
        ui::connectGuarded(m_form.chkSelectAll, &QCheckBox::clicked, this,
                           [this] { pickAll(m_form.chkSelectAll->isChecked()); });
        ui::connectGuarded(&context().events, &PageEvents::invoiceChanged, this, [this] {
            if (isVisible() && !context().IsLoading)
                recomputeValues();
        });
        for (ui::ColumnList* list : m_form.summaryLists())
            connect(list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                    [this](const QModelIndex& current) { followRow(current.row()); });
    }

    /// The job's items in ITEM_NO order, on a cursor of their own.
    data::Recordset sortedItems() const
    {
        const data::Recordset& items = context().sets.C2ITEMTb;
        if (!items.hasColumn("ITEM_NO"))
            return items; // no job's sets are open yet
        data::Recordset cursor = items.clone();
        cursor.setSort({"ITEM_NO"});
        return cursor;
    }

    void requeryLines()
    {
        store::JobRecordsets& sets = context().sets;
        for (data::Recordset* set : {&sets.C2ITEMTb, &sets.C2ITEM2Tb, &sets.C2SPARTTb})
            set->requery();
    }

    /// The items in their order, numbered 1, 2, 3 ... first unless the window is locked.
    data::Recordset itemsInOrder()
    {
        data::Recordset items = sortedItems();
        const QString jobNo = m_host.storedJobNo();
        if (m_host.isViewOnly() || jobNo.isEmpty() || !linesOutOfOrder(items))
            return items;
        item::renumberLines(context().job, context().session.Branch, jobNo);
        requeryLines();
        return sortedItems();
    }

    /// Brings the grid, the lists and the totals up to date with the job's items, and returns to the row last
    /// opened. The window's item set is left unfiltered and in ITEM_NO order, as the item editor expects it.
    void refreshItems()
    {
        data::Recordset items = itemsInOrder();
        data::Recordset& windowItems = context().sets.C2ITEMTb;
        if (windowItems.hasColumn("ITEM_NO")) {
            windowItems.clearFilter();
            windowItems.setSort({"ITEM_NO"});
        }
        showList(itemList(items));
        m_nextItemNo = m_list.count() + 1;
        m_form.lblItemCount->setText(QString::number(m_list.count()));
        showValues(items);
        m_form.SSUltraGrid1->setActiveRow(m_itemBookmark - 1);
        showActiveRow();
    }

    void showList(data::Recordset list)
    {
        m_list = std::move(list);
        m_form.SSUltraGrid1->setRecordset(m_list);
        m_form.chkSelectAll->setChecked(false);
    }

    /// Values and duty of every item, from the invoice as it stands.
    void recomputeValues() const
    {
        data::Recordset items = sortedItems();
        showValues(items);
    }

    void showValues(data::Recordset& items) const
    {
        TariffCalcTypes calcTypes(context().lookups);
        showSummary(summariseItems(items, m_host.invoice(), std::ref(calcTypes)));
    }

    void showSummary(const ItemSummary& summary) const
    {
        const std::array<const std::vector<QStringList>*, 4> rows{&summary.unitPrices, &summary.duties,
                                                                  &summary.payables, &summary.descriptions};
        const auto lists = m_form.summaryLists();
        std::array<int, 4> selected{};
        m_filling = true;
        for (size_t list = 0; list < lists.size(); ++list) {
            selected[list] = lists[list]->currentRow();
            lists[list]->setRows(*rows[list]);
        }
        for (size_t list = 0; list < lists.size(); ++list)
            lists[list]->setCurrentRow(rowToSelect(selected[list], lists[list]->rowCount()));
        m_filling = false;

        const bool hasItems = !summary.unitPrices.empty();
        const std::array<std::pair<QLabel*, QString>, 15> figures{{
            {m_form.lblTotAmount, summary.totAmount},
            {m_form.lblTotAUnitprice, summary.totAUnitprice},
            {m_form.lblTotGUnitprice, summary.totGUnitprice},
            {m_form.lblTotValue, summary.totValue},
            {m_form.lblGTotalValue, summary.gTotalValue},
            {m_form.lblTotalDutyAmt, summary.totalDutyAmt},
            {m_form.lblTotOtherpayable, summary.totOtherpayable},
            {m_form.lblDutyAmt, summary.dutyAmt},
            {m_form.lblDutyExp, summary.dutyExp},
            {m_form.lblDutyBalance, summary.dutyBalance},
            {m_form.lblTotalAmountPayable, summary.totalAmountPayable},
            {m_form.lblTotalAmount, formatFixed(summary.totalAmount, 2)},
            {m_form.lblTotalWeight, formatFixed(summary.totalQuantity, 2)},
            {m_form.lblInvoiceValue, hasItems ? m_host.invoiceValueText() : QStringLiteral("0.00")},
            {m_form.lblItemCount, hasItems ? m_form.lblItemCount->text() : QStringLiteral("0")},
        }};
        for (const auto& [label, text] : figures)
            label->setText(text);
    }

    /// The four lists stand on the same item.
    void followRow(int row)
    {
        if (m_filling)
            return;
        for (ui::ColumnList* list : m_form.summaryLists())
            if (list->currentRow() != row)
                list->setCurrentRow(row);
    }

    void showActiveRow()
    {
        const bool active = m_form.SSUltraGrid1->activeRow() >= 0 && m_list.hasCurrent();
        const bool hsCode = active && m_list.text("S_No") == u"P";
        m_form.txtItemDesc1->setText(active ? trim(m_list.text("ItemDesc1")) : QString());
        m_form.txtItemDesc2->setText(active ? trim(m_list.text("ItemDesc2")) : QString());
        m_form.txtHsType->setText(active ? trim(m_list.text("S_No")) : QString());
        m_form.txthscode->setText(hsCode ? trim(m_list.text("HS_Code")) : QString());
        m_form.lblahtncode->setText(active && !hsCode ? trim(m_list.text("AHTN_Code")) : QString());
        if (!active)
            return;
        m_form.lblItemCount->setText(formatNumber(m_list.value("Item_Count"), "0"));
        for (QWidget* control : std::initializer_list<QWidget*>{m_form.hscode, m_form.txthscode})
            control->setVisible(hsCode);
        for (QWidget* control : std::initializer_list<QWidget*>{m_form.ahtncode, m_form.lblahtncode})
            control->setVisible(!hsCode);
    }

    item::ItemOpening opening(bool add, const QString& lineNo)
    {
        return {.AddMode = add,
                .JobNo = m_host.storedJobNo(),
                .LineNo = lineNo,
                .IsAHTN = m_host.isAseanDestination(),
                .ItemViewOnly = m_host.isViewOnly(),
                // Save & Next stores a line while the editor stays open: the grid shows it at once.
                .LineStored = [this] { refreshItems(); }};
    }

    void openEditor(const item::ItemOpening& opening)
    {
        if (m_openEditor(window(), context(), m_host, opening))
            refreshItems();
    }

    /// A double-click or Enter on a row opens its line.
    void openActiveItem()
    {
        const int row = m_form.SSUltraGrid1->activeRow();
        if (row < 0 || !m_list.hasCurrent() || !m_host.ValidateInvoice())
            return;
        const QString lineNo = m_list.value("Line_No").text();
        m_itemBookmark = row + 1;
        openEditor(opening(false, lineNo));
    }

    void addItem()
    {
        if (m_host.isViewOnly() || !m_host.ValidateInvoice())
            return;
        if (!m_host.storeBeforeAddingLine(m_nextItemNo == 1)) {
            if (auto* jobNo = window()->findChild<QWidget*>("txtJobNo"))
                jobNo->setFocus();
            return;
        }
        // The job's number is read after the silent save, which may have stored it under a new one.
        openEditor(opening(true, QString::number(m_nextItemNo)));
    }

    QStringList pickedLines()
    {
        QStringList lines;
        data::Recordset rows = m_list.clone();
        for (rows.moveFirst(); rows.hasCurrent(); rows.moveNext())
            if (rows.value("Pick").flag())
                lines << rows.value("Line_No").text();
        return lines;
    }

    void deletePickedItems()
    {
        if (m_host.isViewOnly())
            return;
        const QStringList lines = pickedLines();
        if (lines.isEmpty()) {
            ui::inform("No Job selected...", "Message", ui::Icon::Information);
            return;
        }
        if (ui::show({"Are you sure you want to delete this item?", "Delete", ui::Icon::None, ui::Buttons::YesNo})
            != ui::Answer::Yes)
            return;
        ItemDeletion deleted;
        try {
            deleted = deleteItemLines(context().job, context().session.Branch, context().session.User,
                                      m_host.storedJobNo(), lines);
            context().state.Activity.written += deleted.logged;
        } catch (...) {
            requeryLines();
            refreshItems();
            throw;
        }
        requeryLines();
        refreshItems();
        if (deleted.lines > 0)
            ui::inform("Record Deleted...", "Delete", ui::Icon::Information);
    }

    void pickAll(bool picked)
    {
        data::Recordset rows = m_list.clone();
        for (rows.moveFirst(); rows.hasCurrent(); rows.moveNext()) {
            rows.setValue("Pick", picked ? 1 : 0);
            rows.update();
        }
        m_form.SSUltraGrid1->refresh();
    }

    LineHost& m_host;
    ItemEditorOpener m_openEditor;
    ItemPageForm m_form;
    /// The grid's rows; made anew at every refresh, so that no tick survives it.
    data::Recordset m_list;
    /// The place, from 1, of the row last opened in the item editor.
    int m_itemBookmark = 1;
    /// The line number that a new item gets.
    int m_nextItemNo = 1;
    /// The lists are being filled: their rows do not follow one another meanwhile.
    mutable bool m_filling = false;
};

} // namespace

EditorPage* makeItemPage(EditorContext& context, LineHost& host, QWidget* parent, ItemEditorOpener openEditor)
{
    return new ItemPage(context, host, parent, std::move(openEditor));
}

EditorPage* makeItemPage(EditorContext& context, LineHost& host, QWidget* parent)
{
    return makeItemPage(context, host, parent, &item::openItemEditor);
}

} // namespace darvolex::declaration
