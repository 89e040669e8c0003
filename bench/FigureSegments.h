#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "geometry/Edge.h"

namespace kanvo4::bench {

// Reads a figure file as the fill job does: straight lines, and circles and
// arcs cut into chords by the run argument's "/W" factor. Unlike the job it
// has no edge limit, so a figure can be measured before the program takes
// it. Gives the edges in file order, or nothing when the file cannot be read.
std::optional<std::vector<Edge>> ReadFigureSegments(const std::filesystem::path& path,
                                                    std::string_view runArgument);

}  // namespace kanvo4::bench
