/*
 * Builds animation requests from the values a caller has at hand. The id form resolves the sound's
 * name during construction, so the request carries plain text and a table bound later does not
 * change it.
 */
#include "kit/tools/QBAnimationData.h"

#include <utility>

#include "kit/audio/IQuibAudioData.h"
#include "kit/core/QuibRoot.h"

namespace kit {

namespace {

std::string AudioName(QuibAudioID audio) {
    ioc::Context* context = QuibRoot::Context();
    // The binding is checked first, so an instance is requested only from a bound table; otherwise
    // the name is empty, meaning no sound.
    if (!context || !context->Injection().GetBinding<IQuibAudioData>()) return {};
    IQuibAudioData* data = context->Injection().GetInstance<IQuibAudioData>();
    return data ? data->GetAudioName(audio) : std::string();
}

}  // namespace

QBAnimationData::QBAnimationData(std::string name, std::string audio, eng::WrapMode wrapMode)
    : AnimName(std::move(name)), Audio(std::move(audio)), mWrapMode(wrapMode) {}

QBAnimationData::QBAnimationData(std::string name, QuibAudioID audio, eng::WrapMode wrapMode)
    : QBAnimationData(std::move(name), AudioName(audio), wrapMode) {}

QBAnimationData::QBAnimationData(std::string name, std::string audio, eng::WrapMode wrapMode,
                                 float startTime, std::string assetsPath)
    : AnimName(std::move(name)),
      Audio(std::move(audio)),
      mWrapMode(wrapMode),
      normalizedTime(startTime),
      AssetsPath(std::move(assetsPath)) {}

}  // namespace kit
