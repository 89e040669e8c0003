#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/CommandLine.h"

namespace {

// A fill is one short run that builds large arrays and drops them again:
// freed memory is kept for the next array rather than handed back to the
// system and faulted in page by page once more.
void KeepFreedMemory() {
#if defined(__GLIBC__)
  constexpr int LARGE = 1 << 30;
  mallopt(M_MMAP_THRESHOLD, LARGE);
  mallopt(M_TRIM_THRESHOLD, LARGE);
  mallopt(M_TOP_PAD, 16 << 20);
#endif
}

}  // namespace

int main(int argc, char** argv) {
  KeepFreedMemory();
  return kanvo4::RunProgram(argc > 1 ? argv[1] : "");
}
