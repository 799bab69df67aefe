#pragma once
// The content's object files as their authors left them, for checks of what they show: every scene
// of the build list and every object template of the resources and the asset bundles, built
// without running a hook and laid out on a screen in reference pixels, handed over one file at a
// time and thrown away after. A file that does not build is left to the content check.
#include <functional>
#include <string>
#include <vector>

namespace eng {
class SceneObject;
}

namespace eng::test {

using AuthoredLook =
    std::function<void(const std::string& file, const std::vector<SceneObject*>& roots)>;

void ForEachAuthoredFile(const AuthoredLook& look);

}  // namespace eng::test
