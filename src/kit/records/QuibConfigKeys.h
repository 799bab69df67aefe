#pragma once
// The keys a configuration record reads, to tell a document that parses but cannot serve the game
// (null, {}, a key left out, a list left empty) from one that can. Only the record's own keys are
// checked, not those of the entries under them.
#include <string>
#include <string_view>
#include <vector>

namespace kit {

namespace detail {
template <class F>
constexpr bool kIsConfigList = false;
template <class E, class A>
constexpr bool kIsConfigList<std::vector<E, A>> = true;
}  // namespace detail

class QuibConfigKeys {
public:
    // The keys of a record type that lists its fields.
    template <class T>
    static QuibConfigKeys Of() {
        QuibConfigKeys keys;
        Lister lister{keys.keys_};
        T record{};
        record.Fields(lister);
        return keys;
    }

    // The first key that the JSON text's object lacks or holds as null, or, for a list field, as
    // anything but a list with entries; empty when it has them all. Text that is no object lacks
    // them all.
    [[nodiscard]] std::string FirstMissing(std::string_view text) const;

    // The first list field of the record that holds no entry; empty when none.
    template <class T>
    static std::string FirstEmptyList(T& record) {
        std::string empty;
        EmptyListFinder finder{empty};
        record.Fields(finder);
        return empty;
    }

private:
    struct Key {
        std::string_view name;
        bool list = false;
    };
    struct Lister {
        std::vector<Key>& keys;
        template <class F>
        void operator()(std::string_view name, const F&) {
            keys.push_back({name, detail::kIsConfigList<F>});
        }
    };
    struct EmptyListFinder {
        std::string& found;
        template <class F>
        void operator()(std::string_view name, const F& field) {
            if constexpr (detail::kIsConfigList<F>) {
                if (found.empty() && field.empty()) found = name;
            }
        }
    };

    std::vector<Key> keys_;
};

}  // namespace kit
