#pragma once
// The quick parser's tree of a text, for a reader that takes a large document apart and keeps
// only some of its values as Json: walking the tree allocates nothing, where a whole Json
// document allocates for every container and text and frees it all again. The tree is the
// parser's own and lives until the next parse on the same thread (ParseJson included).
#include <cstdint>
#include <string_view>

#include "meta/JsonFwd.h"

namespace meta {

class JsonTree {
public:
    // As ParseJson makes the value: a whole number that is not negative is Unsigned.
    enum class Kind { Null, Bool, Integer, Unsigned, Float, String, Array, Object };

    Kind Type() const;
    bool IsNumber() const;
    // The value of its kind; false or empty for another.
    bool Bool() const;
    std::string_view String() const;
    // A whole number that fits; false for anything else.
    bool Int64(std::int64_t& value) const;
    // A number as Json's get<float>() gives it.
    float Float() const;

    // The items of an array, or the members of an object, in order, for as long as `visit`
    // returns true; false when it stopped. Nothing for another kind.
    template <class F>
    bool Items(F&& visit) const {
        return VisitItems(&Call<F, JsonTree>, &visit);
    }
    template <class F>
    bool Members(F&& visit) const {
        return VisitMembers(&Call<F, std::string_view, JsonTree>, &visit);
    }

    // The value as ParseJson makes it, standing `depth` levels below the document's root; false
    // when it nests deeper than kMaxJsonDepth.
    [[nodiscard]] bool Build(Json& out, int depth) const;

private:
    friend bool ParseJsonTree(std::string_view text, JsonTree& root);

    template <class F, class... Args>
    static bool Call(void* visit, Args... args) {
        return (*static_cast<std::remove_reference_t<F>*>(visit))(args...);
    }
    bool VisitItems(bool (*call)(void*, JsonTree), void* visit) const;
    bool VisitMembers(bool (*call)(void*, std::string_view, JsonTree), void* visit) const;

    // The parser's element (a pointer and an index), kept opaque so that its header stays in
    // one file.
    alignas(8) unsigned char element_[16] = {};
};

// Parses `text` into this thread's tree; false for text that ParseJson would refuse and for
// some it accepts (numbers beyond 64 bits, nesting beyond the quick parser's), which only
// ParseJson reads.
[[nodiscard]] bool ParseJsonTree(std::string_view text, JsonTree& root);

}  // namespace meta
