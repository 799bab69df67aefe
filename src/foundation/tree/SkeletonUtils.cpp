/*
 * Dumps a transform tree by recursing in pre-order and appending every line to one shared string,
 * while each level hands its children a copy of the indentation with one more tab.
 */
#include "foundation/tree/SkeletonUtils.h"

#include "engine/SceneObject.h"
#include "foundation/tree/TreeText.h"

namespace foundation::SkeletonUtils {

namespace {
void Print(std::string& text, const std::string& indentation, const eng::Transform& node) {
    detail::AppendTreeLine(text, indentation, node.Owner()->Name());
    for (const eng::Transform* child : node.Children()) Print(text, indentation + "\t", *child);
}
}  // namespace

std::string PrintSkeleton(const eng::Transform& root) {
    std::string text;
    Print(text, "", root);
    return text;
}

}  // namespace foundation::SkeletonUtils
