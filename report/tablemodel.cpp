/*
 * Serves a read-only table from a header list, a row count and two cell callbacks, computing each
 * cell only when a view asks. SortRole tries the sort-key callback and falls back to the display
 * text; refresh tells views that every cell may have changed, while the shape stays.
 */
#include "tablemodel.h"

TableModel::TableModel(const QStringList &headers, int rows, Cell text, Cell sortKey,
                       QObject *parent)
    : QAbstractTableModel(parent), m_headers(headers), m_rows(rows), m_text(std::move(text)),
      m_sortKey(std::move(sortKey))
{
}

void TableModel::refresh()
{
    // With no rows, index(-1, …) would be invalid, so nothing is signalled.
    if (m_rows > 0)
        emit dataChanged(index(0, 0), index(m_rows - 1, int(m_headers.size()) - 1));
}

int TableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int TableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_headers.size());
}

QVariant TableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return m_text(index.row(), index.column());
    case SortRole: {
        // An empty callback or an invalid key sorts that cell by its text.
        const QVariant key = m_sortKey ? m_sortKey(index.row(), index.column()) : QVariant();
        return key.isValid() ? key : m_text(index.row(), index.column());
    }
    default:
        return {};
    }
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_headers.value(section);
    if (orientation == Qt::Vertical && role == Qt::DisplayRole)
        return section + 1;
    return {};
}
