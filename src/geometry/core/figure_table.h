#pragma once

#include <vector>

#include "geometry/core/figure.h"

namespace velquo::geometry {

// Every figure, in the order that gives it its number.
std::vector<Figure> FigureTable();

}  // namespace velquo::geometry
