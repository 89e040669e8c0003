#include "engine/Do1.h"

namespace kanvo4 {

// Every loop stays plain until nesting is worked out.
void Do1::ClassifyNesting() {}

}  // namespace kanvo4
