#pragma once
// The framework's dictionary as a JSON object, entries in the dictionary's order; keys are
// texts, integers or enumerations (as their numbers), like the standard maps. J is meta::Json: the
// members are templates over it, so that their bodies need the JSON library only where a record
// is mapped, in files that include meta/Json.h.
#include <utility>

#include "foundation/Dictionary.h"
#include "meta/JsonKeys.h"
#include "meta/JsonTraits.h"
#include "meta/ReadContext.h"

template <meta::detail::MapKey K, class V, class H, class E>
struct meta::JsonTraits<foundation::Dictionary<K, V, H, E>> {
    using Map = foundation::Dictionary<K, V, H, E>;
    template <class J>
    static void Read(const J& json, Map& value, meta::ReadContext& context) {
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
    template <class J = meta::Json>
    static J Write(const Map& value) {
        J out = J::object();
        for (const auto& [key, item] : value)
            out[meta::detail::KeyToJson(key)] = meta::WriteJson(item);
        return out;
    }
};
