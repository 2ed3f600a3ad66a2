#pragma once

#include <QStatusBar>

class QLabel;

namespace darvolex::ui {

/// A status bar of a fixed number of text panels, counted from 0; the first one takes the spare width.
class StatusPanels : public QStatusBar
{
    Q_OBJECT

public:
    explicit StatusPanels(int panels, QWidget* parent = nullptr);

    void setText(int panel, const QString& text);
    QString text(int panel) const;

private:
    QList<QLabel*> m_panels;
};

} // namespace darvolex::ui
