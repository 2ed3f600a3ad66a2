/*
 * Prints the lower part of a main page: the totals brought forward, two rows for each item, and
 * then either the totals carried on or a closing summary with the declarant block. printItemLines
 * picks the layout from kLayouts and runs a PageLines made for that one page, while ItemLineState
 * holds what must outlast it. For each item, valueItem and figureItem work out the figures,
 * itemFigures prints them and total adds them to the state. Pages should come in order and share
 * one state, since sequence numbers and totals build on the page before.
 */
#include "printing/item_lines.h"

#include "platform/values/numbers.h"
#include "printing/item_figures.h"
#include "printing/memo_wrap.h"

#include <algorithm>

namespace darvolex::printing {
namespace {

// When a page ends in a summary and not in the C/F row. GroupClose and JobLastRow share one test
// in closesOn, the groupClose flag of the page's last item.
enum class SummaryAt { GroupClose, JobLastRow, LastItemPage, EveryPage };

/// How the layouts differ in their item lines.
struct LineLayout {
    // kLayouts fills these fields by position, so a new or moved field has to be matched in each
    // of its rows.
    FormVariant variant;
    const char16_t* module;
    int firstRow;
    /// The manual layouts show an item's duty only in its group's summary.
    bool figuresOnRows;
    bool carried;
    SummaryAt summaryAt;
    /// Item values add to the totals at the branch's decimals, else at 2.
    bool valueAtSettingDecimals;
    // Passed on to figureItem, which then keeps the padding of the gazette exemption rate.
    bool untrimmedGazetteExemption;
};

constexpr LineLayout kLayouts[] = {
    {FormVariant::Manual, u"Prt2ItemManual", 44, false, true, SummaryAt::GroupClose, true, false},
    {FormVariant::ManualRoad, u"Prt2ItemManualRoad", 44, false, true, SummaryAt::GroupClose, true, false},
    {FormVariant::Edi, u"Prt2ItemEDI", 44, true, true, SummaryAt::JobLastRow, false, false},
    {FormVariant::EdiRoad, u"Prt2ItemEDIRoad", 45, true, true, SummaryAt::LastItemPage, true, true},
    {FormVariant::ManualAir, u"Prt2ItemManualAir", 44, true, false, SummaryAt::EveryPage, true, false},
};

constexpr int kLeft = 12;
constexpr int kQty = 16;
constexpr int kValue = 56;
constexpr int kDutyTotal = 76;
constexpr int kAmount = 81;
constexpr int kCess = 108;
constexpr int kClauseLines = 10;

/// The texts that the manual summary shows for its group: those of the last item that set them.
struct GroupTexts {
    QString duty;
    QString relief;
    QString cess;
};

/// An amount that keeps its right edge with exactly one blank before it, so that its padding does not wipe out the
/// rate text that ends where its field begins.
void printAmount(PageBuffer& page, int column, int width, const QString& padded)
{
    // "123.45" in a field of 12 at column 81 prints from column 86 with its blank, and its last
    // digit lands on column 92.
    const QString digits = padded.trimmed();
    // Digits that fill the field leave no place for the blank. They start at the field's first
    // column and, if longer still, run past its right edge.
    if (digits.size() >= width)
        return page.print(column, digits);
    page.print(column + width - static_cast<int>(digits.size()) - 1, u' ' + digits);
}

class PageLines
{
public:
    PageLines(PageBuffer& page, const LineLayout& layout, const ItemLineSource& source, ItemLineState& state)
        : m_page(page)
        , m_layout(layout)
        , m_source(source)
        , m_state(state)
    {
    }

    void print(int pageNumber, double fobRM, bool isLastItemPage);
    // Tells printItemLines whether to clear the totals. It stays false when print returns early or
    // fails before the ending is chosen.
    bool closing() const { return m_closing; }

private:
    void carriedIn();
    void item(const PrintItemRow& row, double fobRM);
    void itemFigures(const LineItem& item, const ItemFigures& figures);
    void total(const LineItem& item, const ItemFigures& figures);
    void carriedOut();
    void summary();
    void manualSummary();
    void clauseAndCessLines();
    void clauseLines();
    void totalRow(int lowestRow);
    void footer(double payable);
    QString value(double amount) const { return numberIn(amount, 14, m_source.totalValueDecimals); }

