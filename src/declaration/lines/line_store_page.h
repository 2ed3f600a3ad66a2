#pragma once

#include "declaration/frame/editor_page.h"
#include "declaration/frame/line_host.h"
#include "declaration/lines/line_store.h"

#include <optional>

class QDialog;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;

namespace darvolex::ui {
class ColumnList;
class PictureButton;
} // namespace darvolex::ui

// What the container and document pages share: a frame holding the list of the job's lines and its buttons, the
// add and delete commands, and the refill of the list.
namespace darvolex::declaration {

/// Which line a line dialog opens: a new one, or a stored line of the job.
struct LineOpening {
    bool add = false;
    QString jobNo;
    QString lineNo;
};

/// "code - description" of the lookup row whose `keyColumn` is `code`; empty when there is none. The filter stays.
QString codeText(data::Recordset& lookup, const QString& keyColumn, const Value& code,
                 const QString& descriptionColumn);

enum class LineAction { Created, Modified, Deleted };

/// The activity row of a line: its job, and its number or code named by `key` ("Container No"). A change of that
/// value names the old one too.
QString lineActivity(const QString& jobNo, const QString& key, LineAction action, const QString& value,
                     const QString& oldValue = {});

/// What `column` holds on the line that a dialog changes: empty for a new line, none (the clerk told, with `noun`
/// naming the line) when the line is no longer on the job.
std::optional<QString> storedValue(LineStore& lines, const LineOpening& line, const QString& column,
                                   const QString& noun);

/// The rule of the line dialogs for a box that must be filled in: blanks alone are nothing. An empty box is refused
/// with `message`, marked and focused; a filled one loses its mark.
bool requireText(QLineEdit& box, const QString& message, const QString& title);

/// A caption for a dialog's field, named as the dialog knows it; Alt and its underlined letter go to the field.
QLabel* fieldCaption(const QString& text, const QString& name, QWidget* field, QWidget* parent);

/// The OK and Cancel picture buttons at the foot of a line dialog, right-aligned in `row`; Cancel closes the
/// dialog. Returns OK, whose triggered() the dialog handles.
ui::PictureButton* addDialogButtons(QDialog& dialog, QHBoxLayout& row, const QString& okName, const QString& okCaption,
                                    const QString& cancelName);

class LineStorePage : public EditorPage
{
public:
    LineStorePage(EditorContext& context, LineHost& host, const LineKind& kind, const QString& frameName,
                  const QString& listName, QWidget* parent);

    void clearPage() override { refillList(); }
    void showDeclaration(const store::Declaration&) override { refillList(); }
    void collectDeclaration(store::Declaration&) const override {}
    void setViewOnly(bool viewOnly) override;
    void jobLoaded() override { refillList(); }

protected:
    LineHost& host() const { return m_host; }
    LineStore& lines() { return m_lines; }
    ui::ColumnList& list() const { return *m_list; }
    QGroupBox& frame() const { return *m_frame; }
    /// The row of buttons under the list.
    QHBoxLayout& buttons() const { return *m_buttons; }
    /// The buttons of the control array `arrayName` under the list: captions and pictures; `click` gets the index.
    void addButtons(const QString& arrayName, std::initializer_list<std::pair<const char*, const char*>> buttons,
                    const std::function<void(int)>& click);
    /// The list's columns: captions and widths.
    void addColumns(std::initializer_list<std::pair<const char*, int>> columns);

    /// A view window changes nothing, whatever route a command takes.
    bool locked() const;
    /// The new line of the job, after the job has been stored as a line needs; none when it could not be.
    std::optional<LineOpening> newLine();
    /// The stored line of the list's row; none for a row outside the list or in a view window.
    std::optional<LineOpening> storedLine(int row) const;
    /// Deletes the selected line after the question; nothing without a selection. `keyColumn` is the column whose
    /// text the activity row names under `keyCaption`.
    void deleteSelected(const QString& question, int keyColumn, const QString& keyCaption);

    /// Fills the list with a row of `cells` for each of the job's lines in line order, keeping the selected row
    /// where the list still reaches, else the first. Returns the number of rows.
    int showLines(const std::function<QStringList(const data::Recordset&)>& cells);
    virtual void refillList() = 0;

private:
    LineHost& m_host;
    LineStore m_lines;
    QGroupBox* m_frame;
    ui::ColumnList* m_list;
    QHBoxLayout* m_buttons;
};

} // namespace darvolex::declaration
