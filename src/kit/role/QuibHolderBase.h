#pragma once
// A node of the character configuration tree. Holders are read from JSON text (keys by field
// name, absent keys keep the defaults), then linked once from the root: every holder learns its
// parent and builds its lookup maps. A holder owns the sub-holders read from its text; parents,
// lookup maps and resolved links point into the tree and own nothing.
#include <memory>
#include <string>
#include <vector>

#include "foundation/Dictionary.h"
#include "meta/TypeName.h"

namespace role {

class QuibHolderBase {
public:
    std::string id;
    int order = -1;

    QuibHolderBase() = default;
    QuibHolderBase(const QuibHolderBase&) = delete;
    QuibHolderBase& operator=(const QuibHolderBase&) = delete;
    virtual ~QuibHolderBase() = default;

    template <class V>
    void Fields(V& v) {
        v("id", id);
        v("order", order);
    }

    // Stores the parent; overrides then link their own sub-holders and build their maps.
    virtual void LinkParent(QuibHolderBase* parentHolder) { parentHolder_ = parentHolder; }
    QuibHolderBase* ParentHolder() const { return parentHolder_; }

    // The debug dump of this holder and everything below it.
    std::string Print(const std::string& indentations) const;
    virtual std::string PrintContent(const std::string& indentations) const;
    // The dynamic class's short name, as log lines name holders.
    std::string ClassName() const;

protected:
    template <class T>
    void LinkSubHolders(const std::vector<std::unique_ptr<T>>& holders) {
        for (const auto& holder : holders)
            if (holder) holder->LinkParent(this);
    }

    template <class T>
    static std::string PrintSubHolders(const std::string& name,
                                       const std::vector<std::unique_ptr<T>>& holders,
                                       const std::string& indentations) {
        if (holders.empty()) return {};
        std::string text =
            Header(indentations, name, "List(" + ElementName<T>() + ")", holders.size());
        for (const auto& holder : holders)
            if (holder) text += holder->Print(indentations + "\t");
        return text + indentations + "}\n";
    }
    template <class T>
    static std::string PrintSubHolders(const std::string& name,
                                       const foundation::Dictionary<std::string, T*>& holders,
                                       const std::string& indentations) {
        if (holders.Empty()) return {};
        const std::string deeper = indentations + "\t";
        std::string text = Header(indentations, name,
                                  "Dictionary(string, " + ElementName<T>() + ")", holders.Count());
        for (const auto& [key, holder] : holders)
            text += deeper + key + ":\n" + (holder ? holder->Print(deeper) : std::string()) + "\n";
        return text + indentations + "}\n";
    }
    static std::string PrintSubValues(const std::string& name,
                                      const std::vector<std::string>& values,
                                      const std::string& indentations);
    static std::string PrintSubValues(
        const std::string& name, const foundation::Dictionary<std::string, std::string>& values,
        const std::string& indentations);

private:
    template <class T>
    static std::string ElementName() {
        return std::string(meta::ShortTypeName(meta::FullTypeName<T>()));
    }
    static std::string Header(const std::string& indentations, const std::string& name,
                              const std::string& kind, std::size_t count);

    QuibHolderBase* parentHolder_ = nullptr;
};

}  // namespace role
