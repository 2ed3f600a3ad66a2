#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

namespace darvolex::ui {
class PictureButton;
}

namespace darvolex::joblist {

/// frmNewJob, "Duplicate New Record": asks for the number of a duplicated job. With automatic numbering the box is
/// locked on "<Auto No>" and the label shows the number that the counter gives; otherwise the clerk types one.
class NewJobDialog : public QDialog
{
    Q_OBJECT

public:
    /// `preview` is the automatic number; empty for numbering by hand.
    explicit NewJobDialog(const QString& preview, QWidget* parent = nullptr);

    /// The typed number, blanks removed; "<Auto No>" with automatic numbering.
    QString typedNumber() const;

private:
    void numberChanged(const QString& text);

    QLabel* m_preview;
    QLineEdit* m_number;
    ui::PictureButton* m_ok;
};

} // namespace darvolex::joblist
