#include "platform/ui/grid_layout.h"

namespace darvolex::ui {

namespace {

QString keyOf(const QString& level, const QString& field)
{
    return level.toUpper() + QLatin1Char('.') + field.toUpper();
}

} // namespace

void GridLayout::set(const QString& level, const QString& field, GridColumn column)
{
    m_columns[keyOf(level, field)] = std::move(column);
    ++m_revision;
}

GridColumn GridLayout::column(const QString& level, const QString& field) const
{
    const auto found = m_columns.find(keyOf(level, field));
    return found == m_columns.end() ? GridColumn{} : found->second;
}

QString GridLayout::bandCaption(const QString& level) const
{
    const auto found = m_bandCaptions.find(level.toUpper());
    return found == m_bandCaptions.end() ? level : found->second;
}

} // namespace darvolex::ui
