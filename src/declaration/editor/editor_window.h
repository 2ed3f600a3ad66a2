#pragma once

#include "declaration/editor/editor_pages.h"
#include "declaration/frame/editor_context.h"
#include "declaration/frame/line_host.h"
#include "declaration/store/declaration_save.h"

#include <QWidget>

#include <memory>
#include <vector>

class QCloseEvent;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace darvolex::ui {
class DatePicker;
class PictureButton;
} // namespace darvolex::ui

// The declaration editor, frmMainJob: the header above the tabs, the nine tab pages and the buttons that save, undo
// and leave. It takes its mode and job when it opens and keeps them, so several editors can be open at once.
namespace darvolex::declaration {

enum class EditorMode {
    Add,    // a new job
    Edit,   // a stored job, by a user with K2Edit
    Browse, // a stored job opened for editing by a user without K2Edit: the boxes stay open, nothing can be saved
    View,   // a stored job, locked
};

struct EditorOpening {
    EditorMode mode = EditorMode::Add;
    QString jobNo;
    /// Opened to mend a job that failed a send check: its saves leave the job list alone.
    bool fromSendList = false;
};

class EditorWindow : public QWidget, public LineHost
{
    Q_OBJECT

public:
    /// Reads the branch's settings and the job; throws store::Refusal when the job cannot be shown, and then no
    /// window is left behind.
    explicit EditorWindow(const EditorOpening& opening, QWidget* parent = nullptr);
    ~EditorWindow() override;

    EditorContext& context() { return *m_context; }
    /// The tab control; its pages in their places 0 to 8.
    QTabWidget* tabs() const { return m_tabs; }

    /// The job in the controls as a save would store it.
    store::Declaration collect() const;

    /// Shows the page, focuses the control by its name in any letter case and marks it red unless it is a list.
    void showFault(int page, const QString& controlName);

    /// Makes the statement with this number fail in each later save, so that a test can see the window survive a
    /// failed write; 0 lets every statement run.
    void failStatementAt(int statement) { m_failAt = statement; }
    /// The send list has set FromSendList for this window's job; closing the window clears it.
    void setFromSendList() { m_fromSendList = true; }

    // Buttons, as the clerk presses them.
    void Save(bool closeAfter);
    void Cancel();
    void Exit();

    // LineHost
    QString storedJobNo() const override;
    bool isViewOnly() const override;
    bool storeBeforeAddingLine(bool firstLine) override;
    bool ValidateInvoice() override;
    valuation::Invoice invoice() const override;
    QString invoiceValueText() const override;
    QString localTraderCode() const override;
    bool isAseanDestination() const override;

protected:
    /// The title bar's close and the frame's close take the Exit button's road: the same question, and a refusal
    /// keeps the window open. A view-only window closes without a question.
    void closeEvent(QCloseEvent* event) override;

private:
    void buildHeader();
    void buildPages();
    void buildButtons();
    void layOut();
    void connectControls();
    void fillCombos();
    void applyMode(const EditorOpening& opening);
    void ViewOnly();
    void ViewEdit();
    /// The buttons that store the job or its lines, out of reach of a user without the edit right.
    void lockLineButtons();

    void pageChosen(int page);
    void LoadJob();
    void ClearJob();
    void showHeader(const store::Declaration& declaration);
    void transportModeChosen();
    void defaultDeclarant();
    void jobNumberLeft();
    /// Asks what Exit asks; true when the clerk lets the window go.
    bool mayLeave();
    void discardAbandoned();
    void leave();

    /// Stores the job; on success the window shows it as saved. False when it was refused or failed, and the
    /// clerk has been told.
    bool storeJob(store::SaveKind kind, store::Declaration& declaration);
    void reopenRecordsets();
    /// The window's caption with the number of the job it holds, which tells editors and the job list apart.
    void showJobInTitle();
    void tellNotice(const store::Notice& notice);

    std::unique_ptr<EditorContext> m_context;
    /// The job as last loaded or saved: what the pages that show none of its fields keep.
    store::Declaration m_shown;
    /// The number typed for the new job was free when the clerk left the box.
    bool m_numberUnsaved = false;
    bool m_fromSendList = false;
    /// Set once the window has decided to close, so that its own close asks nothing more.
    bool m_leaving = false;
    int m_failAt = 0;

    QLabel* lblMainMode = nullptr;
    QLabel* lblGUser = nullptr;
    QLineEdit* txtJobNo = nullptr;
    ui::DatePicker* dtOpenDate = nullptr;
    ui::DatePicker* dtExportDate = nullptr;
    QComboBox* cboTrptMode = nullptr;
    QLabel* lblBillingFrequency = nullptr;
    QComboBox* cboBillingFrequency = nullptr;
    QTabWidget* m_tabs = nullptr;
    std::vector<EditorPage*> m_pages;
    WorkNotePage* m_workNote = nullptr;
    ui::PictureButton* butSave = nullptr;
    ui::PictureButton* butUpdate = nullptr;
    ui::PictureButton* butCancel = nullptr;
    ui::PictureButton* butExit = nullptr;
};

} // namespace darvolex::declaration
