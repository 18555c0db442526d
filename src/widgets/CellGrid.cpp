/*
 * Creates a table widget, owned by the parent, for a grid of fixed cells: both headers hidden,
 * every row and column at the given size and locked against resizing, no editing, and one cell
 * selected at a time.
 */
#include "CellGrid.h"

#include <QHeaderView>

namespace widgets {

QTableWidget* NewCellGrid(QWidget* parent, const char* name, const char* hint, int cellWidth,
                          int cellHeight) {
    auto* grid = new QTableWidget(parent);
    grid->setObjectName(name);
    grid->setToolTip(hint);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    // Default section sizes also apply to rows and columns the caller adds later, so the grid can
    // be made before its dimensions are known.
    grid->horizontalHeader()->setDefaultSectionSize(cellWidth);
    grid->verticalHeader()->setDefaultSectionSize(cellHeight);
    grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    return grid;
}

} // namespace widgets
