#include "platform/ui/status_panels.h"

#include <QLabel>

namespace darvolex::ui {

StatusPanels::StatusPanels(int panels, QWidget* parent)
    : QStatusBar(parent)
{
    setSizeGripEnabled(false);
    for (int panel = 0; panel < panels; ++panel) {
        auto* label = new QLabel(this);
        label->setFrameShape(QFrame::StyledPanel);
        label->setFrameShadow(QFrame::Sunken);
        // Narrow enough to let a tiled window shrink; each panel still widens for its whole text.
        label->setMinimumWidth(panel == 0 ? 120 : 90);
        addPermanentWidget(label, panel == 0 ? 1 : 0);
        m_panels << label;
    }
}

void StatusPanels::setText(int panel, const QString& text)
{
    m_panels.at(panel)->setText(text);
}

QString StatusPanels::text(int panel) const
{
    return m_panels.at(panel)->text();
}

} // namespace darvolex::ui
