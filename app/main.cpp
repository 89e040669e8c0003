#include <string>

#include "app/CommandLine.h"

int main(int argc, char** argv) { return kanvo4::RunProgram(argc > 1 ? argv[1] : ""); }
