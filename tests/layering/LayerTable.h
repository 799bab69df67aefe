#pragma once
// The table of layers: which layers each layer may include. src/layers.txt is the table of the
// source tree; src/CMakeLists.txt links each layer's library with the libraries its row names, so
// the build and the include rule read the same table.
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace layering {

class LayerTable {
public:
    // Lines `layer: lower lower ...`; blank lines and lines starting with '#' are skipped. A layer
    // named in a row must have a row of its own above it, so the table reads bottom first.
    // Nothing for a file that cannot be read or breaks that form.
    static std::optional<LayerTable> Read(const std::filesystem::path& file);

    bool IsLayer(const std::string& name) const;
    // Whether from may include to; a layer may always include itself.
    bool Allows(const std::string& from, const std::string& to) const;

private:
    std::map<std::string, std::set<std::string>> rows_;
};

}  // namespace layering
