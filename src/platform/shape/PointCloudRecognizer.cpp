/*
 * Gathers a touch into stroke_ and turns it into one score per template. Begin seeds the stroke,
 * Track extends it through Keep and, on the lift, hands it to Recognize and reports the Result.
 * Both ways out of Track empty stroke_.
 */
#include "platform/shape/PointCloudRecognizer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace shape {

bool PointCloudRecognizer::AddTemplate(std::shared_ptr<const PointCloud> cloud) {
    if (!cloud) return false;
    const bool known = std::any_of(templates_.begin(), templates_.end(),
                                   [&](const auto& t) { return t->Name() == cloud->Name(); });
    if (known) return false;
    templates_.push_back(std::move(cloud));
    return true;
}

Result PointCloudRecognizer::Recognize(std::span<const eng::Vector2> stroke) const {
    Result result;
    const auto cloud = PointCloud::Normalise(stroke);
    // Without a usable cloud or limit, the loop still lists each template, with score 0.
    const bool canScore = cloud && MaxMatchDistance > 0 && std::isfinite(MaxMatchDistance);
    for (const auto& t : templates_) {
        float score = 0;
        if (canScore) {
            const float distance =
                PointCloud::MatchDistance(*cloud, t->Normalised(), MaxMatchDistance);
            // With a limit of 3.5, a distance of 0.7 scores 0.8.
            score = std::max(0.0f, 1 - distance / MaxMatchDistance);
        }
        result.Add(t->Name(), score);
    }
    return result;
}

void PointCloudRecognizer::Begin() {
    stroke_.clear();
    stroke_.push_back(StartCentre());
}

void PointCloudRecognizer::Track(const FrameFingers& frame) {
    if (frame.canceled || frame.extra) {
        Finish();
        stroke_.clear();
        return;
    }
    Keep(Centre());
    if (!frame.allLifted) return;
    Finish();
    const Result result = Recognize(stroke_);
    stroke_.clear();
    Report(OnGesture, result);
}

void PointCloudRecognizer::Reset() {
    GestureRecognizer::Reset();
    stroke_.clear();
}

eng::SceneObject* PointCloudRecognizer::MessageReceiver() const {
    return MessageTarget ? MessageTarget.Get() : Owner();
}

void PointCloudRecognizer::Keep(eng::Vector2 position) {
    // Measured from the last point kept, not the last seen, so slow moves add up: at spacing 5,
    // steps of 2 pixels keep the third.
    if (!stroke_.empty() && (position - stroke_.back()).Magnitude() < MinSampleSpacing) return;
    stroke_.push_back(position);
}

}  // namespace shape
