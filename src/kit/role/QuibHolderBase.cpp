/*
 * Builds the debug dump of the holder tree. Print wraps the virtual PrintContent in brackets with
 * the class name, and the sub-holder printers call Print on each child one tab deeper, so the dump
 * recurses down the tree.
 */
#include "kit/role/QuibHolderBase.h"

#include <typeinfo>

#include "meta/RuntimeTypeName.h"

namespace role {

std::string QuibHolderBase::Print(const std::string& indentations) const {
    return indentations + "[" + ClassName() + ": " + PrintContent(indentations) + "]\n";
}

// For id a and order 2 this gives "id=a order=2 "; overrides append their own blocks after it.
std::string QuibHolderBase::PrintContent(const std::string&) const {
    return "id=" + id + " order=" + std::to_string(order) + " ";
}

std::string QuibHolderBase::ClassName() const { return meta::RuntimeShortName(typeid(*this)); }

// Opens a brace that the calling printer must close at the same indentation.
std::string QuibHolderBase::Header(const std::string& indentations, const std::string& name,
                                   const std::string& kind, std::size_t count) {
    return indentations + "[" + name + "<" + kind + ">], count=[" + std::to_string(count) +
           "]: {\n";
}

std::string QuibHolderBase::PrintSubValues(const std::string& name,
                                           const std::vector<std::string>& values,
                                           const std::string& indentations) {
    // An empty list prints nothing at all, not even its header.
    if (values.empty()) return {};
    std::string text = Header(indentations, name, "List(String)", values.size());
    for (const std::string& value : values) text += indentations + "\t" + value + "\n";
    return text + indentations + "}\n";
}

std::string QuibHolderBase::PrintSubValues(
    const std::string& name, const foundation::Dictionary<std::string, std::string>& values,
    const std::string& indentations) {
    if (values.Empty()) return {};
    std::string text = Header(indentations, name, "Dictionary(string, String)", values.Count());
    for (const auto& [key, value] : values) text += indentations + "\t" + key + ": " + value + "\n";
    return text + indentations + "}\n";
}

}  // namespace role
