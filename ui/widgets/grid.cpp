// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/grid.h"

#include <QAbstractItemDelegate>
#include <QFontMetrics>
#include <QStyleOptionViewItem>
#include <QTableWidget>

#include "ui/widgets/fixed_font.h"

namespace helixia {

// Reads and writes table cells by column and row, and fits one fixed-pitch font to the whole grid.
// StyleGrid sets widths, fills empty places with items and then has FitGridFont shrink the font
// until the texts fit. SetCellText does not refit, so a longer text written later needs another
// FitGridFont call.
QString CellText(const QTableWidget& grid, int column, int row) {
  const QTableWidgetItem* cell = grid.item(row, column);
  return cell != nullptr ? cell->text() : QString();
}

void SetCellText(QTableWidget& grid, int column, int row, const QString& text) {
  QTableWidgetItem* cell = grid.item(row, column);
  if (cell == nullptr) {
    cell = new QTableWidgetItem;
    cell->setFlags(Qt::ItemIsEnabled);
    grid.setItem(row, column, cell);
  }
  cell->setText(text);
}

namespace {

// The width the style needs to draw the cell's text whole in the font, its margins included.
int NeededWidth(const QTableWidget& grid, const QModelIndex& cell, const QFont& font) {
  QStyleOptionViewItem option;
  // initFrom brings in the grid's present font, so the candidate font and its metrics are put in
  // afterwards; a size can thus be tried without changing the grid.
  option.initFrom(&grid);
  option.widget = &grid;
  option.font = font;
  option.fontMetrics = QFontMetrics(font);
  return grid.itemDelegate()->sizeHint(option, cell).width();
}

bool EveryCellFits(const QTableWidget& grid, const QFont& font) {
  const QAbstractItemModel& cells = *grid.model();
  for (int row = 0; row < grid.rowCount(); ++row) {
    for (int column = 0; column < grid.columnCount(); ++column) {
      const QModelIndex cell = cells.index(row, column);
      if (NeededWidth(grid, cell, font) > grid.visualRect(cell).width()) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace

void FitGridFont(QTableWidget& grid, int largestPixelSize) {
  // Small enough for ten characters, a count of nine digits, in the narrowest column.
  constexpr int kSmallestPixelSize = 6;
  int pixelSize = largestPixelSize;
  // From 14 the sizes 14, 13 and so on down to 7 are measured; 6 is used unmeasured when none of
  // them fits. A starting size of 6 or less is taken as given.
  while (pixelSize > kSmallestPixelSize && !EveryCellFits(grid, FixedPitchFont(pixelSize))) {
    --pixelSize;
  }
  grid.setFont(FixedPitchFont(pixelSize));
}

void StyleGrid(QTableWidget& grid, std::initializer_list<int> columnWidths, int pixelSize,
               bool fixedColumn) {
  int column = 0;
  for (const int width : columnWidths) {
    grid.setColumnWidth(column++, width);
  }
  const QBrush fixedBackground = grid.palette().button();
  for (int row = 0; row < grid.rowCount(); ++row) {
    for (column = 0; column < grid.columnCount(); ++column) {
      if (grid.item(row, column) == nullptr) {
        grid.setItem(row, column, new QTableWidgetItem);
      }
      QTableWidgetItem* cell = grid.item(row, column);
      cell->setFlags(Qt::ItemIsEnabled);
      // With fixedColumn, a grid of 3 by 3 gets five shaded cells: three in row 0 and two more in
      // column 0.
      if (row == 0 || (fixedColumn && column == 0)) {
        cell->setBackground(fixedBackground);
      }
    }
  }
  // Comes last because the fit measures the cells against the column widths set above.
  FitGridFont(grid, pixelSize);
}

}  // namespace helixia
