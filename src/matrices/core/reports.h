#pragma once

#include <vector>

#include <QString>

#include "platform/core/locale.h"

namespace velquo::matrices {

// What the study of linear dependence tells about matrix `tag`: each dependent row by its number, or that all rows are
// independent. Lines end in "\n".
QString DependenceReport(const Locale& locale, const QString& tag, const std::vector<int>& dependentRows);

// The lines of the solutions box: "X1 =2.5", as the calculator lists numbers, for unknowns already rounded once to
// the 8 decimals listed (SystemSolution::Listed).
QString SolutionsText(const NumberFormat& numbers, const std::vector<double>& listed);

}  // namespace velquo::matrices
