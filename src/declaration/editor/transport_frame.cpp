#include "declaration/editor/transport_frame.h"

#include "platform/ui/colours.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/masked_box.h"
#include "platform/ui/named.h"
#include "platform/ui/pick_picture.h"
#include "platform/values/clock.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace darvolex::declaration {

namespace {

constexpr int kCaptionColumn = 0, kBoxColumn = 1;
constexpr int kCaptionWidth = 125, kDescriptionWidth = 170;

} // namespace

int boxWidth(const QWidget& box, int limit)
{
    const int characters = std::clamp(limit, 5, 22);
    return box.fontMetrics().horizontalAdvance(QString(characters, QLatin1Char('W'))) * 4 / 5 + 16;
}

QWidget* descriptionCell(QLabel* label)
{
    return label->parentWidget();
}

TransportFrame::TransportFrame(const TransportFrameTable& table, QWidget* parent)
    : QGroupBox(QString::fromLatin1(table.caption), parent)
    , m_table(table)
{
    setObjectName(QString::fromLatin1(table.frame));
    auto* columns = new QHBoxLayout(this);
    auto* details = new QVBoxLayout;
    for (const TransportSection& part : table.sections)
        details->addWidget(section(part));
    details->addStretch();
    columns->addLayout(details, 3);
    if (table.ports) {
        auto* right = new QVBoxLayout;
        right->addWidget(ports(*table.ports));
        right->addStretch();
        columns->addLayout(right, 2);
    } else {
        columns->addStretch(2);
    }
}

bool TransportFrame::showsMode(const QString& letter) const
{
    const QString letters = QString::fromLatin1(m_table.letters);
    const bool known = letter.size() == 1 && QStringLiteral("SRLAM").contains(letter);
    return letters.contains(known ? letter : QStringLiteral("O"));
}

QWidget* TransportFrame::section(const TransportSection& part)
{
    auto* group = new QGroupBox(QString::fromLatin1(part.caption), this);
    if (part.frame)
        group->setObjectName(QString::fromLatin1(part.frame));
    auto* grid = new QGridLayout(group);
    for (const TransportBox& box : part.boxes)
        addRow(*grid, box, false);
    grid->setColumnStretch(kBoxColumn, 1);
    return group;
}

QWidget* TransportFrame::ports(const TransportPorts& ports)
{
    auto* group = new QGroupBox(tr("Ports"), this);
    auto* grid = new QGridLayout(group);
    for (std::size_t i = 0; i < ports.ports.size(); ++i) {
        const int index = ports.ports[i];
        const QByteArray name = portBoxName(index).toLatin1(), label = portLabelName(index).toLatin1(),
                         picture = portPictureName(index).toLatin1();
        addRow(*grid,
               {.name = name.constData(),
                .caption = kPortCaptions[i],
                .limit = kPortLimit,
                .mandatory = kPortMandatory[i],
                .text = kPortMembers[i],
                .picture = picture.constData(),
                .label = label.constData()},
               true);
    }
    addRow(*grid, ports.finalDestination, true);
    grid->setColumnStretch(kBoxColumn, 1);
    return group;
}

void TransportFrame::addRow(QGridLayout& grid, const TransportBox& box, bool inPorts)
{
    const int row = grid.rowCount();
    QWidget* parent = grid.parentWidget();
    QWidget* control = makeBox(box);
    auto* caption = new QLabel(QString::fromLatin1(box.caption), parent);
    caption->setBuddy(control);
    caption->setMinimumWidth(kCaptionWidth);
    grid.addWidget(caption, row, kCaptionColumn);
    // The picture and the description keep to their box.
    auto* entry = new QHBoxLayout;
    entry->setSpacing(2);
    entry->addWidget(control);
    if (box.picture) {
        entry->addWidget(ui::named<ui::PickPicture>(QString::fromLatin1(box.picture), control, parent));
    }
    if (box.label) {
        auto* cell = new QWidget(parent);
        auto* cellLayout = new QHBoxLayout(cell);
        cellLayout->setContentsMargins(0, 0, 0, 0);
        auto* label = ui::named<QLabel>(QString::fromLatin1(box.label), cell);
        label->setMinimumWidth(kDescriptionWidth);
        cellLayout->addWidget(label);
        cellLayout->addStretch();
        entry->addWidget(cell, 1);
    }
    entry->addStretch();
    grid.addLayout(entry, row, kBoxColumn);
    Bound bound{box, control, inPorts};
    bound.box.name = bound.box.caption = bound.box.picture = bound.box.label = nullptr; // texts of the table only
    m_bound.push_back(bound);
}

QWidget* TransportFrame::makeBox(const TransportBox& box)
{
    QWidget* control = nullptr;
    switch (box.kind) {
    case BoxKind::Text: {
        auto* line = new QLineEdit(this);
        line->setMaxLength(box.limit);
        control = line;
        break;
    }
    case BoxKind::Masked: {
        auto* masked = new ui::MaskedBox(this);
        masked->setMaxLength(box.limit);
        control = masked;
        break;
    }
    case BoxKind::Date:
        control = new ui::DatePicker(this);
        break;
    }
    control->setObjectName(QString::fromLatin1(box.name));
    if (box.kind != BoxKind::Date)
        control->setFixedWidth(boxWidth(*control, box.limit));
    if (box.mandatory)
        ui::setBackColour(control, ui::colour::Mandatory);
    return control;
}

QString TransportFrame::textOf(const QWidget* box)
{
    if (auto* line = qobject_cast<const QLineEdit*>(box))
        return line->text();
    if (auto* masked = qobject_cast<const ui::MaskedBox*>(box))
        return masked->text();
    return {};
}

void TransportFrame::setTextOf(QWidget* box, const QString& text)
{
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->setText(text);
    else if (auto* masked = qobject_cast<ui::MaskedBox*>(box))
        masked->setText(text);
}

void TransportFrame::show(const store::TransportFields& fields)
{
    for (const Bound& bound : m_bound) {
        if (bound.box.text)
            setTextOf(bound.control, fields.*bound.box.text);
        else
            static_cast<ui::DatePicker*>(bound.control)->setMoment(fields.*bound.box.date);
    }
}

void TransportFrame::collect(store::TransportFields& fields) const
{
    for (const Bound& bound : m_bound) {
        if (bound.box.text)
            fields.*bound.box.text = textOf(bound.control);
        else
            fields.*bound.box.date = static_cast<ui::DatePicker*>(bound.control)->moment();
    }
}

void TransportFrame::clear()
{
    for (const Bound& bound : m_bound) {
        if (bound.box.date) {
            static_cast<ui::DatePicker*>(bound.control)->setDate(Clock::today());
            continue;
        }
        const bool station = bound.box.text == &store::TransportFields::station;
        const bool cleared =
            m_table.cleared == Cleared::DetailsAndPorts || (m_table.cleared == Cleared::Details && !bound.inPorts);
        if (cleared && !station)
            setTextOf(bound.control, {});
    }
}

} // namespace darvolex::declaration
