#pragma once

#include <QDialog>
#include <QStringList>

#include <optional>

class QPlainTextEdit;

// frmDuplicateContainer, "Input Box": the clerk types or pastes several container numbers, one a line. The dialog
// checks only their length; the container page checks and adds each number.
namespace darvolex::declaration {

/// The longest container number.
inline constexpr int kContainerNoLength = 17;

/// One number for each line of `text`, in order, split at CR LF, CR or LF; a blank line or a final line break
/// gives an empty number. Other control characters (tabs included) are dropped; blanks stay. None when a number
/// is longer than kContainerNoLength.
std::optional<QStringList> splitContainerNumbers(const QString& text);

class DuplicateDialog : public QDialog
{
    Q_OBJECT

public:
    explicit DuplicateDialog(QWidget* parent = nullptr);

    /// The numbers accepted with OK; empty until then.
    const QStringList& numbers() const { return m_numbers; }

private:
    void cmdOK_Click();

    QPlainTextEdit* Text1;
    QStringList m_numbers;
};

} // namespace darvolex::declaration
