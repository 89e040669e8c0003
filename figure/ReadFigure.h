#pragma once

#include <optional>

#include "geometry/Figure.h"
#include "io/RunEnvironment.h"

namespace kanvo4 {

// Reads "temp.txt" of the run's workspace into a figure: straight lines as
// input-form edges, circles and arcs cut into pieces by the run argument's
// "/W" factor. A missing or unreadable file, or one of more than
// MAX_FIGURE_EDGES edges, gives its message and no figure.
std::optional<Figure> ReadFigure(const RunEnvironment& environment);

}  // namespace kanvo4
