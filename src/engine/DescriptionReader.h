#pragma once
// Reads scene files and object templates into an ObjectDescription. The format, shared by both:
//   object:    {"id", "name", "tag", "layer", "active", "transform", "components", "children"}
//   transform: {"position": [x,y,z], "rotation": [x,y,z] (degrees) or {x,y,z,w}, "scale": [x,y,z]}
//   component: {"type": "<registered name>", "fields": {...}, "enabled": bool}
//   nested:    {"template": "path", "id", "name", "tag", "layer", "active", "transform",
//               "overrides": {"<path below the template's root, \"\" for the root>":
//                             {"name", "tag", "layer", "active", "transform",
//                              "components": {"<type>": {fields}}}},
//               "components": [added], "children": [added]}
//   scene:     {"objects": [object, ...]}; template: one object.
// Problems are collected as "<file>: <object path>: <what>". Objects nest at most kMaxObjectDepth
// levels, nested templates included; deeper ones are an error, so that the code that builds and
// walks the hierarchy stays within the stack.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ObjectDescription.h"

namespace eng {

class DescriptionReader {
public:
    static constexpr int kMaxObjectDepth = 256;

    DescriptionReader(ObjectDescription& out, std::string file, std::weak_ptr<AssetLookup> bundle);

    // A template: one object; `rootName` names the root when the file gives no "name".
    bool ReadTemplate(std::shared_ptr<const meta::Json> document, const std::string& rootName);
    bool ReadScene(std::shared_ptr<const meta::Json> document);
    const std::vector<std::string>& Errors() const { return errors_; }

private:
    int ReadNode(const meta::Json& node, int parent);
    int ReadNestedTemplate(const meta::Json& node, int parent);
    // name, tag, layer, active and transform, where present.
    void ReadLooks(const meta::Json& node, int object);
    void ReadTransform(const meta::Json& transform, int object);
    void ReadComponents(const meta::Json& list, int object);
    void ReadChildren(const meta::Json& list, int object);
    void ReadOverrides(const meta::Json& overrides, int root);
    void RegisterId(const meta::Json& node, int object);
    // Levels from the root down to `object` (a root is 1; none is 0).
    int Depth(int object) const;
    // False (after the error) when `levels` more below `parent` would be too deep.
    bool CheckDepth(int parent, int levels);
    bool CheckKeys(const meta::Json& node, std::initializer_list<std::string_view> allowed,
                   int object);
    void Error(int object, const std::string& message);

    ObjectDescription& out_;
    std::string file_;
    std::weak_ptr<AssetLookup> bundle_;
    int scope_;
    std::vector<std::string> errors_;
};

}  // namespace eng
