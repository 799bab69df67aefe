#pragma once
// The stroke recogniser: follows a one-finger touch from down to up, keeping the positions at
// least MinSampleSpacing pixels from the last one kept, and when the finger lifts scores the
// stroke against every template (max(0, 1 - distance / MaxMatchDistance)). The Result goes to
// the OnGesture listeners and, with BroadcastMessages, as the message EventMessageName
// ("OnCustomGesture") to MessageTarget, or to this object while no target is set. A stroke whose
// finger is cancelled is dropped. A stroke of fewer than 2 kept points, or all at one spot,
// scores 0 against everything.
#include <memory>
#include <span>
#include <vector>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "platform/gesture/GestureRecognizer.h"
#include "platform/shape/PointCloud.h"
#include "platform/shape/Result.h"

namespace shape {

class PointCloudRecognizer : public gest::GestureRecognizer {
public:
    float MinSampleSpacing = 5;
    float MaxMatchDistance = 3.5f;
    eng::Ref<eng::SceneObject> MessageTarget;
    ioc::Signal<const Result&> OnGesture;

    PointCloudRecognizer() : GestureRecognizer("OnCustomGesture") {}

    template <class V>
    void Fields(V& v) {
        GestureRecognizer::Fields(v);
        v("MinSampleSpacing", MinSampleSpacing);
        v("MaxMatchDistance", MaxMatchDistance);
        v("MessageTarget", MessageTarget);
    }

    void ClearTemplates() { templates_.clear(); }
    // False for a null template and for one whose name is already loaded (nothing is added).
    bool AddTemplate(std::shared_ptr<const PointCloud> cloud);
    int TemplateCount() const { return static_cast<int>(templates_.size()); }

    // The scores of a stroke given as its kept points.
    [[nodiscard]] Result Recognize(std::span<const eng::Vector2> stroke) const;

protected:
    void Begin() override;
    void Track(const FrameFingers& frame) override;
    void Reset() override;
    eng::SceneObject* MessageReceiver() const override;

private:
    void Keep(eng::Vector2 position);

    std::vector<std::shared_ptr<const PointCloud>> templates_;
    std::vector<eng::Vector2> stroke_;
};

}  // namespace shape
