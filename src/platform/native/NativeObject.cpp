/*
 * Finds methods and fields by name and converts a Value to the type a caller asks for. A missing
 * name gives nullopt, whereas a conversion from the wrong kind gives that type's default.
 */
#include "platform/native/NativeObject.h"

namespace native {

std::optional<Value> NativeObject::Invoke(std::string_view name, const Args& args) const {
    const auto found = methods_.find(name);
    if (found == methods_.end()) return std::nullopt;
    return found->second(args);
}

std::optional<Value> NativeObject::Field(std::string_view name) const {
    const auto found = fields_.find(name);
    if (found == fields_.end()) return std::nullopt;
    return found->second;
}

namespace {
// Converts between the number kinds: a double 2.9 read as int32_t gives 2. The range is not
// checked, and a bool or text gives zero.
template <class T>
T Number(const Value& value) {
    if (const auto* v = std::get_if<int32_t>(&value)) return static_cast<T>(*v);
    if (const auto* v = std::get_if<int64_t>(&value)) return static_cast<T>(*v);
    if (const auto* v = std::get_if<double>(&value)) return static_cast<T>(*v);
    return T{};
}
}  // namespace

template <>
bool ValueAs<bool>(const Value& value) {
    // Only a real bool counts; the number 1 reads as false.
    const auto* v = std::get_if<bool>(&value);
    return v && *v;
}
template <>
int32_t ValueAs<int32_t>(const Value& value) {
    return Number<int32_t>(value);
}
template <>
int64_t ValueAs<int64_t>(const Value& value) {
    return Number<int64_t>(value);
}
template <>
double ValueAs<double>(const Value& value) {
    return Number<double>(value);
}
template <>
std::string ValueAs<std::string>(const Value& value) {
    const auto* v = std::get_if<std::string>(&value);
    return v ? *v : std::string();
}
template <>
ObjectPtr ValueAs<ObjectPtr>(const Value& value) {
    const auto* v = std::get_if<ObjectPtr>(&value);
    return v ? *v : nullptr;
}

}  // namespace native
