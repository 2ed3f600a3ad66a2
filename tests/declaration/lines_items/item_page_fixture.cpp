/*
 * Prepares job J1 of branch KL and opens the item page on it. A test first inserts rows, then
 * calls openPage, which opens the recordsets over them, builds the page and loads the job. The
 * item editor is replaced by a callback that records each opening and can do a test's work in its
 * place. The remaining helpers read back what the page shows or what the database holds.
 */
#include "item_page_fixture.h"

#include "declaration/store/job_recordsets.h"
#include "platform/ui/column_list.h"

#include <QLabel>

namespace darvolex::declaration::test {

valuation::Invoice fobInvoice(double value, double rate)
{
    valuation::Invoice invoice;
    invoice.incoterm = "FOB";
    invoice.value = value;
    invoice.rate = rate;
    return invoice;
}

ItemPageTest::ItemPageTest()
    : context(std::make_unique<EditorContext>(store::EditorSettings{}, store::StoreSession{"KL", "CLERK", ""},
                                              office.masterConnection(), office.jobConnection(), false))
{
    // The page itself stays null until openPage, which leaves room to insert rows or change the
    // host first.
    host.shownInvoice = fobInvoice(1000, 1);
}

ItemPageTest::~ItemPageTest()
{
    // The page has no parent widget, so it is deleted here. This body runs before the members are
    // destroyed, so the page goes while the context and host it was built on still exist.
    delete page;
}

void ItemPageTest::addRow(const QString& table, Fields fields) const
{
    // try_emplace fills in only what is absent: a row given BRANCH "PJ" keeps it, and one given no
    // branch gets "KL".
    fields.try_emplace("BRANCH", "KL");
    fields.try_emplace("JOB_NO", "J1");
    QStringList columns, marks;
    data::Params values;
    // Columns, marks and values are gathered in one pass, so each mark lines up with its value.
    for (const auto& [column, value] : fields) {
        columns << column;
        marks << "?";
        values.push_back(value);
    }
    // Tables whose name starts with TARIFF live in the master database, the others in the job
    // database.
    const data::Connection& db = table.startsWith("TARIFF") ? context->master : context->job;
    db.execute("INSERT INTO " + table + " (" + columns.join(", ") + ") VALUES (" + marks.join(", ") + ")", values);
}

void ItemPageTest::addItem(const QString& lineNo, Fields fields) const
{
    fields.try_emplace("LINE_NO", lineNo);
    // Line "2" becomes ITEM_NO "0002" and "10" becomes "0010". An ITEM_NO passed as null counts as
    // given and stays null.
    fields.try_emplace("ITEM_NO", lineNo.rightJustified(4, u'0'));
    addRow("C2ITEM", std::move(fields));
}

void ItemPageTest::addTariff(const QString& table, const QString& code, const QString& column,
                             const QString& type) const
{
    // Written without addRow, which would add BRANCH and JOB_NO to the columns.
    context->master.execute("INSERT INTO " + table + " (TC_CODE, " + column + ") VALUES (?, ?)", {code, type});
}

void ItemPageTest::openPage()
{
    // The sets are opened before the page is built, and jobLoaded comes last, once the page is
    // visible.
    context->sets = store::OpenJobRecordsets(context->job, "KL", host.jobNo);
    page = makeItemPage(*context, host, nullptr,
                        [this](QWidget*, EditorContext&, LineHost&, const item::ItemOpening& opening) {
                            // The opening is recorded before editorWork runs, so that work can
                            // reach it through openings.back(). Without editorWork the answer is
                            // false, as from an editor closed without storing.
                            openings.push_back(opening);
                            if (!editorWork)
                                return false;
                            editorWork();
                            return true;
                        });
    page->resize(1300, 600);
    page->show();
    page->jobLoaded();
}

QString ItemPageTest::text(const QString& label) const
{
    auto* found = control<QLabel>(label);
    // A missing label fails the test in control and yields an empty text here instead of a null
    // dereference.
    return found ? found->text() : QString();
}

std::vector<QStringList> ItemPageTest::listRows(const QString& list) const
{
    std::vector<QStringList> rows;
    if (auto* found = control<ui::ColumnList>(list))
        for (int row = 0; row < found->rowCount(); ++row)
            rows.push_back(found->row(row));
    return rows;
}

QStringList ItemPageTest::storedLines(const QString& branch) const
{
    QStringList lines;
    // The job number is fixed to J1, whatever host.jobNo says; only the branch can be chosen.
    data::Recordset rows = context->job.query(
        "SELECT LINE_NO, ITEM_NO FROM C2ITEM WHERE BRANCH = ? AND JOB_NO = 'J1' ORDER BY ITEM_NO", {branch});
    for (rows.moveFirst(); rows.hasCurrent(); rows.moveNext())
        lines << rows.text("LINE_NO") + "/" + rows.text("ITEM_NO");
    return lines;
}

QStringList ItemPageTest::column(const QString& sql) const
{
    QStringList texts;
    data::Recordset rows = context->job.query(sql);
    // Only the first column of each row is kept.
    for (rows.moveFirst(); rows.hasCurrent(); rows.moveNext())
        texts << rows.value(0).text();
    return texts;
}

} // namespace darvolex::declaration::test
