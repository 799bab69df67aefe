/*
 * Creates the one Null node on first use and keeps it.
 */
#include "foundation/json/NullElement.h"

namespace foundation::json {

const DataElementPtr& NullElement::Instance() {
    static const DataElementPtr instance(new NullElement);
    return instance;
}

}  // namespace foundation::json
