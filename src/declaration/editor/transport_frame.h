#pragma once

#include "declaration/editor/transport_pages.h"

#include <QGroupBox>

#include <vector>

class QGridLayout;
class QLabel;
class QLineEdit;

// One transport frame of the Shipment tab, built from its table: its boxes, pick-list pictures and description
// labels, each named as the table names it.
namespace darvolex::declaration {

class TransportFrame : public QGroupBox
{
    Q_OBJECT

public:
    TransportFrame(const TransportFrameTable& table, QWidget* parent);

    const TransportFrameTable& table() const { return m_table; }
    bool showsMode(const QString& letter) const;

    void show(const store::TransportFields& fields);
    /// Writes the frame's boxes into `fields`; the members that no box of this frame shows stay as they are.
    void collect(store::TransportFields& fields) const;
    /// A new declaration's defaults: the boxes that the table empties, and today in the dates.
    void clear();

    /// The text of a box or masked box, and its replacement; other controls have none.
    static QString textOf(const QWidget* box);
    static void setTextOf(QWidget* box, const QString& text);

private:
    struct Bound {
        TransportBox box;
        QWidget* control;
        bool inPorts;
    };

    QWidget* section(const TransportSection& section);
    QWidget* ports(const TransportPorts& ports);
    void addRow(QGridLayout& grid, const TransportBox& box, bool inPorts);
    QWidget* makeBox(const TransportBox& box);

    const TransportFrameTable& m_table;
    std::vector<Bound> m_bound;
};

/// Wide enough for the box's longest code in capitals, up to the width of a long reference; short codes line up.
int boxWidth(const QWidget& box, int limit);

/// The cell beside a box that holds its description label; further controls can be added to its layout.
QWidget* descriptionCell(QLabel* label);

} // namespace darvolex::declaration
