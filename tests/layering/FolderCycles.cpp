#include "layering/FolderCycles.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>

namespace layering {

namespace {

using Graph = std::map<std::string, std::map<std::string, Include>>;

// The folders a path relative to the root lies in, outermost first ("kernel", "kernel/app").
std::vector<std::string> FoldersOf(const std::string& relative) {
    std::vector<std::string> folders;
    for (size_t slash = relative.find('/'); slash != std::string::npos;
         slash = relative.find('/', slash + 1))
        folders.push_back(relative.substr(0, slash));
    return folders;
}

// The edge an include adds to the graph of one folder: the deepest folder that holds both files
// (the level), and the part of it each file falls in ("kernel/app/", or "kernel/" for the level's
// own files).
struct Step {
    std::string level;
    std::string from;
    std::string to;
};

std::optional<Step> StepOf(const Include& include) {
    const std::vector<std::string> from = FoldersOf(include.file);
    const std::vector<std::string> to = FoldersOf(include.target);
    size_t shared = 0;
    while (shared < from.size() && shared < to.size() && from[shared] == to[shared]) ++shared;
    if (shared == 0 || (shared == from.size() && shared == to.size())) return std::nullopt;
    const std::string& level = from[shared - 1];
    const auto part = [&level, shared](const std::vector<std::string>& folders) {
        return (shared < folders.size() ? folders[shared] : level) + "/";
    };
    return Step{level, part(from), part(to)};
}

// The folder's registration entry (its own files named Register...) stands above the folder.
bool IsRegistrationEntry(const std::string& file, const Step& step) {
    return step.from == step.level + "/" && file.starts_with(step.level + "/Register");
}

// One graph for each folder of a layer, between the parts of that folder.
std::map<std::string, Graph> FolderGraphs(const std::vector<Include>& includes,
                                          const LayerTable& table) {
    std::map<std::string, Graph> graphs;
    for (const Include& include : includes) {
        const Place from = PlaceOf(include.file, table);
        if (from.layer.empty() || from.layer != PlaceOf(include.target, table).layer) continue;
        const std::optional<Step> step = StepOf(include);
        if (!step || IsRegistrationEntry(include.file, *step)) continue;
        graphs[step->level][step->from].emplace(step->to, include);
    }
    return graphs;
}

// The groups of folders that reach one another (strongly connected components), by Tarjan's
// algorithm; only groups of more than one folder.
std::vector<std::set<std::string>> Groups(const Graph& graph) {
    std::map<std::string, int> index;
    std::map<std::string, int> low;
    std::vector<std::string> stack;
    std::set<std::string> onStack;
    std::vector<std::set<std::string>> groups;
    const std::function<void(const std::string&)> visit = [&](const std::string& folder) {
        const int at = static_cast<int>(index.size());
        index[folder] = low[folder] = at;
        stack.push_back(folder);
        onStack.insert(folder);
        if (const auto out = graph.find(folder); out != graph.end()) {
            for (const auto& [next, via] : out->second) {
                if (!index.contains(next)) {
                    visit(next);
                    low[folder] = std::min(low[folder], low[next]);
                } else if (onStack.contains(next)) {
                    low[folder] = std::min(low[folder], index[next]);
                }
            }
        }
        if (low[folder] != index[folder]) return;
        std::set<std::string> group;
        std::string member;
        do {
            member = stack.back();
            stack.pop_back();
            onStack.erase(member);
            group.insert(member);
        } while (member != folder);
        if (group.size() > 1) groups.push_back(std::move(group));
    };
    for (const auto& [folder, out] : graph) {
        if (!index.contains(folder)) visit(folder);
    }
    std::sort(groups.begin(), groups.end());
    return groups;
}

// The shortest way from the group's first folder back to itself, inside the group.
FolderCycle ShortestCycle(const Graph& graph, const std::set<std::string>& group) {
    const std::string& start = *group.begin();
    std::map<std::string, std::string> cameFrom;
    std::deque<std::string> queue{start};
    while (!queue.empty()) {
        const std::string folder = queue.front();
        queue.pop_front();
        for (const auto& [next, via] : graph.at(folder)) {
            if (!group.contains(next) || cameFrom.contains(next)) continue;
            cameFrom[next] = folder;
            if (next == start) {
                queue.clear();
                break;
            }
            queue.push_back(next);
        }
    }
    FolderCycle cycle;
    std::string to = start;
    do {
        const std::string& from = cameFrom.at(to);
        cycle.edges.push_back({from, to, graph.at(from).at(to)});
        to = from;
    } while (to != start);
    std::reverse(cycle.edges.begin(), cycle.edges.end());
    return cycle;
}

}  // namespace

std::vector<FolderCycle> FindFolderCycles(const std::vector<Include>& includes,
                                          const LayerTable& table) {
    std::vector<FolderCycle> cycles;
    for (const auto& [level, graph] : FolderGraphs(includes, table)) {
        for (const auto& group : Groups(graph)) cycles.push_back(ShortestCycle(graph, group));
    }
    return cycles;
}

std::string Describe(const FolderCycle& cycle) {
    std::string path = cycle.edges.front().from;
    std::string closing;
    for (const FolderEdge& edge : cycle.edges) {
        path += " -> " + edge.to;
        closing += "; " + edge.via.file + ":" + std::to_string(edge.via.line) + " includes \"" +
                   edge.via.written + "\"";
    }
    return "folders in a cycle: " + path + closing;
}

}  // namespace layering
