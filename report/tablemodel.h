#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <functional>

// A read-only table whose cells are asked for as they are shown, so that a
// class of thousands opens at once: each cell's text, and the value a column
// sorts by (a number where the text is one).
class TableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using Cell = std::function<QVariant(int row, int column)>;
    static constexpr int SortRole = Qt::UserRole;

    TableModel(const QStringList &headers, int rows, Cell text, Cell sortKey,
               QObject *parent = nullptr);

    // The cells changed (the marks, when the teacher sets other thresholds).
    void refresh();

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QStringList m_headers;
    int m_rows;
    Cell m_text;
    Cell m_sortKey;
};
