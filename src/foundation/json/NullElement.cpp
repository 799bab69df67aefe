#include "foundation/json/NullElement.h"

namespace data {

const DataElementPtr& NullElement::Instance() {
    static const DataElementPtr instance(new NullElement);
    return instance;
}

}  // namespace data
