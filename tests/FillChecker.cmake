# The fill checker and its figure corpus, for the native test suite: it finds
# the faces of a figure with GEOS (Debian's libgeos-dev, its C interface),
# which only the tests link. Included from tests/ and tests/fuzz/: paths start
# from this file's folder.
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

set(_support ${CMAKE_CURRENT_LIST_DIR}/support)
add_library(kanvo4_fill_checker STATIC
  ${_support}/ArcShape.cpp
  ${_support}/CheckerFigure.cpp
  ${_support}/CheckerGeometry.cpp
  ${_support}/CorpusShapes.cpp
  ${_support}/FaceRings.cpp
  ${_support}/FaceWalks.cpp
  ${_support}/FigureCorpus.cpp
  ${_support}/FigureCorpusEllipses.cpp
  ${_support}/FigureCorpusTouches.cpp
  ${_support}/FillChecker.cpp
  ${_support}/FilledArea.cpp
  ${_support}/FillRecords.cpp
  ${_support}/SampleGrid.cpp
  ${_support}/SnapEnds.cpp
  ${_support}/TouchingFamilies.cpp)
target_include_directories(kanvo4_fill_checker PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(kanvo4_fill_checker PUBLIC kanvo4_flags PRIVATE kanvo4_geos)
target_compile_options(kanvo4_fill_checker PRIVATE -O1)

# The soundness fuzzer's figures, decoded alike by the fuzzer and by the
# fixed soundness list of the tests; a library of its own, so that the
# fuzzer can instrument it without the checker.
add_library(kanvo4_soundness_figure STATIC ${_support}/SoundnessFigure.cpp)
target_link_libraries(kanvo4_soundness_figure PUBLIC kanvo4_fill_checker)
