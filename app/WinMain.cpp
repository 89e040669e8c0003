#include <windows.h>

#include <cstdlib>
#include <string>

#include "app/CommandLine.h"
#include "platform/win32/WideText.h"

// A GUI-subsystem entry point, so that no console window flashes up when
// the host starts the program. The arguments are those the C runtime's
// start-up code split from the wide command line, quotes removed.
int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
  return kanvo4::RunProgram(__argc > 1 && __wargv != nullptr ? kanvo4::ToUtf8(__wargv[1]) : "");
}
