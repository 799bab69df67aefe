#include "foundation/extensions/AnimatorExtensions.h"

#include "engine/anim/AnimClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/RuntimeController.h"

namespace foundation {

float AnimatorExtensions::GetClipLength(const eng::Animator* animator, const std::string& clipName,
                                        int /*layer*/) {
    if (!animator || !animator->Controller()) return 0;
    float length = 0;
    for (const auto& clip : animator->Controller()->Clips()) {
        if (clip && clip->Name() == clipName) length = clip->Length();
    }
    return length;
}

eng::Routine AnimatorExtensions::WaitForPlay(eng::Animator* animator, std::string clipName,
                                             int layer) {
    const float length = GetClipLength(animator, clipName, layer);
    if (!(length > 0)) co_return;
    animator->Play(clipName, 0, 0);
    co_yield eng::Seconds{length};
}

}  // namespace foundation
