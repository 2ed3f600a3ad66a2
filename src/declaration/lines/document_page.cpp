// Page 7 "Docu&ments": the job's supporting documents in ctList2, and the buttons that add and delete them.
#include "declaration/lines/document_dialog.h"
#include "declaration/lines/line_pages.h"
#include "declaration/lines/line_store_page.h"
#include "platform/ui/column_list.h"
#include "platform/ui/guard.h"
#include "platform/ui/picture_button.h"

#include <QBoxLayout>

namespace darvolex::declaration {

namespace {

/// The list's column of the document code.
constexpr int kCodeColumn = 1;

class DocumentPage : public LineStorePage
{
public:
    DocumentPage(EditorContext& context, LineHost& host, QWidget* parent);

private:
    void refillList() override;
    void cmdbtndoc_Click(int index);
    void open(const LineOpening& line);
};

DocumentPage::DocumentPage(EditorContext& context, LineHost& host, QWidget* parent)
    : LineStorePage(context, host, kDocumentLines, "Frame9", "ctList2", parent)
{
    setObjectName("DocumentPage");
    buttons().addStretch();
    addButtons("cmdbtndoc", {{"&New", "New"}, {"&Delete", "Delete"}}, [this](int index) { cmdbtndoc_Click(index); });
    addColumns({{"No", 30},
                {"Code", 40},
                {"Description", 150},
                {"C. Station", 70},
                {"Ref No", 70},
                {"Date Type", 80},
                {"Date", 70}});
    ui::connectGuarded(&list(), &ui::ColumnList::rowDoubleClicked, this, [this](int row) {
        if (const std::optional<LineOpening> line = storedLine(row))
            open(*line);
    });
}

void DocumentPage::refillList()
{
    data::Recordset& documents = context().lookups[EditorLookup::DocumentTb];
    data::Recordset& dateTypes = context().lookups[EditorLookup::SysparaTbDT];
    showLines([&](const data::Recordset& line) {
        documents.setFilter({{"CODE", data::Condition::Op::Equal, line.value("CODE")}});
        return QStringList{
            line.text("LINE_NO"), line.text("CODE"),   documents.isEmpty() ? QString() : documents.text("DESC1"),
            line.text("STATION"), line.text("REF_NO"), codeText(dateTypes, "Code", line.value("DATE_TYPE"), "Descr"),
            line.text("DATE")};
    });
}

void DocumentPage::cmdbtndoc_Click(int index)
{
    if (index == 0) {
        if (const std::optional<LineOpening> line = newLine())
            open(*line);
    } else if (index == 1) {
        deleteSelected("Are you sure you want to delete this document?", kCodeColumn, "Document Code");
    }
}

void DocumentPage::open(const LineOpening& line)
{
    DocumentDialog dialog(context(), lines(), line, host().localTraderCode(), this);
    dialog.exec();
    refillList();
}

} // namespace

EditorPage* makeDocumentPage(EditorContext& context, LineHost& host, QWidget* parent)
{
    return new DocumentPage(context, host, parent);
}

} // namespace darvolex::declaration
