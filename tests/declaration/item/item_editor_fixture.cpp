/*
 * Sets up the item editor for the tests and works its controls. The constructor puts the tariff
 * rows into the master database, builds the editor context over the master and job connections and
 * reads the job's sets. A test then calls open, which runs the test's steps from a queued callback
 * while the modal dialog is up and returns once it has closed. Tests that write rows to the job by
 * themselves call reopenSets before they open the editor. The free functions find controls by
 * object name and throw when there is no match.
 */
#include "item_editor_fixture.h"

#include "declaration/store/job_recordsets.h"
#include "platform/ui/masked_box.h"
#include "platform/ui/picture_button.h"
#include "shared/session_state.h"
#include "valuation/invoice.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QTimer>

namespace darvolex::declaration::item::test {

namespace {

// A tariff of each kind: a plain code and one with gazette and cess; an AHTN heading with its own rates and one
// divided into sub codes; one newer ten-digit code.
const char* const kMasterRows[] = {
    "INSERT INTO TARIFF (TC_CODE, TC_DESC1, EXP_TYPE, TC_EXPDUTY, SPEC_AMT, SPEC_UNIT, TC_UNIT, WITH_GZT, WITH_CESS) "
    "VALUES ('0101.10 100', 'LIVE HORSES', '1', 10, NULL, '', 'KGM', 0, 0)",
    "INSERT INTO TARIFF (TC_CODE, TC_DESC1, EXP_TYPE, TC_EXPDUTY, SPEC_AMT, SPEC_UNIT, TC_UNIT, WITH_GZT, GZT_VALUE, "
    "GZT_UNIT, GZT_RATE, WITH_CESS, CESS_METHOD, FLAT_RATE, CONTENT_RATE, CESS_EXP, RESEARCH_RATE, REPLANT_RATE) "
    "VALUES ('1511.10 000', 'CRUDE PALM OIL', '3', 5, 2.5, 'TNE', 'TNE', 1, 3000, 'TNE', 7.5, 1, 'c', NULL, 1.5, 0, "
    "0.05, 0.1)",
    "INSERT INTO TARIFF_AHTN_HEADER (TC_CODE, TC_DESC1, WITH_SUB) VALUES ('0101.10 10', 'HORSES', 0)",
    "INSERT INTO TARIFF_AHTN_HEADER (TC_CODE, TC_DESC1, WITH_SUB) VALUES ('1511.10 00', 'PALM OIL', 1)",
    "INSERT INTO TARIFF_AHTN_ITEM (TC_CODE, TC_SUBCODE, TC_DESC1, EXP_TYPE, TC_CALTYPE, TC_EXPDUTY, SPEC_AMT, "
    "SPEC_UNIT, TC_UNIT, WITH_GZT, WITH_CESS) VALUES ('0101.10 10', '', 'HORSES OWN', '2', '1', 4, 1.25, 'KGM', "
    "'KGM', 0, 0)",
    "INSERT INTO TARIFF_AHTN_ITEM (TC_CODE, TC_SUBCODE, TC_DESC1, EXP_TYPE, TC_CALTYPE, TC_EXPDUTY, SPEC_AMT, "
    "SPEC_UNIT, TC_UNIT, WITH_GZT, WITH_CESS) VALUES ('1511.10 00', 'A', 'PALM GRADE A', '1', '3', 8, NULL, '', "
    "'TNE', 0, 0)",
    "INSERT INTO TARIFF_AHTN (TC_CODE, TC_DESC1, EXP_TYPE, TC_EXPDUTY, SPEC_AMT, SPEC_UNIT, TC_UNIT, WITH_GZT, "
    "WITH_CESS) VALUES ('0101.10.10 00', 'HORSES NEW', '1', 6, NULL, '', 'KGM', 0, 0)",
    "INSERT INTO SYSPARA2 (TYPE, CODE, DESCR) VALUES ('IC', 'A1', 'Brand code')",
    "INSERT INTO SYSPARA2 (TYPE, CODE, DESCR) VALUES ('IC', 'B2', 'Serial')",
};

// The search goes by class as well as name, so a control that exists under this name but is of
// another class is also reported as missing.
template <typename Widget>
Widget* child(QDialog& dialog, const QString& name)
{
    auto* widget = dialog.findChild<Widget*>(name);
    if (widget == nullptr)
        throw Error("No control " + name);
    return widget;
}

} // namespace

// Returns an empty invoice. The return by value needs the complete type, which is why the body
// stands here beside the invoice header.
valuation::Invoice TestHost::invoice() const
{
    return {};
}

// Members are built in the order of their declaration: the office first, since the clerk's session
// and both connections are made from it.
ItemEditorTest::ItemEditorTest()
    : office(std::get<0>(GetParam()))
    , job(office.jobConnection())
    , master(office.masterConnection())
{
    for (const char* row : kMasterRows)
        master.execute(row);
    // The variant goes into the session here and into the context below, both from the same test
    // parameter, so the two agree.
    session().NewAHTN = newer();
    context = std::make_unique<EditorContext>(store::EditorSettings{}, store::StoreSession{"KL", "CLERK", ""}, master,
                                              job, newer());
    reopenSets();
}

// Members are destroyed in reverse order: the context with its sets goes before the connections,
// and the office goes last.
ItemEditorTest::~ItemEditorTest() = default;

void ItemEditorTest::reopenSets()
{
    // Reads through the fixture's own job connection, not the context's. A test that changes the
    // connection has to replace both, as ItemCut does.
    context->sets = store::OpenJobRecordsets(job, "KL", host.jobNo);
}

bool ItemEditorTest::open(const ItemOpening& opening, const std::function<void(QDialog&)>& steps)
{
    // Queued before the editor opens, because openItemEditor returns only after the dialog has
    // closed; the dialog's own event loop then runs the callback. Capturing by reference holds, as
    // this call is still on the stack at that time.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            ADD_FAILURE() << "the item editor is not shown";
            return;
        }
        // Qt gives a widget the focus only in an active window. Without this the focus changes
        // made by type would not reach the boxes.
        dialog->activateWindow();
        QApplication::setActiveWindow(dialog);
        steps(*dialog);
        // A refused Save leaves the dialog open, and without the reject openItemEditor would never
        // return.
        if (dialog->isVisible())
            dialog->reject();
    });
    return openItemEditor(nullptr, *context, host, opening);
}

