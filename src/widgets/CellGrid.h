#pragma once
// A read-only string grid of fixed cells, as the group windows show pair tables: no
// headers, cells of one size that the user cannot resize, one cell selected at a time.

#include <QTableWidget>

namespace widgets {

// A new grid named `name` with `hint` as its tool tip and cells of `cellWidth` × `cellHeight`.
QTableWidget* NewCellGrid(QWidget* parent, const char* name, const char* hint, int cellWidth,
                          int cellHeight);

} // namespace widgets
