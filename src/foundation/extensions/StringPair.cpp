/*
 * Equal pairs hash alike, and so do pairs with swapped texts.
 */
#include "foundation/extensions/StringPair.h"

#include "foundation/extensions/Hash.h"

namespace foundation {

int32_t StringPair::GetHashCode() const { return HashOf(First) ^ HashOf(Second); }

}  // namespace foundation
