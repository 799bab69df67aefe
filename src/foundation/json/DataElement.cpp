/*
 * Parses JSON text into a node tree, converts nodes to plain values, and caches a node's text
 * until something in its tree changes. The conversions answer an empty pointer first, then look
 * for a primitive behind the node and pass its value to a general or an exact-type conversion.
 * Caching rests on the shared edit clock: MarkChanged gives a node the next stamp, ToString keeps
 * the clock value it wrote at, and ChangedAfter looks for a later stamp. An edit does not notify
 * the nodes that hold the edited one; the check walks down from the node being written instead.
 */
#include "foundation/json/DataElement.h"

#include <atomic>
#include <ostream>

#include "foundation/json/DataArray.h"
#include "foundation/json/DataConvert.h"
#include "foundation/json/DataErrors.h"
#include "foundation/json/DataObject.h"
#include "foundation/json/DataPrimitve.h"
#include "foundation/json/JsonTokenParser.h"
#include "foundation/json/JsonWriter.h"
#include "foundation/json/NullElement.h"

namespace foundation::json {

namespace {

// Stamps edits so that a cached text knows whether anything below it changed since it was
// written. Shared by all documents; only ever increases.
std::atomic<std::uint64_t> s_editClock{0};

const IJsonParser& Parser() {
    static const JsonTokenParser parser;
    return parser;
}

// The primitive behind a node, or nullptr for the Null node, objects and arrays.
const DataPrimitve* AsPrimitive(const DataElementPtr& node) {
    // Dereferences the node, so callers must rule out an empty pointer first. The kind has to be
    // settled here because the static_cast below checks nothing at run time.
    const foundation::json::DataType type = node->DataType();
    if (node->IsNull() || type == foundation::json::DataType::Object ||
        type == foundation::json::DataType::Array) {
        return nullptr;
    }
    return static_cast<const DataPrimitve*>(node.get());
}

// Call only after AsPrimitive gave nullptr: whatever is neither Null nor an object is reported as
// an array.
[[noreturn]] void ThrowNodeCast(const DataElementPtr& node, const char* target) {
    const char* kind = node->IsNull()                                           ? "the Null node"
                       : node->DataType() == foundation::json::DataType::Object ? "an object"
                                                                                : "an array";
    throw InvalidCastError(std::string("cannot convert ") + kind + " to " + target);
}

template <class T>
T ConvertNode(const DataElementPtr& node, const char* target) {
    if (!node) return T{};
    const DataPrimitve* primitive = AsPrimitive(node);
    if (primitive == nullptr) ThrowNodeCast(node, target);
    return ConvertValue<T>(primitive->Value());
}

// The date, time-span, GUID and URI conversions: the held value only when it is exactly T.
template <class T>
T ExactValue(const DataElementPtr& node, T whenEmpty, const char* target) {
    if (!node) return whenEmpty;
    const DataPrimitve* primitive = AsPrimitive(node);
    if (primitive == nullptr) ThrowNodeCast(node, target);
    // No text is read here: a string that looks like a date still raises InvalidCastError when a
    // DateTime is asked for.
    if (const T* held = std::get_if<T>(&primitive->Value())) return *held;
    throw InvalidCastError(std::string("cannot convert ") + TypeNameOf(primitive->Value()) +
                           " to " + target);
}

}  // namespace

DataElementPtr DataElement::Parse(std::string_view text) {
    DataElementPtr root = Parser().Parse(text);
    if (!root)
        throw JsonParseError("JSON parse error: the text holds no document (empty, blank or null)");
    // Keeping the input as the cached text is what lets an unedited root give it back unchanged.
    // Edits made from now on get a stamp above syncedAt_ and so outdate it.
    root->_json.assign(text);
    root->_isSynced = true;
    root->syncedAt_ = s_editClock.load(std::memory_order_relaxed);
    return root;
}

const DataElementPtr& DataElement::Null() { return NullElement::Instance(); }

DataElementPtr DataElement::ToDataPrimitive(DataValue value) {
    if (std::holds_alternative<std::monostate>(value)) return Null();
    return std::make_shared<DataPrimitve>(std::move(value));
}

const Uri& DataElement::ErrorUri() {
    static const Uri uri("http://0.0.0.0");
    return uri;
}

// The reserve fits text that needs no escapes; escapes make the string grow past it.
std::string DataElement::EscapeString(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    JsonWriter::AppendEscaped(escaped, text);
    return escaped;
}

bool DataElement::ToBool(const DataElementPtr& node) { return ConvertNode<bool>(node, "Boolean"); }
std::uint8_t DataElement::ToByte(const DataElementPtr& node) {
    return ConvertNode<std::uint8_t>(node, "Byte");
}
std::int8_t DataElement::ToSByte(const DataElementPtr& node) {
    return ConvertNode<std::int8_t>(node, "SByte");
}
std::int16_t DataElement::ToInt16(const DataElementPtr& node) {
    return ConvertNode<std::int16_t>(node, "Int16");
}
std::uint16_t DataElement::ToUInt16(const DataElementPtr& node) {
    return ConvertNode<std::uint16_t>(node, "UInt16");
}
// Does not use ConvertNode, which would throw for the Null node, objects and arrays.
std::int32_t DataElement::ToInt32(const DataElementPtr& node) {
    if (!node) return 0;
    const DataPrimitve* primitive = AsPrimitive(node);
    return primitive != nullptr ? primitive->ToInt() : 0;
}
std::uint32_t DataElement::ToUInt32(const DataElementPtr& node) {
    return ConvertNode<std::uint32_t>(node, "UInt32");
}
std::int64_t DataElement::ToInt64(const DataElementPtr& node) {
    return ConvertNode<std::int64_t>(node, "Int64");
}
std::uint64_t DataElement::ToUInt64(const DataElementPtr& node) {
    return ConvertNode<std::uint64_t>(node, "UInt64");
}
char32_t DataElement::ToChar(const DataElementPtr& node) {
    return ConvertNode<char32_t>(node, "Char");
}
float DataElement::ToFloat(const DataElementPtr& node) {
    return ConvertNode<float>(node, "Single");
}
double DataElement::ToDouble(const DataElementPtr& node) {
    return ConvertNode<double>(node, "Double");
}
Decimal DataElement::ToDecimal(const DataElementPtr& node) {
    return ConvertNode<Decimal>(node, "Decimal");
}
std::string DataElement::ToText(const DataElementPtr& node) {
    return node ? node->ToString() : std::string();
}
DateTime DataElement::ToDateTime(const DataElementPtr& node) {
    return ExactValue<DateTime>(node, DateTime(), "DateTime");
}
DateTimeOffset DataElement::ToDateTimeOffset(const DataElementPtr& node) {
    return ExactValue<DateTimeOffset>(node, DateTimeOffset(), "DateTimeOffset");
}
TimeSpan DataElement::ToTimeSpan(const DataElementPtr& node) {
    return ExactValue<TimeSpan>(node, TimeSpan::MinValue(), "TimeSpan");
}
Guid DataElement::ToGuid(const DataElementPtr& node) {
    return ExactValue<Guid>(node, Guid(), "Guid");
}
// A primitive without a value gives a default Uri, whereas an empty pointer gives ErrorUri().
// Without the early return, ExactValue would find no Uri in that primitive and throw.
Uri DataElement::ToUri(const DataElementPtr& node) {
    if (node) {
        const DataPrimitve* primitive = AsPrimitive(node);
        if (primitive != nullptr && std::holds_alternative<std::monostate>(primitive->Value()))
            return {};
    }
    return ExactValue<Uri>(node, ErrorUri(), "Uri");
}

// Compares addresses, so a primitive without a value or an empty member is not the Null node.
bool DataElement::IsNull() const { return this == NullElement::Instance().get(); }

std::string DataElement::ToString() const {
    // Edits in other documents advance the clock too, but do not outdate this text, since only
    // stamps inside this tree are compared.
    if (!_isSynced || ChangedAfter(syncedAt_, 0)) {
        // The clock is read before writing, so an edit stamped during the write counts as newer.
        // Save fills a local string, so if it throws, the cached text and its stamp stay as they
        // were.
        const std::uint64_t now = s_editClock.load(std::memory_order_relaxed);
        std::string text;
        Save(text);
        _json = std::move(text);
        _isSynced = true;
        syncedAt_ = now;
    }
    return _json;
}

DataElementPtr DataElement::Item(int /*index*/) const { return Null(); }

DataElementPtr DataElement::Item(std::string_view /*key*/) const { return Null(); }

void DataElement::Save(std::string& out) const {
    JsonWriter::Write(*this, out, JsonWriter::Mode::Text);
}

// The whole text is built in memory first, so a node that cannot be written throws before a byte
// reaches the stream.
void DataElement::Save(std::ostream& stream) const {
    std::string bytes;
    JsonWriter::Write(*this, bytes, JsonWriter::Mode::Bytes);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void DataElement::MarkChanged() {
    _isSynced = false;
    // fetch_add returns the old value, hence the + 1. With the clock at 7 the node gets stamp 8:
    // text cached at 7 is outdated (8 > 7), text written afterwards is cached at 8 and stays
    // valid.
    changedAt_ = s_editClock.fetch_add(1, std::memory_order_relaxed) + 1;
}

// An empty child has no stamp of its own; putting it in place is recorded on the node that holds
// it.
bool DataElement::ChildChangedAfter(const DataElementPtr& child, std::uint64_t stamp, int depth) {
    if (!child) return false;
    // Too deep to be a document that writes, most likely a node holding itself: write afresh and
    // let the writer report it.
    if (depth > MaxDepth) return true;
    // ChangedAfter is protected, so a derived class cannot call it through a DataElementPtr. This
    // static member of the base class makes the call for them.
    return child->ChangedAfter(stamp, depth);
}

// Kept out of the ToDataElement template because DataObject.h itself includes DataElement.h. A
// repeated name in the pairs raises ArgumentError from the DataObject constructor.
DataElementPtr DataElement::NewObject(std::vector<DataPair> pairs) {
    return std::make_shared<DataObject>(std::span<const DataPair>(pairs));
}

DataElementPtr DataElement::NewArray(std::vector<DataElementPtr> items) {
    return std::make_shared<DataArray>(std::move(items));
}

}  // namespace foundation::json
