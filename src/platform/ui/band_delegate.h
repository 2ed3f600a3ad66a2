#pragma once

#include "platform/ui/grid_layout.h"

#include <QStyledItemDelegate>

namespace darvolex::ui {

class RecordsetModel;

/// Paints the rows of lower levels and their band captions across the whole width, in the level's own columns.
class BandDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    BandDelegate(const GridLayout& layout, const RecordsetModel& model, QObject* parent);

    /// True for a band or a row below the top level.
    bool isLower(const QModelIndex& index) const;
    bool isBand(const QModelIndex& index) const;
    /// Paints a band or lower row into option.rect, which spans the row from its indentation on; returns where its
    /// last column ends, which may lie beyond the rect.
    int paintLower(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    /// The width that a level's field takes, in pixels of this font.
    int widthOf(const QString& level, const QString& field, const QFontMetrics& metrics) const;

private:
    int paintRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    int paintBand(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;

    const GridLayout& m_layout;
    const RecordsetModel& m_model;
};

} // namespace darvolex::ui
