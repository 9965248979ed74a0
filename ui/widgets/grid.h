// SPDX-License-Identifier: GPL-3.0-or-later
// String grids: QTableWidgets whose cell (column, row) holds a text, with a fixed row 0
// and optionally a fixed column 0 drawn like headings.
#pragma once

#include <QString>
#include <initializer_list>

class QTableWidget;

namespace helixia {

// The pixel size of the fixed-pitch font in grids and the report box.
inline constexpr int kGridPixelSize = 14;

QString CellText(const QTableWidget& grid, int column, int row);
void SetCellText(QTableWidget& grid, int column, int row, const QString& text);

// Gives the grid the largest fixed-pitch font, up to largestPixelSize, in which the style
// draws every cell's text whole in its column, margins included, so a long count is not cut.
void FitGridFont(QTableWidget& grid, int largestPixelSize);

// Sets the column widths, the look of the fixed cells and the fixed-pitch font of the given
// pixel size, smaller where a cell's text needs it (FitGridFont); no cell can be edited or
// selected.
void StyleGrid(QTableWidget& grid, std::initializer_list<int> columnWidths, int pixelSize,
               bool fixedColumn);

}  // namespace helixia
