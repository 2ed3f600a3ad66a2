#include "page_office.h"

#include "transmission/send_list/reopen_table.h"

namespace darvolex::declaration::test {

namespace {

bool holds(QWidget* page, const QString& name)
{
    const auto controls = page->findChildren<QWidget*>();
    return std::any_of(controls.begin(), controls.end(), [&](const QWidget* control) {
        return control->objectName().compare(name, Qt::CaseInsensitive) == 0;
    });
}

TEST(ControlNames, EveryFieldThatTheSendListReopensIsOnItsPage)
{
    PageOffice office;
    QWidget* pages[9] = {};
    pages[3] = office.place(makeWorkNotePage(*office.context, nullptr), 3);
    pages[4] = office.place(makeDeclarationTypePage(*office.context, nullptr), 4);
    pages[8] = office.place(makeClausePage(*office.context, nullptr), 8);
    int checked = 0;
    for (const transmission::ReopenRow& row : transmission::reopenTable())
        if (row.page < 9 && pages[row.page]) {
            EXPECT_TRUE(holds(pages[row.page], QLatin1String(row.control))) << row.control;
            ++checked;
        }
    EXPECT_GT(checked, 0);
}

} // namespace

} // namespace darvolex::declaration::test
