#pragma once
// The framework's dictionary as a JSON object, entries in the dictionary's order; keys are
// texts, integers or enumerations (as their numbers), like the standard maps.
#include <utility>

#include "foundation/Dictionary.h"
#include "meta/Json.h"

template <meta::detail::MapKey K, class V, class H, class E>
struct meta::JsonTraits<foundation::Dictionary<K, V, H, E>> {
    using Map = foundation::Dictionary<K, V, H, E>;
    static void Read(const meta::Json& json, Map& value, meta::ReadContext& context) {
        if (!json.is_object()) return context.Error("expected an object");
        value.Clear();
        for (auto it = json.begin(); it != json.end(); ++it) {
            meta::ReadContext::Segment segment(context, it.key());
            K key{};
            if (const char* error = meta::detail::KeyFromJson(it.key(), key)) {
                context.Error(error);
                continue;
            }
            V item{};
            meta::ReadJson(it.value(), item, context);
            value.Set(std::move(key), std::move(item));
        }
    }
    static meta::Json Write(const Map& value) {
        meta::Json out = meta::Json::object();
        for (const auto& [key, item] : value)
            out[meta::detail::KeyToJson(key)] = meta::WriteJson(item);
        return out;
    }
};
