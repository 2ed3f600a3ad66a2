#pragma once

#include "declaration/lines/line_store_page.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;

// frmContainer: adds one container line to the open job or changes one, in the window's own set.
namespace darvolex::declaration {

class ContainerDialog : public QDialog
{
    Q_OBJECT

public:
    ContainerDialog(EditorContext& context, LineStore& lines, LineOpening line, QWidget* parent = nullptr);

private:
    void ClearContainer();
    void ShowContainer();
    void cmdOK_Click();
    bool SaveContainer();
    void txtCSize_Change();
    void imgCSize_Click();

    EditorContext& m_context;
    LineStore& m_lines;
    LineOpening m_line;
    QLabel* lblLineNo;
    QLineEdit* txtContainer;
    QComboBox* cboCType;
    QLineEdit* txtCSize;
    QLabel* lblCSize;
    QComboBox* cboCStatus;
};

} // namespace darvolex::declaration
