#pragma once
// Inside each layer the sub-folders stand on one another in one direction: the includes between
// them form no cycle. The layer's own files count as one folder, except its registration entry
// (the files named Register...), which stands on all of the layer.
#include <string>
#include <vector>

#include "layering/IncludeLayers.h"
#include "layering/LayerTable.h"

namespace layering {

struct FolderEdge {
    std::string from;  // "kernel/app/", or "kernel/" for the layer's own files
    std::string to;
    Include via;  // the first include, in path order, that makes the edge
};

// A path through the folders of one layer that ends where it began.
struct FolderCycle {
    std::vector<FolderEdge> edges;
};

// One shortest cycle for each group of folders that reach one another, in folder order.
std::vector<FolderCycle> FindFolderCycles(const std::vector<Include>& includes,
                                          const LayerTable& table);

std::string Describe(const FolderCycle& cycle);

}  // namespace layering
