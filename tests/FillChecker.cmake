# The fill checker and its figure corpus, for the native test suite: it judges
# fills by an arrangement of its own (CGAL, exact, header-only, no GMP).
add_library(kanvo4_fill_checker STATIC
  support/ArcShape.cpp
  support/CheckerFigure.cpp
  support/CheckerGeometry.cpp
  support/CorpusShapes.cpp
  support/FigureCorpus.cpp
  support/FillChecker.cpp
  support/FilledArea.cpp
  support/FillRecords.cpp
  support/OuterBoundary.cpp
  support/SampleGrid.cpp
  support/SnapEnds.cpp)
target_include_directories(kanvo4_fill_checker PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
# CGAL's arrangement iterators downcast its face records to the face type by
# design; the sanitizers' vptr check would stop there, in CGAL's code. Its exact
# predicates switch the rounding mode, which the compiler must not fold across.
set_source_files_properties(support/OuterBoundary.cpp PROPERTIES COMPILE_OPTIONS
                            "-fno-sanitize=vptr;-frounding-math")
target_link_libraries(kanvo4_fill_checker PUBLIC kanvo4_flags PRIVATE kanvo4_cgal)
target_compile_options(kanvo4_fill_checker PRIVATE -O1)