    PageBuffer& m_page;
    const LineLayout& m_layout;
    const ItemLineSource& m_source;
    ItemLineState& m_state;
    // Starts empty on every page, so a manual summary shows rate texts from its own page's items
    // only, even when the group began on an earlier page.
    GroupTexts m_texts;
    bool m_closing = false;
};

bool closesOn(const LineLayout& layout, const PrintItemRow* last, bool isLastItemPage)
{
    switch (layout.summaryAt) {
    case SummaryAt::EveryPage:
        return true;
    case SummaryAt::LastItemPage:
        return isLastItemPage;
    default:
        // The pointer is null when the job has no items; such a page does not close under this
        // test.
        return last && last->groupClose;
    }
}

void PageLines::print(int pageNumber, double fobRM, bool isLastItemPage)
{
    m_page.setLine(m_layout.firstRow);
    const auto& items = m_source.items;
    const auto onPage = [&](const auto& row) { return row.page == pageNumber; };
    // Pages come in order, so the search starts after the rows of the page before and goes round only if need be.
    const auto from = items.begin() + static_cast<std::ptrdiff_t>(std::min(m_state.nextRow, items.size()));
    auto first = std::find_if(from, items.end(), onPage);
    if (first == items.end()) {
        // The second search stops where the first began, and a result equal to that point means
        // that nothing was found.
        const auto before = std::find_if(items.begin(), from, onPage);
        first = before != from ? before : items.end();
    }
    // The rows of a page must stand together, because the first row of another page ends the run.
    const auto end = std::find_if(first, items.end(), [&](const auto& row) { return row.page != pageNumber; });
    // A page without rows leaves this at the end of the list, and the next search then starts over
    // from the beginning.
    m_state.nextRow = static_cast<size_t>(end - items.begin());
    // A page without rows of its own is judged by the job's first item.
    const PrintItemRow* last = first != end ? &*(end - 1) : (items.empty() ? nullptr : &items.front());
    if (first == end && m_state.summaryPrinted) {
        // The job's figures are all told; a later page carries the declarant only.
        printDeclarantBlock(m_page, m_source.declarant);
        return;
    }
    // Set before any item is read, so that the totals are still cleared if one of the items
    // throws.
    m_closing = closesOn(m_layout, last, isLastItemPage);
    carriedIn();
    for (auto row = first; row != end; ++row)
        item(*row, fobRM);
    // A manual page that does not close skips this rule and gets a shorter one in carriedOut.
    if (m_closing || m_layout.figuresOnRows) {
        m_page.print(kLeft, QString(108, u'-'));
        m_page.newLine();
    }
    if (!m_closing)
        return carriedOut();
    if (m_layout.figuresOnRows)
        summary();
    else
        manualSummary();
    m_state.summaryPrinted = true;
}

void PageLines::carriedIn()
{
    const auto& totals = m_state.totals;
    // Quantity alone decides whether anything is brought forward. It is zero after a summary,
    // since the totals were cleared.
    if (!m_layout.carried || totals.qty <= 0)
        return;
    m_page.print(kLeft, QStringLiteral("B/F"));
    m_page.print(kQty, numberIn(totals.qty, 12, 5));
    m_page.print(kValue, value(totals.value));
    if (m_layout.figuresOnRows) {
        printAmount(m_page, kAmount, 12, numberIn(totals.duty, 12, 2));
        if (m_state.cessFlag) {
            m_page.setLine(m_page.line() - 1);
            m_page.print(kCess, numberIn(totals.cess, 12, 2));
            m_page.newLine();
        }
    }
    m_page.newLine();
}

void PageLines::item(const PrintItemRow& row, double fobRM)
{
    // Counted before the item is read, so an item that fails still uses up its number.
    ++m_state.seqNo;
    const LineItem item = m_source.readItem(row);
    m_page.print(kLeft - 1, QString::number(m_state.seqNo) + u')');
    ItemFigures figures;
    // The order matters: figureItem takes percentages of the value that valueItem stores.
    valueItem(item, m_source.totalInvoice, fobRM, figures);
    figureItem(item, m_layout.untrimmedGazetteExemption, figures);
    const bool gazetted = item.withGazette && item.gazetteRate > 0;
    m_page.print(kQty, numberIn(item.declQty, 12, 5) + u'/' + item.declUnit);
    // A gazette item shows its gazette unit value in column 44; the others show the adjusted unit
    // price in column 33.
    const double price = gazetted ? item.gazetteRate : figures.unitPrice;
    m_page.print(gazetted ? 44 : 33, numberIn(price, 12, m_source.unitPriceDecimals));
    m_page.print(kValue, value(figures.value));
    itemFigures(item, figures);
    total(item, figures);
}

void PageLines::itemFigures(const LineItem& item, const ItemFigures& figures)
{
    // This NIL prints on the item's own row even on the manual layouts, and it does not replace
    // the duty text kept for the group's summary.
    const bool nilOnly = item.withGazette && item.gazetteRate <= 0;
    if (m_layout.figuresOnRows || nilOnly)
        m_page.print(figures.dutyText.column, figures.dutyText.text);
    if (!nilOnly && !figures.dutyText.text.isEmpty())
        m_texts.duty = figures.dutyText.text;
    if (m_layout.figuresOnRows && figures.charged)
        printAmount(m_page, kAmount, 12, numberIn(figures.duty, 12, 2));
    if (figures.flatCess) {
        // Kept for the manual summary, where the item's own row shows no cess.
        m_texts.cess = QStringLiteral("CESS ") + numberIn(item.flatRate, 8, 4) + u'%';
        if (m_layout.figuresOnRows) {
            m_page.print(94, QStringLiteral("CESS"));
            m_page.print(99, numberIn(item.flatRate, 8, 4) + u'%');
            m_page.print(kCess, numberIn(figures.cess, 12, 2));
        }
    }
    // The item's second row starts here, with the statistical quantity and the relief. The returns
    // below may leave it empty, as total ends the row in every case.
    m_page.newLine();
    // The size test comes first because front() must not be called on an empty string.
    if (item.hasTariff && item.calcType.size() == 1 && QStringView(u"234").contains(item.calcType.front()))
        m_page.print(kQty, numberIn(item.statQty, 12, 5) + u'/' + item.statUnit);
    if (figures.relief == Relief::None)
        return;
    const bool payable = figures.relief == Relief::Payable;
    m_texts.relief =
        (payable ? QStringLiteral("(Payable)       ") : QStringLiteral("(Exempted)      ")) + figures.reliefText.text;
    if (!m_layout.figuresOnRows)
        return;
    m_page.print(payable ? 61 : 60, payable ? QStringLiteral("(Payable)") : QStringLiteral("(Exempted)"));
    m_page.print(figures.reliefText.column, figures.reliefText.text);
    printAmount(m_page, kAmount, 12, numberIn(figures.reliefAmount, 12, 2));
}

void PageLines::total(const LineItem& item, const ItemFigures& figures)
{
    auto& totals = m_state.totals;
    // Each amount is rounded before it is added, so the total agrees with the printed rows: three
    // duties of 1.004 add up to 3.00, where the bare sum would print as 3.01.
    const double duty = figures.charged ? Round(figures.duty, 2) : 0;
    const double relief = Round(figures.reliefAmount, 2);
    totals.duty += duty;
    totals.dutyGross += duty;
    // After a duty of 200, an exemption of 50 leaves 150 in the net total. A payable part of 100
    // replaces the duty, as 200 + (100 - 200) = 100. dutyGross keeps the 200 in both cases.
    if (figures.relief == Relief::Exempted)
        totals.duty -= relief;
    else if (figures.relief == Relief::Payable)
        totals.duty += relief - duty;
    // Payable amounts are added here along with the exempted ones, and the manual summary prints
    // the one sum.
    if (figures.relief != Relief::None)
        totals.exemption += relief;
    if (figures.flatCess) {
        m_state.cessFlag = true;
        // On the manual layouts the flag follows the latest item; on the others it stays set once
        // an item has had a flat cess.
        totals.cess += Round(figures.cess, 2);
    } else if (!m_layout.figuresOnRows) {
        m_state.cessFlag = false;
    }
    totals.value += Round(figures.value, m_layout.valueAtSettingDecimals ? m_source.totalValueDecimals : 2);
    // These two are reset for each item, so the summary shows the last item's amounts and not a
    // sum. At 60 percent content, 1000 units and a rate of 0.01 give 6.00.
    m_state.researchAmount = m_state.replantAmount = 0;
    m_state.lastContentRate = item.contentRate;
    if (item.withCess && item.contentRate > 0) {
        const double content = item.contentRate / 100;
        m_state.researchRate = item.researchRate;
        m_state.replantRate = item.replantRate;
        m_state.researchAmount = item.researchRate * item.declQty * content;
        m_state.replantAmount = item.replantRate * item.declQty * content;
    }
    totals.qty += item.declQty;
    // Ends the second row that itemFigures left open; without it the next item would print over
    // that row.
    m_page.newLine();
}

void PageLines::carriedOut()
{
    const auto& totals = m_state.totals;
    // Manual layouts have had no rule yet on a page that carries on, so a short one is drawn here.
    if (!m_layout.figuresOnRows) {
        m_page.print(kLeft, QString(60, u'-'));
        m_page.newLine();
    }
    m_page.print(kLeft, QStringLiteral("C/F"));
    m_page.print(kQty, numberIn(totals.qty, 12, 5));
    m_page.print(kValue, value(totals.value));
    if (m_layout.figuresOnRows) {
        m_page.print(kDutyTotal, numberIn(totals.duty, 12, 2));
        if (m_state.cessFlag)
            m_page.print(kCess, numberIn(totals.cess, 12, 2));
    } else {
        m_page.newLine();
        clauseLines();
    }
    printDeclarantBlock(m_page, m_source.declarant);
}

void PageLines::clauseLines()
{
    // Wrapped at 108 columns and cut after ten lines; an empty result prints nothing and leaves
    // the line where it is.
    for (const QString& line : memoLines(m_source.clause, 108).mid(0, kClauseLines)) {
        m_page.print(kLeft, line);
        m_page.newLine();
    }
}

/// The totals once more on the row above the declarant, or lower when the summary has run past it.
void PageLines::totalRow(int lowestRow)
{
    const auto& totals = m_state.totals;
    // With the summary ending on row 52 the totals go to row 57 on the EDI and air layouts; a
    // summary that has reached row 60 puts them there.
    m_page.setLine(std::max(m_page.line(), lowestRow));
    m_page.print(kValue, value(totals.value));
    m_page.print(kDutyTotal, numberIn(totals.duty, 12, 2));
    if (m_state.cessFlag)
        m_page.print(kCess, numberIn(totals.cess, 12, 2));
    // Cess joins the payable amount only under the same flag that prints it, so the footer agrees
    // with the row above it.
    footer(totals.duty + (m_state.cessFlag ? totals.cess : 0));
}

void PageLines::clauseAndCessLines()
{
    clauseLines();
    // The rate is that of the last item added to the totals, so its content rate alone decides
    // whether the two cess rows appear.
    if (m_state.lastContentRate <= 0)
        return;
    const auto cessRow = [&](const QString& label, double rate, double amount) {
        m_page.print(20, label + numberIn(rate, 12, 7) + QStringLiteral("/KGM  RM") + numberIn(amount, 12, 2));
        m_page.newLine();
    };
    cessRow(QStringLiteral("Research Cess   : RM"), m_state.researchRate, m_state.researchAmount);
    cessRow(QStringLiteral("Replanting Cess : RM"), m_state.replantRate, m_state.replantAmount);
    m_page.print(60, QString(12, u'-'));
    m_page.newLine();
    m_page.print(60, numberIn(m_state.researchAmount + m_state.replantAmount, 12, 2));
    m_page.newLine();
}

void PageLines::summary()
{
    const auto& totals = m_state.totals;
    m_page.print(kQty, numberIn(totals.qty, 12, 5));
    m_page.print(kValue, value(totals.value));
    m_page.print(kDutyTotal, numberIn(totals.duty, 12, 2));
    if (m_state.cessFlag)
        m_page.print(kCess, numberIn(totals.cess, 12, 2));
    m_page.newLine();
    clauseAndCessLines();
    totalRow(57);
}

void PageLines::manualSummary()
{
    const auto& totals = m_state.totals;
    m_page.print(kQty, numberIn(totals.qty, 12, 5));
    m_page.print(kValue, value(totals.value));
    m_page.print(72, m_texts.duty);
    // This is the duty before relief, with the relief on the next row; totalRow gives the net. A
    // duty of 100 with 30 exempted shows 100, 30 and 70.
    printAmount(m_page, kDutyTotal, 12, numberIn(totals.dutyGross, 12, 2));
    if (m_state.cessFlag) {
        m_page.print(94, m_texts.cess);
        m_page.print(kCess, numberIn(totals.cess, 12, 2));
    }
    m_page.newLine();
    m_page.print(kValue, m_texts.relief);
    if (totals.exemption > 0)
        printAmount(m_page, kDutyTotal, 12, numberIn(totals.exemption, 12, 2));
    m_page.newLine();
    clauseAndCessLines();
    totalRow(58);
}

/// The declarant block with the duty and cess payable beside the name and the identity number.
void PageLines::footer(double payable)
{
    printDeclarantBlock(m_page, m_source.declarant);
    // Rows 59 and 61 lie within the finished block, so its end is kept and restored for whatever
    // prints next.
    const int end = m_page.line();
    for (const int row : {59, 61}) {
        m_page.setLine(row);
        m_page.print(kCess, numberIn(payable, 12, 2));
    }
    m_page.setLine(end);
}

} // namespace

void printItemLines(PageBuffer& page, FormVariant variant, const ItemLineSource& source, ItemLineState& state,
                    int pageNumber, double fobRM, bool isLastItemPage, PrintErrors& errors)
{
    // The result is used without a check, so each variant passed in must have its row in kLayouts.
    const LineLayout& layout = *std::find_if(std::begin(kLayouts), std::end(kLayouts),
                                             [&](const auto& row) { return row.variant == variant; });
    PageLines lines(page, layout, source, state);
    // A failing item ends only this page's lines: the error is noted under the layout's module
    // name, what was already printed stays, and the caller can go on.
    try {
        lines.print(pageNumber, fobRM, isLastItemPage);
    } catch (const Error& error) {
        errors.add(layout.module, error);
    }
    // Totals never flow past the page that should have closed them, not even when it failed.
    if (lines.closing())
        state.totals = {};
}

} // namespace darvolex::printing
