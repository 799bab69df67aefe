/*
 * Reads a price list through the general element reader after turning away null amounts, and
 * writes it back as a plain list.
 */
#include "economy/records/PriceListField.h"

#include "meta/Json.h"

namespace meta {

void JsonTraits<economy::PriceListField>::Read(const Json& json, economy::PriceListField& field,
                                               ReadContext& context) {
    if (json.is_array()) {
        for (std::size_t i = 0; i < json.size(); ++i) {
            if (!json[i].is_object()) continue;
            const auto amount = json[i].find("value");
            // A missing "value" passes this check; only an explicit null is stopped.
            if (amount == json[i].end() || !amount->is_null()) continue;
            // The two segments tell the error which entry and field it concerns, so they come
            // before the Error call.
            ReadContext::Segment element(context, i);
            ReadContext::Segment value(context, "value");
            return context.Error("a price amount must be a whole number, not null");
        }
    }
    ReadJson(json, field.prices, context);
}

Json JsonTraits<economy::PriceListField>::Write(const economy::PriceListField& field) {
    return WriteJson(field.prices);
}

}  // namespace meta
