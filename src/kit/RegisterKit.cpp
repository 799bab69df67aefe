#include "kit/RegisterKit.h"

#include "kit/tools/QuibDetectableValue.h"
#include "kit/tools/QuibOptionalProperty.h"
#include "kit/tools/QuibRange.h"
#include "kit/tools/QuibSkinnedMeshEffect.h"
#include "kit/tools/QuibTimerData.h"
#include "kit/ui/CircularProgressBar.h"
#include "kit/ui/QuibRenderQueue.h"
#include "kit/ui/QuibRenderQueueSetter.h"
#include "kit/ui/QuibSceneObjectFollow.h"
#include "kit/ui/QuibTransformInfo.h"
#include "kit/ui/QuibTransformRotate.h"
#include "kit/ui/QuibTweenAlpha.h"
#include "kit/ui/QuibTweenAnchoredPosition.h"
#include "kit/ui/QuibTweenColor.h"
#include "kit/ui/QuibTweenPosition.h"
#include "kit/ui/QuibTweenRotate.h"
#include "kit/ui/QuibTweenScale.h"
#include "kit/ui/QuibTweenShowOrHide.h"
#include "kit/ui/QuibUIAnchor.h"
#include "kit/ui/SpriteAnimaton.h"
#include "kit/ui/UIAutoActive.h"
#include "kit/ui/UIAutoRotate.h"
#include "kit/ui/UIAutoTransform.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace kit {
namespace {

// The named value types that scene files and records name.
void RegisterValueTypes(meta::Registry& registry) {
    registry.Type<QuibFloatRange>();
    registry.Type<QuibIntRange>();
    registry.Type<QuibColorRange>();
    registry.Type<QuibVector3Range>();

    registry.Type<QuibOptionalColorRangeProperty>();
    registry.Type<QuibOptionalFloatProperty>();
    registry.Type<QuibOptionalFloatRangeProperty>();
    registry.Type<QuibOptionalIntProperty>();
    registry.Type<QuibOptionalIntRangeProperty>();
    registry.Type<QuibOptionalLanguage>();
    registry.Type<QuibOptionalLayerMaskProperty>();
    registry.Type<QuibOptionalRectProperty>();
    registry.Type<QuibOptionalSpriteProperty>();
    registry.Type<QuibOptionalStringProperty>();
    registry.Type<QuibOptionalVector2Property>();
    registry.Type<QuibOptionalVector3Property>();
    registry.Type<QuibOptionalVector3RangeProperty>();

    registry.Type<QuibDetectableBoolValue>();
    registry.Type<QuibDetectableIntValue>();
    registry.Type<QuibDetectableFloatValue>();
    registry.Type<QuibDetectableVector3Value>();

    registry.Type<QuibTimerData>().Implements<IQuibTimerData>();
}

// The tween components, self-running effects and scene tools placed in scenes and templates.
void RegisterSceneComponents(meta::Registry& registry) {
    registry.Type<QuibTweenBase>().Base<eng::Behaviour>();
    registry.Type<QuibTweenAlpha>().Base<QuibTweenBase>();
    registry.Type<QuibTweenAnchoredPosition>().Base<QuibTweenBase>();
    registry.Type<QuibTweenColor>().Base<QuibTweenBase>();
    registry.Type<QuibTweenPosition>().Base<QuibTweenBase>();
    registry.Type<QuibTweenRotate>().Base<QuibTweenBase>();
    registry.Type<QuibTweenScale>().Base<QuibTweenBase>();
    registry.Type<QuibTweenShowOrHide>().Base<eng::Behaviour>();

    registry.Type<UIAutoActive>().Base<eng::Behaviour>().Method("ShowEffect",
                                                                &UIAutoActive::ShowEffect);
    registry.Type<UIAutoRotate>().Base<eng::Behaviour>().Method("ShowEffect",
                                                                &UIAutoRotate::ShowEffect);
    registry.Type<UIAutoTransform>().Base<eng::Behaviour>();
    registry.Type<QuibUIAnchor>().Base<eng::Behaviour>();
    registry.Type<CircularProgressBar>().Base<eng::Behaviour>();
    registry.Type<SpriteAnimaton>().Base<eng::Behaviour>();

    registry.Type<QuibSceneObjectFollow>().Base<eng::Behaviour>();
    registry.Type<QuibTransformInfo>();
    registry.Type<QuibTransformRotate>().Base<eng::Behaviour>();
    registry.Type<QuibRenderQueue>();
    registry.Type<QuibRenderQueueSetter>().Base<eng::Behaviour>();
}

}  // namespace

void RegisterKit(meta::Registry& registry) {
    RegisterValueTypes(registry);
    RegisterSceneComponents(registry);
    registry.Type<QuibSkinnedMeshEffect>().Base<presentation::GameView>();
}

}  // namespace kit
