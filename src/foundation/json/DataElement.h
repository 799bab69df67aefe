// DataElement: a node of the in-memory JSON document that configuration documents, bindings and
// records are read through. A document is a tree of shared nodes: objects (DataObject), arrays
// (DataArray), primitives holding one plain value (DataPrimitve) and the one shared Null node.
//
// Lookups never fail: a missing key, or any key or index on a node that has none, yields the
// shared Null node, and a lookup on that node yields it again, so chains of lookups are safe and
// callers test IsNull() or ContainsKey() before converting. A JSON null stored as an object member
// is kept as an empty member: ContainsKey reports it and its lookup yields an empty pointer.
//
// The text form of an object or array is cached; a freshly parsed root gives back its input text
// exactly. Any edit of the node or of a node below it makes the next ToString write it afresh.
#pragma once

#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/json/DataValue.h"

namespace foundation::json {

class DataElement;
using DataElementPtr = std::shared_ptr<DataElement>;
// An object member: its name and its node (which may be empty).
using DataPair = std::pair<std::string, DataElementPtr>;

namespace detail {

template <class T, class Variant>
struct IsAlternativeOf;
template <class T, class... Ts>
struct IsAlternativeOf<T, std::variant<Ts...>>
    : std::bool_constant<(std::is_same_v<T, Ts> || ...)> {};

template <class T>
concept HeldType = IsAlternativeOf<T, DataValue>::value && !std::is_same_v<T, std::monostate>;
template <class T>
concept TextLike = std::is_convertible_v<const T&, std::string_view>;
template <class T>
concept OptionalLike = requires(const T& value) {
    { value.has_value() } -> std::convertible_to<bool>;
    *value;
};
template <class T>
concept Range = requires(const T& range) {
    std::begin(range);
    std::end(range);
};
template <class T>
concept PairRange = Range<T> && requires(const T& range) {
    { std::begin(range)->first } -> std::convertible_to<std::string_view>;
    std::begin(range)->second;
};

}  // namespace detail

class DataElement {
public:
    // Deepest nesting of objects and arrays that is parsed or written; deeper text is refused.
    static constexpr int MaxDepth = 1000;

    DataElement(const DataElement&) = delete;
    DataElement& operator=(const DataElement&) = delete;
    virtual ~DataElement() = default;

    // Parses JSON text (UTF-8, an optional byte-order mark, no comments). Throws JsonParseError for
    // malformed text, for text that holds no document (empty, blank or the single value null), for
    // trailing text, invalid UTF-8, nesting deeper than MaxDepth and numbers out of range. Whole
    // numbers are held as int64_t, as uint64_t above that range and as Decimal above that;
    // numbers with ".", "e" or "E" as double. Of repeated member names the last wins; null array
    // elements are dropped and null members kept as empty members.
    [[nodiscard]] static DataElementPtr Parse(std::string_view text);
    // The shared Null node.
    static const DataElementPtr& Null();
    // A new primitive holding the value; an empty value gives the shared Null node.
    static DataElementPtr ToDataPrimitive(DataValue value);
    // A document made from a plain value tree: a range of (text, value) pairs becomes an object,
    // any other range an array, text and held types a primitive; an empty optional or a null
    // pointer stays an empty pointer.
    template <class T>
    static DataElementPtr ToDataElement(const T& value);
    // The address given for a URI conversion of an empty pointer.
    static const Uri& ErrorUri();
    // Text escaped for a JSON string: quotes, backslashes and control characters escaped, invalid
    // UTF-8 replaced by U+FFFD, so the result is always valid inside "".
    static std::string EscapeString(std::string_view text);

    // Conversions of a node (which may be an empty pointer) to plain values. An empty pointer
    // gives zero, false, the empty text, the type's minimum or ErrorUri(). A primitive gives its
    // value through the general conversion (see DataConvert.h). The Null node, objects and arrays
    // throw InvalidCastError, except for ToInt32, which gives 0, and ToText, which gives their text
    // form (empty for the Null node). The date, time-span, GUID and URI conversions take only a
    // value of exactly that type.
    static bool ToBool(const DataElementPtr& node);
    static std::uint8_t ToByte(const DataElementPtr& node);
    static std::int8_t ToSByte(const DataElementPtr& node);
    static std::int16_t ToInt16(const DataElementPtr& node);
    static std::uint16_t ToUInt16(const DataElementPtr& node);
    static std::int32_t ToInt32(const DataElementPtr& node);
    static std::uint32_t ToUInt32(const DataElementPtr& node);
    static std::int64_t ToInt64(const DataElementPtr& node);
    static std::uint64_t ToUInt64(const DataElementPtr& node);
    static char32_t ToChar(const DataElementPtr& node);
    static float ToFloat(const DataElementPtr& node);
    static double ToDouble(const DataElementPtr& node);
    static Decimal ToDecimal(const DataElementPtr& node);
    static std::string ToText(const DataElementPtr& node);
    static DateTime ToDateTime(const DataElementPtr& node);
    static DateTimeOffset ToDateTimeOffset(const DataElementPtr& node);
    static TimeSpan ToTimeSpan(const DataElementPtr& node);
    static Guid ToGuid(const DataElementPtr& node);
    static Uri ToUri(const DataElementPtr& node);

