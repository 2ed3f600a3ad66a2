// The "Cl&ause" page: the clause code and the clause wording (Frame6).
#include "declaration/editor/editor_pages.h"
#include "declaration/editor/page_building.h"
#include "platform/ui/guard.h"
#include "platform/ui/pick_picture.h"
#include "platform/values/text.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace darvolex::declaration {

namespace {

// Every change of the code box's text, typed or set by the program, runs clauseChanged(), which
// writes the subject and the wording. Code that sets both code and wording must therefore set the
// code first. The unnamed namespace keeps this class apart from other pages' classes of the same
// name.
class Page : public EditorPage
{
public:
    Page(EditorContext& context, QWidget* parent);

    void clearPage() override { m_code->clear(); }
    void showDeclaration(const store::Declaration& declaration) override;
    void collectDeclaration(store::Declaration& declaration) const override;
    void setViewOnly(bool viewOnly) override { m_frame->setEnabled(!viewOnly); }

private:
    void clauseChanged();

    QGroupBox* m_frame;
    QLineEdit* m_code;
    QLabel* m_subject;
    QPlainTextEdit* m_details;
};

Page::Page(EditorContext& context, QWidget* parent)
    : EditorPage(context, parent)
{
    m_frame = makeFrame(this, "Frame6", "Clause");
    auto* grid = new QGridLayout(m_frame);
    m_code = makeBox(m_frame, "txtClause");
    m_subject = makeDescription(m_frame, "lblClause");
    m_details = new QPlainTextEdit(m_frame);
    m_details->setObjectName("txtClauseDtls");
    m_details->setTabChangesFocus(true);
    addFieldRow(*grid, 0, "Claus&e Code", m_code, Width::Combo, makePicture(m_frame, "imgClause", m_code), m_subject);
    auto* caption = new QLabel("Clause &Details", m_frame);
    caption->setBuddy(m_details);
    grid->addWidget(caption, 1, 0, Qt::AlignTop);
    grid->addWidget(m_details, 1, 1);
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_frame);
    // Connected last, because the handler writes to m_subject and m_details.
    ui::connectGuarded(m_code, &QLineEdit::textChanged, this, [this] { clauseChanged(); });
}

// A clause code brings its subject and wording; "?" stands for a wording typed by hand, which stays.
void Page::clauseChanged()
{
    // Trimmed for the lookup only; collectDeclaration() takes the text as it was typed.
    const QString code = trim(m_code->text());
    // Emptied before any return, so neither "?" nor an unknown code keeps the previous clause's
    // subject.
    m_subject->clear();
    if (code == "?")
        return;
    data::Recordset& clauses = context().traders.clauses();
    // While a declaration is loading, the rows already held are used; otherwise the clauses are
    // read again at each change.
    if (!context().IsLoading)
        clauses.requery();
    clauses.setFilter({{"Code", data::Condition::Op::Equal, code}});
    // The lookup runs at each keystroke: typing A12 looks for A, A1 and A12 in turn, and each step
    // without a match empties the wording.
    if (!clauses.hasCurrent()) {
        m_details->clear();
        return;
    }
    m_subject->setText(clauses.text("Subject"));
    m_details->setPlainText(clauses.text("Clause_txt"));
}

void Page::showDeclaration(const store::Declaration& d)
{
    // Setting the code may bring in the table's wording, which the stored wording then replaces.
    // In the other order the stored wording would be lost.
    m_code->setText(d.clauseCode);
    m_details->setPlainText(d.clauseDetails);
}

void Page::collectDeclaration(store::Declaration& d) const
{
    d.clauseCode = m_code->text();
    d.clauseDetails = m_details->toPlainText();
}

} // namespace

EditorPage* makeClausePage(EditorContext& context, QWidget* parent)
{
    return new Page(context, parent);
}

} // namespace darvolex::declaration
