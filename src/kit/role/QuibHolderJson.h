#pragma once
// Holders in JSON: a nested holder object becomes an owned holder (null keeps none), and a whole
// text maps onto a new holder or, when it is not valid JSON of that shape, onto nothing.
#include <memory>
#include <string_view>
#include <type_traits>

#include "kit/role/QuibHolderBase.h"
#include "meta/Json.h"

template <class T>
requires std::is_base_of_v<role::QuibHolderBase, T>
struct meta::JsonTraits<std::unique_ptr<T>> {
    static constexpr bool kReadsNull = true;
    static void Read(const meta::Json& json, std::unique_ptr<T>& holder,
                     meta::ReadContext& context) {
        if (json.is_null()) return holder.reset();
        auto read = std::make_unique<T>();
        meta::ReadJson(json, *read, context);
        holder = std::move(read);
    }
    static meta::Json Write(const std::unique_ptr<T>& holder) {
        return holder ? meta::WriteJson(*holder) : meta::Json(nullptr);
    }
};

namespace role {

// A new holder read from the text; null when the text is not JSON or a value has the wrong kind.
template <class T>
std::unique_ptr<T> MapHolder(std::string_view text) {
    meta::Json json;
    if (!meta::ParseJson(text, json) || !json.is_object()) return nullptr;
    auto holder = std::make_unique<T>();
    meta::ReadContext context;
    if (!meta::FromJson(json, *holder, context)) return nullptr;
    return holder;
}

}  // namespace role
