#pragma once
// The publishing settings of one store platform for the build step: bundle identity, version,
// icon folder, build symbols, allowed orientations and the Android keystore's names. The
// keystore and key passwords are no part of the asset: a build takes them from its environment.
#include <cstdint>
#include <string>

namespace kit {

enum class MultiPlatformType : int32_t { iOS = 0, GooglePlay = 1, Amazon = 2 };

class MultiPlatformItem {
public:
    // Flags; a platform allows any combination.
    enum class Orientation : int32_t {
        Portrait = 1,
        PortraitUpsideDown = 2,
        LandscapeRight = 4,
        LandscapeLeft = 8
    };

    bool foldout = true;
    MultiPlatformType curPlatform = MultiPlatformType::iOS;
    bool isSelected = false;
    std::string bundleId;
    std::string bundleVersion = "0.0.1";
    std::string iconFolder;
    std::string scriptingDefs;  // the build's compile symbols, separated by ";"
    bool splitBinary = false;
    Orientation allowOrientations = Orientation{0};
    int bundleVersionCode = 1;
    std::string keystoreName = "AndroidKeyStore/morvask.keystore";
    std::string keyaliasName = "morvask";

    template <class V>
    void Fields(V& v) {
        v("foldout", foldout);
        v("curPlatform", curPlatform);
        v("isSelected", isSelected);
        v("bundleId", bundleId);
        v("bundleVersion", bundleVersion);
        v("iconFolder", iconFolder);
        v("scriptingDefs", scriptingDefs);
        v("splitBinary", splitBinary);
        v("allowOrientations", allowOrientations);
        v("bundleVersionCode", bundleVersionCode);
        v("keystoreName", keystoreName);
        v("keyaliasName", keyaliasName);
    }

    // The common defaults (as read from a saved asset, whose fields then apply).
    MultiPlatformItem() = default;
    // The platform's own icon folder, symbols and orientations; a value outside the three keeps
    // the common defaults.
    explicit MultiPlatformItem(MultiPlatformType platform);
};

[[nodiscard]] constexpr MultiPlatformItem::Orientation operator|(MultiPlatformItem::Orientation a,
                                                                 MultiPlatformItem::Orientation b) {
    return MultiPlatformItem::Orientation(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}

}  // namespace kit
