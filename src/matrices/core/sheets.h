#pragma once

#include <array>
#include <optional>
#include <vector>

#include "matrices/core/operations.h"
#include "platform/core/locale.h"
#include "platform/sheet/sheet.h"

namespace velquo::matrices {

struct PrintedMatrix {
  QString Tag;
  // A matrix whose size boxes are empty is left out.
  bool IsShown = false;
  TextMatrix Cells;
};

// A, B and C, what produced C or the value, and the value of a determinant or a rank.
struct MatricesSheetContent {
  std::array<PrintedMatrix, 3> Matrices;
  QString Operation;
  std::optional<QString> Value;
  // The lines that the panel adds to the result, one for each of what the digits of the entries allow and that its
  // last digits are not certain. They follow the value, or C where there is none.
  QString Note;
};

// Every cell is right-aligned in a field as wide as the longest cell of the three and four more, and the columns that
// do not fit across the paper follow in further blocks.
Sheet MatricesSheet(const Locale& locale, const MatricesSheetContent& content);

// `cells` holds the system as the user entered it: n rows of n coefficients and the constant. `note`, the lines that
// the solutions box adds, if any, follows the solutions.
Sheet LinearSystemSheet(const Locale& locale, const TextMatrix& cells, const std::vector<double>& unknowns,
                        const QString& note = {});

}  // namespace velquo::matrices
