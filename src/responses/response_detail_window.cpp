/*
 * Shows the answers to one job as a tree of bands in a modal dialog, with a box to open or close
 * all bands. The constructor reads the tree, builds the controls, binds the tree to the grid and
 * formats it, in that order, since the later steps need the grid and its rows.
 * showResponseDetails() is the entry point: it creates the dialog, runs it and reports a failed
 * load.
 */
#include "responses/response_detail_window.h"

#include "platform/ui/hierarchical_grid.h"
#include "platform/ui/messages.h"
#include "platform/ui/picture_button.h"
#include "platform/values/error.h"
#include "responses/response_details.h"
#include "responses/response_grid.h"
#include "responses/response_levels.h"
#include "shared/recordset_access.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace darvolex::responses {

namespace {

constexpr int kMessageTextBack = 0xE5E9D1;

data::Recordset readTree(const QString& jobNo)
{
    data::Recordset queryCodes = OpenMasterRecordset("SELECT * FROM SYSPARA2 WHERE TYPE = 'QC'");
    return buildResponseDetailTree(jobNo, queryCodes);
}

} // namespace

// The tree is read before any control exists, so a failed read throws out of the constructor and
// no half-filled window appears.
ResponseDetailWindow::ResponseDetailWindow(const QString& inqJobNoExt, QWidget* parent)
    : QDialog(parent)
    , m_jobNo(inqJobNoExt)
    , m_tree(readTree(inqJobNoExt))
{
    setWindowTitle(QStringLiteral("RESPONSE DETAILS - ") + m_jobNo);
    buildForm();
    m_grid->setRecordset(m_tree);
    FormatDetailGrid();
}

void ResponseDetailWindow::buildForm()
{
    auto* details = new QGroupBox(this);
    details->setObjectName("fraRespDtls");
    m_expandAll = new QCheckBox(QStringLiteral("Expand All"), details);
    m_expandAll->setObjectName("chkExpandAllRows");
    m_grid = new ui::HierarchicalGrid(details);
    m_grid->setObjectName("SSUltraGrid1");
    auto* detailLayout = new QVBoxLayout(details);
    detailLayout->addWidget(m_expandAll, 0, Qt::AlignRight);
    detailLayout->addWidget(m_grid, 1);

    auto* buttons = new QGroupBox(this);
    buttons->setObjectName("Frame2");
    auto* exit = new ui::PictureButton(buttons);
    exit->setObjectName("butExit");
    // The picture alone names the button; the tip says it in words.
    exit->setPictures("Exit");
    exit->setToolTip(QStringLiteral("Exit"));
    exit->setMinimumSize(45, 37);
    auto* buttonLayout = new QVBoxLayout(buttons);
    buttonLayout->addWidget(exit);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(details, 1);
    layout->addWidget(buttons, 0, Qt::AlignTop);
    resize(1240, 560);

    connect(exit, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_expandAll, &QCheckBox::clicked, this, &ResponseDetailWindow::expandAllClicked);
    setTabOrder(m_grid, m_expandAll);
    setTabOrder(m_expandAll, exit);
    // The arrows work the answers at once; Escape closes the window.
    m_grid->setFocus();
}

void ResponseDetailWindow::FormatDetailGrid()
{
    applyResponseLook(*m_grid);
    std::vector<ColumnRow> columns = answerColumns("", 1200);
    columns.push_back({"MSGAAP", "AAP", "Response Message", 6000, "", true});
    layOutColumns(*m_grid, responseDetailLevel(), columns);
    // The registration is the top band here, so its heading stands in the strip above the grid.
    m_grid->setCaption(QStringLiteral("Custom Response"));
    // Rows of the MSGAAP level get the text background whatever case the level name arrives in;
    // other rows get no tint.
    m_grid->setRowTint([](const QString& level, const data::Recordset&) -> std::optional<int> {
        if (level.compare(u"MSGAAP", Qt::CaseInsensitive) == 0)
            return kMessageTextBack;
        return std::nullopt;
    });
    m_grid->refresh();
    // All bands start closed, which agrees with the unticked Expand All box.
    m_grid->collapseAll();
}

void ResponseDetailWindow::expandAllClicked()
{
    if (m_expandAll->isChecked())
        m_grid->expandAll();
    else
        m_grid->collapseAll();
}

void showResponseDetails(const QString& jobNo, QWidget* parent)
{
    // The unique_ptr deletes the dialog on return, although it has a parent; a Qt child deleted
    // first takes itself off its parent's list, so it is not deleted twice.
    std::unique_ptr<ResponseDetailWindow> window;
    try {
        window = std::make_unique<ResponseDetailWindow>(jobNo, parent);
    } catch (const Error& error) {
        ui::inform(QString::fromUtf8(error.what()), QStringLiteral("Error"), ui::Icon::Critical);
        return;
    }
    // This stands outside the try, so the handler above covers the loading only, not errors raised
    // while the dialog is open.
    window->exec();
}

} // namespace darvolex::responses
