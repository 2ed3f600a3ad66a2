#pragma once

#include "platform/data/recordset.h"

#include <QDialog>

class QCheckBox;

namespace darvolex::ui {
class HierarchicalGrid;
}

namespace darvolex::responses {

/// frmInquiryExt, "RESPONSE DETAILS": one job's registration, its response messages with their lines, queries and
/// texts, as they stand when the window opens. It only reads.
class ResponseDetailWindow : public QDialog
{
    Q_OBJECT

public:
    /// Builds the window over the job's answers; throws darvolex::Error when they cannot be read.
    explicit ResponseDetailWindow(const QString& inqJobNoExt, QWidget* parent = nullptr);

    ui::HierarchicalGrid* grid() const { return m_grid; }
    const data::Recordset& tree() const { return m_tree; }

private:
    void buildForm();
    void FormatDetailGrid();
    void expandAllClicked();

    QString m_jobNo;
    data::Recordset m_tree;
    ui::HierarchicalGrid* m_grid = nullptr;
    QCheckBox* m_expandAll = nullptr;
};

/// Shows the job's answers modally and returns when the clerk closes them. When they cannot be read the clerk is
/// told why and no window stays open.
void showResponseDetails(const QString& jobNo, QWidget* parent = nullptr);

} // namespace darvolex::responses
