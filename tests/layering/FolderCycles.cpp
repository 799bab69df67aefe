#include "layering/FolderCycles.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <set>

namespace layering {

namespace {

using Graph = std::map<std::string, std::map<std::string, Include>>;

std::string FolderName(const Place& place) {
    return place.folder.empty() ? place.layer + "/" : place.layer + "/" + place.folder + "/";
}

bool IsRegistrationEntry(const std::string& file, const Place& place) {
    const std::string own = place.layer + "/Register";
    return place.folder.empty() && file.starts_with(own);
}

Graph FolderGraph(const std::vector<Include>& includes, const LayerTable& table) {
    Graph graph;
    for (const Include& include : includes) {
        const Place from = PlaceOf(include.file, table);
        const Place to = PlaceOf(include.target, table);
        if (from.layer.empty() || from.layer != to.layer || from.folder == to.folder) continue;
        if (IsRegistrationEntry(include.file, from)) continue;
        graph[FolderName(from)].emplace(FolderName(to), include);
    }
    return graph;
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
    const Graph graph = FolderGraph(includes, table);
    std::vector<FolderCycle> cycles;
    for (const auto& group : Groups(graph)) cycles.push_back(ShortestCycle(graph, group));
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
