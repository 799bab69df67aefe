#pragma once
// Holders in JSON: a nested holder object becomes an owned holder (null keeps none), and a whole
// text maps onto a new holder or, when it is not valid JSON of that shape, onto nothing. J is
// meta::Json (see kit/base/QuibDictionaryJson.h).
#include <memory>
#include <string_view>
#include <type_traits>

#include "kit/role/QuibHolderBase.h"
#include "meta/JsonMapping.h"
#include "meta/ReadContext.h"

template <class T>
requires std::is_base_of_v<role::QuibHolderBase, T>
struct meta::JsonTraits<std::unique_ptr<T>> {
    static constexpr bool kReadsNull = true;
    template <class J>
    static void Read(const J& json, std::unique_ptr<T>& holder, meta::ReadContext& context) {
        if (json.is_null()) return holder.reset();
        auto read = std::make_unique<T>();
        meta::ReadJson(json, *read, context);
        holder = std::move(read);
    }
    template <class J = meta::Json>
    static J Write(const std::unique_ptr<T>& holder) {
        return holder ? meta::WriteJson(*holder) : J(nullptr);
    }
};

namespace role {

// A new holder read from the text; null when the text is not a JSON object or a value has the
// wrong kind.
template <class T>
std::unique_ptr<T> MapHolder(std::string_view text) {
    auto holder = std::make_unique<T>();
    if (!meta::ReadJsonObjectText(text, meta::JsonMappingOf<T>::Get(), holder.get()))
        return nullptr;
    return holder;
}

}  // namespace role
