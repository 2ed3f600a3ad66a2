#include "responses/response_grid.h"

#include "platform/ui/column_widths.h"
#include "platform/ui/hierarchical_grid.h"
#include "responses/response_levels.h"

#include <QHash>
#include <QHelpEvent>
#include <QToolTip>
#include <QTreeView>

#include <algorithm>
#include <map>

namespace darvolex::responses {

namespace {

QColor fromBgr(int bgr)
{
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

void hideLevel(ui::HierarchicalGrid& grid, const QString& name, const data::Recordset& set)
{
    for (int column = 0; column < set.columnCount(); ++column)
        grid.setColumn(name, set.columnName(column), ui::GridColumn{.hidden = true});
}

void hideAll(ui::HierarchicalGrid& grid, const Level& level, const QString& name)
{
    hideLevel(grid, name, openTree(level));
    for (const Level* chapter : level.chapters)
        hideAll(grid, *chapter, QString::fromUtf8(chapter->name));
}

// The widest text of each field, by level and field in capitals, over every row of the tree; -1 for a field of no
// row.
using TextWidths = std::map<std::pair<QString, QString>, int>;

/// The widths of the texts that a grid has measured in its font, kept with its view: a list read again shows mostly
/// the texts that it showed before. Forgotten when the font changes, and when they grow past a bound.
class KnownWidths : public QObject
{
public:
    explicit KnownWidths(QTreeView* view)
        : QObject(view)
    {
        setObjectName(QStringLiteral("knownWidths"));
    }

    static QHash<QString, int>& of(QTreeView* view)
    {
        auto* known = view->findChild<KnownWidths*>(QStringLiteral("knownWidths"), Qt::FindDirectChildrenOnly);
        if (!known)
            known = new KnownWidths(view);
        constexpr qsizetype kMostTexts = 100'000;
        const QString font = view->font().key() + u'@' + QString::number(view->logicalDpiX());
        if (font != known->m_font || known->m_widths.size() > kMostTexts) {
            known->m_widths.clear();
            known->m_font = font;
        }
        return known->m_widths;
    }

private:
    QString m_font;
    QHash<QString, int> m_widths;
};

/// Measures texts, each different text once: a tree repeats its dates, codes and states on many rows.
class TextMeasure
{
public:
    TextMeasure(const QFontMetrics& metrics, QHash<QString, int>& known)
        : m_metrics(metrics)
        , m_widths(known)
    {
    }

    int width(const QString& text)
    {
        const auto known = m_widths.constFind(text);
        return known != m_widths.cend() ? *known : *m_widths.insert(text, m_metrics.horizontalAdvance(text));
    }

private:
    const QFontMetrics& m_metrics;
    QHash<QString, int>& m_widths;
};

/// The text fields of a level that columns are fitted to, by their place in the level's sets, each with the widest
/// text so far; and the same for the levels below that have any.
struct FittedField {
    int column;
    int* widest;
    /// The text measured last, once there is one: the rows of a level repeat a date or a state one after another,
    /// which is then neither measured nor looked up again.
    std::optional<QString> last = {};
};

struct FittedLevel {
    QString chapter;
    std::vector<FittedField> fields;
    std::vector<FittedLevel> chapters;
};

FittedLevel fittedLevel(const Level& level, TextWidths& widths)
{
    FittedLevel fitted{QString::fromUtf8(level.name), {}, {}};
    const QString name = fitted.chapter.toUpper();
    for (int column = 0; column < int(level.columns.size()); ++column) {
        const data::ColumnDef& definition = level.columns[size_t(column)];
        if (definition.type != data::ColumnType::Text && definition.type != data::ColumnType::Memo)
            continue;
        if (const auto found = widths.find({name, QString::fromUtf8(definition.name).toUpper()}); found != widths.end())
            fitted.fields.push_back({column, &found->second});
    }
    for (const Level* chapter : level.chapters)
        if (FittedLevel below = fittedLevel(*chapter, widths); !below.fields.empty() || !below.chapters.empty())
            fitted.chapters.push_back(std::move(below));
    return fitted;
}

/// Widens the widths of `fitted` to the texts of those fields in every row of `set` and of its chapters.
void measure(data::Recordset& set, FittedLevel& fitted, TextMeasure& texts)
{
    for (int row = 0; row < set.count(); ++row) {
        set.moveTo(row);
        for (FittedField& field : fitted.fields)
            if (QString text = set.value(field.column).text(); !field.last || text != *field.last) {
                *field.widest = std::max(*field.widest, texts.width(text));
                field.last = std::move(text);
            }
        for (FittedLevel& chapter : fitted.chapters)
            if (!set.chapterIsEmpty(chapter.chapter))
                measure(set.chapter(chapter.chapter), chapter, texts);
    }
}

// A code or text column is widened to its widest value, up to a wide message line, so that the clerk reads the
// authority's codes and reasons whole; a column never becomes narrower than laid out.
constexpr int kWidestTwips = 9000;
constexpr int kCellMargins = 8;

int fittedTwips(int twips, int textPixels, int digitWidth)
{
    while (twips < kWidestTwips && ui::columnPixels(twips, digitWidth) < textPixels + kCellMargins)
        twips += 15;
    return twips;
}

// The authority's codes and texts often outgrow their columns; resting the pointer on a cut cell shows it whole.
class WholeTextTips : public QObject
{
public:
    explicit WholeTextTips(QTreeView* view)
        : QObject(view)
        , m_view(view)
    {
        setObjectName(QStringLiteral("wholeTextTips"));
        view->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip)
            return QObject::eventFilter(watched, event);
        const auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex cell = m_view->indexAt(help->pos());
        const QString text = cell.data().toString();
        const QRect place = m_view->visualRect(cell);
        // The cell's own margins take a few pixels of its width.
        if (cell.isValid() && m_view->fontMetrics().horizontalAdvance(text) > place.width() - 6)
            QToolTip::showText(help->globalPos(), text, m_view->viewport(), place);
        else
            QToolTip::hideText();
        return true;
    }

private:
    QTreeView* m_view;
};

} // namespace

std::vector<ColumnRow> answerColumns(const char* registrationLevel, int dateWidth)
{
    const char* level = registrationLevel;
    return {
        {level, "AA_REGNo", "Reg No", 1900},
        {level, "AA_Date", "Date", dateWidth},
        {level, "AA_Time", "Time", dateWidth},
        {level, "Status", "Current Status", 1200},
        {level, "Duty", "Duty", 1200, "0.00"},
        {"CusErr", "Line_No", "No", 350},
        {"CusErr", "Pro_Date", "Pro Date", dateWidth},
        {"CusErr", "Pro_Time", "Pro Time", dateWidth},
        {"CusErr", "Status", "Code", 600},
        {"CusErr", "RespStatus", "Status", 1000},
        {"CusErr", "Msg_Type", "Msg Type", 500},
        {"CusErr", "Remark1", "Description", 3600},
        {"CusErr", "SNRF", "", 0, "", true},
        {"Item", "Line_No", "Line No", 350},
        {"Item", "Res_Code", "Code", 500},
        {"Item", "Desc", "Description", 2500},
        {"Item", "Error", "Error", 2500},
        {"Item", "Item_No", "Item No", 1000},
        {"Query", "Line_No", "No", 200},
        {"Query", "Query_Code", "Query Code", 1000},
        {"Query", "Query_Desc", "Query Description", 2500},
    };
}

void applyResponseLook(ui::HierarchicalGrid& grid)
{
    grid.setColours(0xE3DEC9, 0xFF0000);
    QTreeView* view = grid.view();
    if (!view->findChild<WholeTextTips*>(QStringLiteral("wholeTextTips"), Qt::FindDirectChildrenOnly))
        new WholeTextTips(view);
    view->setAlternatingRowColors(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::AlternateBase, fromBgr(0xDAE0B8));
    view->setPalette(palette);
    const QString headers = QStringLiteral("QHeaderView::section { background-color: %1; color: black; padding: 2px; "
                                           "border: 1px solid %2; }")
                                .arg(fromBgr(0xC9C38D).name(), fromBgr(0xE5E9D1).name());
    // Setting a style sheet polishes every row again, even the same sheet: a grid laid out anew keeps its own.
    if (view->styleSheet() != headers)
        view->setStyleSheet(headers);
}

void layOutColumns(ui::HierarchicalGrid& grid, const Level& root, std::span<const ColumnRow> rows)
{
    hideAll(grid, root, {});
    data::Recordset tree = grid.recordset();
    const int current = tree.position();
    const QFontMetrics metrics = grid.view()->fontMetrics();
    // Only the columns that are fitted are measured.
    TextWidths widths;
    for (const ColumnRow& row : rows)
        if (row.width > 0)
            widths.try_emplace({QString::fromUtf8(row.level).toUpper(), QString::fromUtf8(row.field).toUpper()}, -1);
    TextMeasure texts(metrics, KnownWidths::of(grid.view()));
    FittedLevel fitted = fittedLevel(root, widths);
    measure(tree, fitted, texts);
    if (current >= 0 && current < tree.count())
        tree.moveTo(current);
    const int digitWidth = metrics.horizontalAdvance(QLatin1Char('0'));
    for (const ColumnRow& row : rows) {
        const QString level = QString::fromUtf8(row.level);
        const QString field = QString::fromUtf8(row.field);
        const auto widest = widths.find({level.toUpper(), field.toUpper()});
        const int width = row.width > 0 && widest != widths.end() && widest->second >= 0
                              ? fittedTwips(row.width, widest->second, digitWidth)
                              : row.width;
        grid.setColumn(level, field,
                       ui::GridColumn{.caption = QString::fromUtf8(row.caption),
                                      .width = width,
                                      .format = QString::fromUtf8(row.format),
                                      .editable = row.editable});
    }
    // The open and close marks stand in the first shown column, since the first field of a level is hidden.
    const auto top = std::ranges::find_if(rows, [](const ColumnRow& row) { return *row.level == '\0'; });
    if (top != rows.end())
        grid.view()->setTreePosition(grid.model()->column(QString::fromUtf8(top->field)));
}

std::optional<int> messageTint(const QString& msgType)
{
    if (msgType == u"963")
        return 0xC0C0FF;
    if (msgType == u"961")
        return 0xC0FFFF;
    return std::nullopt;
}

} // namespace darvolex::responses
