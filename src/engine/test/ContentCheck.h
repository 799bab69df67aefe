#pragma once
// Checks a whole content folder in the running engine (whose content path it is): the build list
// and its scene files, every scene (read and built without hooks), every resource, every asset
// bundle under the streaming assets with its assets and scenes, and every input script under
// scripts/, and that every material has the picture of each texture it names. Gives every
// problem found, each naming its file; none for sound content. Register all
// component and data asset types before calling it.
#include <string>
#include <vector>

namespace eng::test {

std::vector<std::string> CheckContent();

}  // namespace eng::test
