#pragma once

#include <QString>

#include <functional>
#include <map>
#include <optional>

namespace darvolex::ui {

/// How a grid shows one field of one level.
struct GridColumn {
    /// Empty shows the field's name.
    QString caption;
    /// In twips; 0 keeps the grid's default.
    int width = 0;
    /// A number pattern ("0.00") for numbers, a date pattern ("HH:mm:ss") for dates; empty shows the value's text.
    QString format;
    bool editable = false;
    bool hidden = false;
    /// Back colour of the column's cells, 0xBBGGRR.
    std::optional<int> backColour;
    /// Top-level rows, by position, whose cell of an editable column is locked all the same: shown, never edited.
    std::function<bool(int row)> lockedRow;
};

/// The columns of every level of a grid, by level and field name in any letter case. The top level is "", the
/// others are named after their chapters ("CusErr").
class GridLayout
{
public:
    void set(const QString& level, const QString& field, GridColumn column);
    /// The field's layout; the defaults when none was set.
    GridColumn column(const QString& level, const QString& field) const;

    /// Counts the changes of the columns' layout, so that a reader may keep what it found until the next.
    int revision() const { return m_revision; }

    void setBandCaption(const QString& level, const QString& caption) { m_bandCaptions[level.toUpper()] = caption; }
    /// The caption over a level's rows; its name when none was set.
    QString bandCaption(const QString& level) const;

private:
    std::map<QString, GridColumn> m_columns;
    int m_revision = 0;
    std::map<QString, QString> m_bandCaptions;
};

} // namespace darvolex::ui
