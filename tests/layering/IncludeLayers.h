#pragma once
// The include rule of the source tree: a folder may include only folders before it in the layer
// order (meta first, app last; inside game/, core first, then contest and styling, then the
// rest). The injection contexts, the composition root, stand above every layer but app.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace layering {

// The place of a path relative to the source root in the layer order (a higher number stands on
// more), or nothing for a path outside every layer.
std::optional<int> LayerRank(const std::filesystem::path& relative);

struct Violation {
    std::string file;  // relative to the root, with '/'
    int line = 0;
    std::string include;  // as written
    std::string reason;
};

// Every quoted include under root that points up the order, names a folder that is no layer, or
// sits in a file outside every layer; in path order.
std::vector<Violation> FindViolations(const std::filesystem::path& root);

std::string Describe(const Violation& violation);

}  // namespace layering
