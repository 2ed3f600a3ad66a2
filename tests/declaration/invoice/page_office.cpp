#include "page_office.h"

#include "db/schema.h"
#include "declaration/store/editor_settings.h"

namespace darvolex::declaration::test {

PageOffice::PageOffice(Engine engine)
    : m_office(engine)
    , clerk(m_office)
{
    data::Connection master = m_office.masterConnection();
    db::addBranch(master, "KL");
    const char* rate = "INSERT INTO CUSTRATE (CURR_CODE, SELLRATE, CURRATE, STDDATE, ENDDATE) VALUES (?, ?, ?, ?, ?)";
    master.execute(rate, {"MYR", 1, 1, QDate(2026, 1, 1), QDate(2026, 12, 31)});
    master.execute(rate, {"USD", 4.2, 4.5, QDate(2026, 3, 13), QDate(2026, 3, 15)});
    master.execute(rate, {"EUR", 5.05, 5.1, QDate(2026, 2, 1), QDate(2026, 3, 13)}); // ended yesterday
    master.execute(rate, {"SGD", 3.1, 3.3, QDate(2026, 3, 10), QDate(2026, 3, 20)}); // began this week
    master.execute("INSERT INTO TRADER (BRANCH, TRADER, CATEGORY, NAME, EXP_PIC, EXP_STATUS, EXP_NRIC)"
                   " VALUES ('KL', 'T001', '2', 'Maju Jaya Sdn Bhd', 'Ahmad Zaki', 'Manager', '800101-14-5555')");
    master.execute("INSERT INTO CLAUSE (CODE, SUBJECT, CLAUSE_TXT) VALUES ('LC1', 'Letter of credit', 'Shipped under"
                   " L/C 42')");
    master.execute("INSERT INTO SYSPARA2 (TYPE, CODE, DESCR) VALUES ('ET', 'A', 'ASEAN trade in goods')");
    context =
        std::make_unique<EditorContext>(store::readEditorSettings(master, "KL"), store::StoreSession{"KL", "CLERK", ""},
                                        master, m_office.jobConnection(), false);
    tabs.setObjectName("SSTab1");
    tabs.resize(1300, 600);
}

PageOffice::~PageOffice()
{
    while (tabs.count() > 0)
        delete tabs.widget(0);
}

void PageOffice::show(EditorPage& page, const store::Declaration& declaration)
{
    context->IsLoading = true;
    page.clearPage();
    page.showDeclaration(declaration);
    context->IsLoading = false;
}

void PageOffice::clear(EditorPage& page)
{
    context->IsLoading = true;
    page.clearPage();
    context->IsLoading = false;
}

} // namespace darvolex::declaration::test