    // True only for the shared Null node.
    bool IsNull() const;

    // Objects and arrays: their JSON text; primitives: their value as plain text; Null: empty.
    virtual std::string ToString() const;
    virtual int Count() const { return 0; }
    virtual foundation::json::DataType DataType() const = 0;
    // An object's members in order; nothing for other kinds.
    virtual std::span<const DataPair> GetDataPairs() const { return {}; }
    // The item at the index of an array (OutOfRangeError outside it); the Null node elsewhere.
    virtual DataElementPtr Item(int index) const;
    virtual void SetItem(int /*index*/, DataElementPtr /*node*/) {}
    // An object's member; the Null node when missing or on other kinds.
    virtual DataElementPtr Item(std::string_view key) const;
    virtual void SetItem(std::string_view /*key*/, DataElementPtr /*node*/) {}
    virtual bool ContainsKey(std::string_view /*key*/) const { return false; }
    // Objects: adds the members of another object that this one lacks; nothing elsewhere.
    virtual void Merge(const DataElementPtr& /*other*/) {}

    // Appends the node's JSON text: members separated by ", ", names followed by ": ".
    // Throws InvalidCastError for the Null node inside it, InvalidOperationError for a value-less
    // primitive or nesting deeper than MaxDepth, NotImplementedError for a character, date, GUID,
    // time span or URI primitive.
    void Save(std::string& out) const;
    // Writes the node's JSON text as UTF-8 bytes; unlike the text form, characters, dates, GUIDs,
    // time spans and URIs are written as strings of their text.
    void Save(std::ostream& stream) const;

protected:
    DataElement() = default;

    // Records an edit of this node, so that its text and that of every node holding it is written
    // afresh.
    void MarkChanged();
    // True when this node, or a node below it, was edited after the given stamp.
    virtual bool ChangedAfter(std::uint64_t /*stamp*/, int /*depth*/) const { return false; }
    static bool ChildChangedAfter(const DataElementPtr& child, std::uint64_t stamp, int depth);
    bool ChangedAfterSelf(std::uint64_t stamp) const { return changedAt_ > stamp; }

private:
    static DataElementPtr NewObject(std::vector<DataPair> pairs);
    static DataElementPtr NewArray(std::vector<DataElementPtr> items);

    mutable std::string _json;
    mutable bool _isSynced = false;
    mutable std::uint64_t syncedAt_ = 0;
    std::uint64_t changedAt_ = 0;
};

template <class T>
DataElementPtr DataElement::ToDataElement(const T& value) {
    if constexpr (std::is_same_v<T, std::nullptr_t>) {
        return nullptr;
    } else if constexpr (std::is_pointer_v<T> && detail::TextLike<T>) {
        return value ? ToDataPrimitive(std::string(value)) : nullptr;
    } else if constexpr (detail::TextLike<T>) {
        return ToDataPrimitive(std::string(std::string_view(value)));
    } else if constexpr (detail::HeldType<T>) {
        return ToDataPrimitive(value);
    } else if constexpr (detail::OptionalLike<T>) {
        return value.has_value() ? ToDataElement(*value) : nullptr;
    } else if constexpr (detail::PairRange<T>) {
        std::vector<DataPair> pairs;
        for (const auto& pair : value) {
            pairs.emplace_back(std::string(std::string_view(pair.first)),
                               ToDataElement(pair.second));
        }
        return NewObject(std::move(pairs));
    } else if constexpr (detail::Range<T>) {
        std::vector<DataElementPtr> items;
        for (const auto& item : value) items.push_back(ToDataElement(item));
        return NewArray(std::move(items));
    } else {
        static_assert(!sizeof(T), "this type has no document form");
    }
}

}  // namespace foundation::json
