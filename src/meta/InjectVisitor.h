#pragma once
// The injection visitor a class lists its injection points to, once:
//   template <class I> void Inject(I& in) { in(logger); in(signal, "name"); in.Optional(ads); }
// (a derived class calls its base's Inject first). The container derives from it and answers
// Resolve; InjectTraits<F> says how a field of type F is keyed and filled (a specialisation for
// another field type must be visible wherever a class with such a field is registered).
#include <memory>
#include <string_view>
#include <typeindex>

namespace meta {

// One injection point as the container sees it.
struct InjectRequest {
    std::type_index key;
    std::string_view name;  // empty: the unnamed binding
    bool required;
    bool keepsOwner;  // the field keeps what it gets alive by itself
    bool watches;     // the field may hold a world object: it reads empty once the object is gone
};

// What the container found for one point: the object as a pointer to the key type, the
// ownership to share when the field shares ownership (empty for objects it does not own), and
// whether the world owns it.
struct Resolved {
    void* object = nullptr;
    std::shared_ptr<void> owner;
    bool worldOwned = false;
};

// Default: a field holds a copy of a value of its own type (payload values of a signal, small
// records bound as values).
template <class F>
struct InjectTraits {
    using Key = F;
    static constexpr bool kKeepsOwner = true;
    static constexpr bool kWatches = false;
    static void Assign(F& field, const Resolved& found) {
        field = *static_cast<const F*>(found.object);
    }
};

// A plain pointer refers to an object the context keeps alive; a world object is refused.
template <class T>
struct InjectTraits<T*> {
    using Key = T;
    static constexpr bool kKeepsOwner = false;
    static constexpr bool kWatches = false;
    static void Assign(T*& field, const Resolved& found) { field = static_cast<T*>(found.object); }
};

// A shared pointer also shares ownership of what the context made (needed for per-request
// instances, which nobody else owns).
template <class T>
struct InjectTraits<std::shared_ptr<T>> {
    using Key = T;
    static constexpr bool kKeepsOwner = true;
    static constexpr bool kWatches = false;
    static void Assign(std::shared_ptr<T>& field, const Resolved& found) {
        field = std::shared_ptr<T>(found.owner, static_cast<T*>(found.object));
    }
};

class InjectVisitor {
public:
    virtual ~InjectVisitor() = default;

    // A required point; an unbound key is the container's injection error.
    template <class F>
    void operator()(F& field, std::string_view name = {}) {
        Point(field, name, true);
    }

    // An optional point: left as it is when nothing is bound.
    template <class F>
    void Optional(F& field, std::string_view name = {}) {
        Point(field, name, false);
    }

protected:
    // The object bound to the request's key and name, or an empty result.
    virtual Resolved Resolve(const InjectRequest& request) = 0;

private:
    template <class F>
    void Point(F& field, std::string_view name, bool required) {
        using Traits = InjectTraits<F>;
        const Resolved found = Resolve(InjectRequest{typeid(typename Traits::Key), name, required,
                                                     Traits::kKeepsOwner, Traits::kWatches});
        if (found.object) Traits::Assign(field, found);
    }
};

}  // namespace meta
