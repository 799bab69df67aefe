#pragma once
// The table of the 249 countries of ISO 3166-1, built on first use and kept for the whole run.
#include <string_view>

#include "foundation/geo/ISO3166Country.h"

namespace foundation::ISO3166 {

// The country of that alpha-2 code, compared exactly ("us" finds nothing); null when none has it.
// The same code always gives the same object.
const ISO3166Country* FromAlpha2(std::string_view alpha2);
const ISO3166Country* FromAlpha2(const char* alpha2);

}  // namespace foundation::ISO3166