ItemOpening ItemEditorTest::adding(const QString& lineNo, bool ahtn) const
{
    return {.AddMode = true, .JobNo = host.jobNo, .LineNo = lineNo, .IsAHTN = ahtn};
}

ItemOpening ItemEditorTest::editing(const QString& lineNo) const
{
    // IsAHTN keeps its default here; the tests open stored lines of HS_TYPE 'P' and 'A' alike in
    // this way.
    return {.AddMode = false, .JobNo = host.jobNo, .LineNo = lineNo};
}

QLineEdit* box(QDialog& dialog, const QString& name)
{
    return child<QLineEdit>(dialog, name);
}

ui::MaskedBox* masked(QDialog& dialog, const QString& name)
{
    return child<ui::MaskedBox>(dialog, name);
}

QString caption(QDialog& dialog, const QString& name)
{
    return child<QLabel>(dialog, name)->text();
}

void type(QDialog& dialog, const QString& name, const QString& text)
{
    QWidget* field = dialog.findChild<QWidget*>(name);
    if (field == nullptr)
        throw Error("No control " + name);
    if (auto* code = qobject_cast<ui::MaskedBox*>(field)) {
        // The focus belongs to the line edit inside the masked box, while the text is set through
        // the masked box itself.
        code->line()->setFocus(Qt::TabFocusReason);
        code->setText(text);
    } else {
        auto* line = qobject_cast<QLineEdit*>(field);
        line->setFocus(Qt::TabFocusReason);
        line->setText(text);
    }
    // Leaving the box is what sets off its rounding and lookups. The second description box is
    // left for the first, since moving the focus to itself would change nothing.
    QWidget* away = box(dialog, name == "txtDesc2" ? "txtDesc1" : "txtDesc2");
    away->setFocus(Qt::TabFocusReason);
}

void tick(QDialog& dialog, const QString& name, bool ticked)
{
    // Setting a box to the state it already has emits no signal, so ticking twice has no further
    // effect.
    child<QCheckBox>(dialog, name)->setChecked(ticked);
}

void press(QDialog& dialog, const QString& name)
{
    child<ui::PictureButton>(dialog, name)->click();
}

// Units and declaration quantity are not entered: the tariff code brings KGM, and the declaration
// quantity follows the statistical one. The amount has a third decimal so that tests can see it
// rounded to 100.46.
void enterPdkLine(QDialog& dialog, const QString& description)
{
    type(dialog, "txtDesc1", description);
    type(dialog, "txtCode", "0101.10 100");
    type(dialog, "txtStatQty", "2.5");
    type(dialog, "txtAmount", "100.456");
}

// Names must differ within a suite: SQLite with true gives "SqliteNewer", PostgreSQL with false
// gives "PostgresOlder".
std::string variantName(const testing::TestParamInfo<std::tuple<darvolex::test::Engine, bool>>& info)
{
    const bool sqlite = std::get<0>(info.param) == darvolex::test::Engine::Sqlite;
    return std::string(sqlite ? "Sqlite" : "Postgres") + (std::get<1>(info.param) ? "Newer" : "Older");
}

} // namespace darvolex::declaration::item::test
