/*
 * Builds sound clips from code or JSON; code gets a bad length turned into 0, while a file with
 * one fails to load.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>

#include "engine/ContentFileContext.h"
#include "meta/Json.h"

namespace eng {

namespace {

struct SoundFile {
    // Starts negative so that a file without a length fails the check in Load.
    float length = -1;
    template <class V>
    void Fields(V& v) {
        v("length", length);
    }
};

}  // namespace

AudioClip::AudioClip(std::string name, float length)
    : length_(std::isfinite(length) && length > 0 ? length : 0) {
    SetName(std::move(name));
}

std::shared_ptr<Asset> AudioClip::Load(const AssetSource& source) {
    const auto json = ReadContentJson(source);
    if (!json) return nullptr;
    ContentFileContext context(source);
    SoundFile file;
    meta::ReadFields(*json, file, context);
    // Negated so that NaN, which compares false, is refused too.
    if (!context.Failed() && !(file.length >= 0))
        context.Error("expected a length of 0 seconds or more");
    if (context.Failed()) return nullptr;
    return std::make_shared<AudioClip>(std::string(), file.length);
}

}  // namespace eng
