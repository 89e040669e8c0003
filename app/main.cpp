#include <cstdio>
#include <string>

#include "app/CommandLine.h"

int main(int argc, char** argv) {
  const std::string firstArgument = argc > 1 ? argv[1] : "";
  switch (kanvo4::ActionFor(firstArgument)) {
    case kanvo4::StartAction::ShowUsage:
      std::fputs(kanvo4::UsageText().c_str(), stdout);
      return 0;
    case kanvo4::StartAction::ShowVersion:
      std::fputs(kanvo4::VersionText().c_str(), stdout);
      return 0;
    case kanvo4::StartAction::RunJob:
      break;
  }
  return kanvo4::RunProgram(firstArgument);
}
