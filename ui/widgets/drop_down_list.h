// SPDX-License-Identifier: GPL-3.0-or-later
// A drop-down list as a screen reader should meet it: named by its accessible name, or
// else by its label, with the chosen item as its value. Qt on Linux names a plain
// QComboBox by its chosen item, so a reading frame list would be heard as "1".
#pragma once

#include <QComboBox>

namespace helixia {

class DropDownList : public QComboBox {
  Q_OBJECT

 public:
  explicit DropDownList(QWidget* parent = nullptr);
};

}  // namespace helixia
