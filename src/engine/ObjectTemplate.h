#pragma once
// An object template: a file "<path>.tmpl.json" holding one object (with components and children,
// possibly nested templates) that can be instantiated any number of times. Loading reads the file,
// nests the templates it names and builds it once, without hooks, to find unknown types and
// fields and unresolved references; a template with such errors does not load.
#include <memory>

#include "engine/AssetKinds.h"
#include "engine/ObjectDescription.h"

namespace eng {

class ObjectTemplate : public Asset {
public:
    const ObjectDescription& Description() const { return description_; }

    // The loader of the ".tmpl.json" kind.
    static std::shared_ptr<Asset> Load(const AssetSource& source);

private:
    ObjectDescription description_;
};

}  // namespace eng
