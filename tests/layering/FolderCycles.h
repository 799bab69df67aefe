#pragma once
// Inside each folder of a layer, at every depth, the sub-folders stand on one another in one
// direction: the includes between them form no cycle. The folder's own files count as one more
// sub-folder, except its registration entry (the files named Register...), which stands on all
// of the folder.
#include <string>
#include <vector>

#include "layering/IncludeLayers.h"
#include "layering/LayerTable.h"

namespace layering {

struct FolderEdge {
    std::string from;  // "kernel/app/", or "kernel/" for the own files of kernel/
    std::string to;
    Include via;  // the first include, in path order, that makes the edge
};

// A path through the sub-folders of one folder that ends where it began.
struct FolderCycle {
    std::vector<FolderEdge> edges;
};

// One shortest cycle for each group of sub-folders of one folder that reach one another, in
// folder order.
std::vector<FolderCycle> FindFolderCycles(const std::vector<Include>& includes,
                                          const LayerTable& table);

std::string Describe(const FolderCycle& cycle);

}  // namespace layering
