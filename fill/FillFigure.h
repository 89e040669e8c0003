#pragma once

#include "geometry/Figure.h"
#include "peeling/FillEngine.h"

namespace kanvo4 {

// Fills a figure: the one place that decides which engine's records a
// figure gets. Gives the records after the colour record, or a refusal.
EngineFill FillFigure(Figure figure);

}  // namespace kanvo4
