// glimmer_bundlepack <bundle folder> <output file>: packs an asset bundle folder (its manifest
// "bundle.json", asset and scene files) into one file for the bundle server, which serves it as
// "<bundle name>.engine3d". The output is written atomically.
#include <iostream>
#include <string>

#include "engine/PackedBundle.h"
#include "engine/WriteFile.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: glimmer_bundlepack <bundle folder> <output file>\n";
        return 2;
    }
    std::string error;
    const auto packed = eng::PackedBundle::Pack(argv[1], &error);
    if (!packed) {
        std::cerr << "glimmer_bundlepack: " << error << "\n";
        return 1;
    }
    if (!eng::WriteFileAtomically(argv[2], *packed)) {
        std::cerr << "glimmer_bundlepack: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
