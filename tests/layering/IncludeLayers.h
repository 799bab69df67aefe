#pragma once
// The include rule of the source tree. A layer (a folder of the root that has a row in the root's
// layers.txt) may include only the layers its row names. Inside game/, core comes first, then
// contest and styling, then the rest. No header outside meta/ includes the JSON library, directly
// or through meta/Json.h or engine/EngineJson.h, as it costs every file that reaches it. Only the
// kit's main floor, the kit's registration and the composition root include the kit's main
// controller; the layers above the kit ask kit::QuibMainHolder.
#include <filesystem>
#include <string>
#include <vector>

#include "layering/LayerTable.h"

namespace layering {

struct Include {
    std::string file;  // relative to the root, with '/'
    int line = 0;
    std::string written;  // as written, without its quotes or brackets
    std::string target;   // relative to the root, with '/'
    bool angled = false;
};

// Every `#include "..."` and `#include <...>` of the source files under root, in path order.
std::vector<Include> ReadIncludes(const std::filesystem::path& root);

// The layer and the sub-folder ("" for the layer's own files) a path relative to the root falls
// in; an empty layer for a path outside every layer.
struct Place {
    std::string layer;
    std::string folder;
};
Place PlaceOf(const std::string& relative, const LayerTable& table);

struct Violation {
    std::string file;  // relative to the root, with '/'
    int line = 0;
    std::string include;  // as written
    std::string reason;
};

// Every include that breaks the rule: a quoted include, or an angled one whose first folder is a
// layer, that names a folder that is no layer, goes where its layer may not, or sits in a file
// outside every layer; and json.hpp, meta/Json.h or engine/EngineJson.h in a header outside meta/
// (but for engine/EngineJson.h itself); and the kit's main controller outside the files that may
// name it. In path order.
std::vector<Violation> FindViolations(const std::vector<Include>& includes,
                                      const LayerTable& table);

std::string Describe(const Violation& violation);

}  // namespace layering
