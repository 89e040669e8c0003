# The fill checker and its figure corpus, for the native test suite: it finds
# the faces of a figure with GEOS (Debian's libgeos-dev, its C interface),
# which only the tests link.
find_package(PkgConfig QUIET)
if(PKG_CONFIG_FOUND)
  pkg_check_modules(PC_GEOS QUIET geos)
endif()
find_path(KANVO4_GEOS_INCLUDE_DIR geos_c.h HINTS ${PC_GEOS_INCLUDE_DIRS})
find_library(KANVO4_GEOS_C_LIBRARY geos_c HINTS ${PC_GEOS_LIBRARY_DIRS})
if(NOT KANVO4_GEOS_INCLUDE_DIR OR NOT KANVO4_GEOS_C_LIBRARY)
  message(FATAL_ERROR "The fill checker needs GEOS: install libgeos-dev, "
                      "or configure with -DKANVO4_FILL_CHECKER=OFF")
endif()
add_library(kanvo4_geos INTERFACE)
target_include_directories(kanvo4_geos SYSTEM INTERFACE ${KANVO4_GEOS_INCLUDE_DIR})
target_link_libraries(kanvo4_geos INTERFACE ${KANVO4_GEOS_C_LIBRARY})

add_library(kanvo4_fill_checker STATIC
  support/ArcShape.cpp
  support/CheckerFigure.cpp
  support/CheckerGeometry.cpp
  support/CorpusShapes.cpp
  support/FaceRings.cpp
  support/FigureCorpus.cpp
  support/FillChecker.cpp
  support/FilledArea.cpp
  support/FillRecords.cpp
  support/SampleGrid.cpp
  support/SnapEnds.cpp)
target_include_directories(kanvo4_fill_checker PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(kanvo4_fill_checker PUBLIC kanvo4_flags PRIVATE kanvo4_geos)
target_compile_options(kanvo4_fill_checker PRIVATE -O1)
