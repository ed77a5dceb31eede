#pragma once

#include <QLabel>

namespace orvanta::ui {

// A field's label: a plain QLabel, measured by Qt itself.
using FieldLabel = QLabel;

}  // namespace orvanta::ui
