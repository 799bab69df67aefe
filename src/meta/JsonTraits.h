#pragma once
// How one C++ type maps to JSON. JsonTraits<T> is the customization point: a specialisation has
//   static void Read(const Json&, T&, ReadContext&);  // reports problems to the context
//   static Json Write(const T&);
// and may set `static constexpr bool kReadsNull = true` to see JSON null itself; otherwise null
// keeps the current value, like an absent key. A header may declare a specialisation over this
// one and define it in a source file; the mappings of the standard types, and the functions that
// read and write through any mapping, are in meta/Json.h.
#include "meta/JsonFwd.h"

namespace meta {

class ReadContext;

template <class T>
struct JsonTraits;  // left undefined: a type without a mapping does not compile

// Read and write through the mapping; defined in meta/Json.h. A specialisation whose members are
// templates over the JSON type (`template <class J> static void Read(const J&, ...)`) can call
// them in a header, as its body is then checked only where the full library is included.
template <class T>
void ReadJson(const Json& json, T& value, ReadContext& context);
template <class T>
Json WriteJson(const T& value);

}  // namespace meta
