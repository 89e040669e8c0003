#include "fill/FillFigure.h"

#include <utility>

namespace kanvo4 {

EngineFill FillFigure(Figure figure) { return FillEngine().Run(std::move(figure)); }

}  // namespace kanvo4
