#pragma once

#include <QGridLayout>
#include <QLabel>
#include <QWidget>

#include <initializer_list>

// How the pages of the window set out their boxes: a caption on the left that names the box for Alt and the box
// beside it, and a tab order that follows the reading order.
namespace darvolex::declaration {

/// Adds a row "caption | field" to a two-column grid; the caption's mnemonic goes to the field's keyboard target.
inline void addRow(QGridLayout& grid, const char* caption, QWidget* field, int row)
{
    auto* label = new QLabel(QLatin1String(caption));
    label->setBuddy(field->focusProxy() ? field->focusProxy() : field);
    grid.addWidget(label, row, 0);
    grid.addWidget(field, row, 1);
}

/// Keyboard order through `controls`, in this order.
inline void orderTabs(std::initializer_list<QWidget*> controls)
{
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

} // namespace darvolex::declaration
