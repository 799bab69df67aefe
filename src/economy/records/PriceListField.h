#pragma once
// How a catalogue row's price lists ("costs", "alternativeCosts") read: as game elements whose
// amounts are whole numbers. A null amount would otherwise keep the default 0 (as null does for
// any field) and sell the item for nothing; it fails the row's read as a text or a fraction does.
// Used only inside a record's Fields: PriceListField prices{costs}; v("costs", prices);
#include <vector>

#include "economy/elements/GameElementData.h"
#include "meta/JsonTraits.h"

namespace economy {

struct PriceListField {
    std::vector<GameElementData>& prices;
};

}  // namespace economy

namespace meta {

template <>
struct JsonTraits<economy::PriceListField> {
    static void Read(const Json& json, economy::PriceListField& field, ReadContext& context);
    static Json Write(const economy::PriceListField& field);
};

}  // namespace meta
