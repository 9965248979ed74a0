// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/grid.h"

#include <QFontMetrics>
#include <QTableWidget>

#include "ui/widgets/fixed_font.h"

namespace helixia {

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

void FitGridFont(QTableWidget& grid, int largestPixelSize) {
  constexpr int kSmallestPixelSize = 8;
  constexpr int kCellPadding = 6;  // the style's margins on both sides of a cell's text
  int pixelSize = largestPixelSize;
  for (; pixelSize > kSmallestPixelSize; --pixelSize) {
    const QFontMetrics metrics(FixedPitchFont(pixelSize));
    bool fits = true;
    for (int row = 0; row < grid.rowCount() && fits; ++row) {
      for (int column = 0; column < grid.columnCount() && fits; ++column) {
        fits = metrics.horizontalAdvance(CellText(grid, column, row)) + kCellPadding <=
               grid.columnWidth(column);
      }
    }
    if (fits) {
      break;
    }
  }
  grid.setFont(FixedPitchFont(pixelSize));
}

void StyleGrid(QTableWidget& grid, std::initializer_list<int> columnWidths, int pixelSize,
               bool fixedColumn) {
  grid.setFont(FixedPitchFont(pixelSize));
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
      if (row == 0 || (fixedColumn && column == 0)) {
        cell->setBackground(fixedBackground);
      }
    }
  }
}

}  // namespace helixia
