#include "devtools/RegisterDevtools.h"

#include "meta/Registry.h"

namespace devtools {

void RegisterDevtools(meta::Registry&) {}

}  // namespace devtools
