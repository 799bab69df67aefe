#pragma once
// Descriptions attached to members of an enumeration: an ordered list of texts given when the
// description is attached, and one text that can be set later. Each enumeration has one table,
// filled at start-up (EnumDescs<E>::Attach) and read by value (EnumDescs<E>::Find).
#include <initializer_list>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace foundation {

class EnumDesc {
public:
    EnumDesc() = default;
    EnumDesc(std::initializer_list<std::string> descriptions) : descList_(descriptions) {}
    explicit EnumDesc(std::vector<std::string> descriptions) : descList_(std::move(descriptions)) {}

    const std::vector<std::string>& DescList() const { return descList_; }
    const std::string& Desc() const { return desc_; }
    void SetDesc(std::string desc) { desc_ = std::move(desc); }

private:
    std::vector<std::string> descList_;
    std::string desc_;
};

template <class E>
requires std::is_enum_v<E>
class EnumDescs {
public:
    // Attaches (or replaces) the description of a member.
    static EnumDesc& Attach(E value, EnumDesc desc) { return Table()[value] = std::move(desc); }
    // The description of a member; null when none is attached.
    static EnumDesc* Find(E value) {
        auto& table = Table();
        const auto it = table.find(value);
        return it == table.end() ? nullptr : &it->second;
    }
    // The text at `index` of a member's list; empty when there is none.
    static std::string Text(E value, std::size_t index) {
        const EnumDesc* desc = Find(value);
        return desc && index < desc->DescList().size() ? desc->DescList()[index] : std::string();
    }

private:
    static std::map<E, EnumDesc>& Table() {
        static std::map<E, EnumDesc> table;
        return table;
    }
};

}  // namespace foundation
