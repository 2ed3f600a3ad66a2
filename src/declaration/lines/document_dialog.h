#pragma once

#include "declaration/lines/line_store_page.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;

namespace darvolex::ui {
class DatePicker;
class PickPicture;
} // namespace darvolex::ui

// frmDoc: adds one supporting document to the open job or changes one, in the window's own set. What the document
// table asks of a code (a station, a reference, a date) and what the local trader's standing documents fill in
// follows every change of the code, station and reference boxes.
namespace darvolex::declaration {

class DocumentDialog : public QDialog
{
    Q_OBJECT

public:
    /// `trader` is the local trader whose standing documents the dialog offers.
    DocumentDialog(EditorContext& context, LineStore& lines, LineOpening line, const QString& trader,
                   QWidget* parent = nullptr);

private:
    enum Box { CodeBox = 4, StationBox = 5, ReferenceBox = 6 };
    QLineEdit& box(Box which) const { return *Text[which - CodeBox]; }

    void layOut();
    void ClearDocument();
    void ShowDocument();
    bool ValidateDocument();
    bool SaveDocument();
    /// The pick list of a code table; the chosen code goes into the box.
    void pickCode(EditorLookup table, const QString& title, Box into);
    void imgDocumentCode_Click();
    void imgStation_Click();
    void imgTDocumentCode_Click();

    // What follows a change of a box (document_rules.cpp).
    void Text_Change(Box which);
    void codeChanged();
    void fillFromTraderDocument(bool picked);
    void applyDocumentRules();
    void checkExpiry(const Value& warningDays);
    void stationChanged();

    EditorContext& m_context;
    LineStore& m_lines;
    LineOpening m_line;
    data::Recordset T_DOCUMETb;
    bool bTraderDoc = false;

    QLabel* lblLineNo;
    std::array<QLineEdit*, 3> Text{};
    QLabel* Label9;  // the station's description
    QLabel* Label10; // the document's description
    QComboBox* Combo2;
    ui::DatePicker* dtDate;
    ui::PickPicture* imgStation;
};

} // namespace darvolex::declaration
