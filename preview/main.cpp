/*
 * Hands the arguments after the program name to RunPreview and exits with its result.
 */
#include <iostream>
#include <string>
#include <vector>

#include "preview/PreviewCommand.h"

int main(int argc, char** argv) {
  // With argc 0 there is no name to skip.
  const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  return kanvo4::preview::RunPreview(arguments, std::cout, std::cerr);
}
