#include "kit/RegisterKit.h"

#include "kit/tools/QuibDetectableValue.h"
#include "kit/tools/QuibOptionalProperty.h"
#include "kit/tools/QuibRange.h"
#include "kit/tools/QuibSkinnedMeshEffect.h"
#include "kit/tools/QuibTimerData.h"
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

}  // namespace

void RegisterKit(meta::Registry& registry) {
    RegisterValueTypes(registry);
    registry.Type<QuibSkinnedMeshEffect>().Base<presentation::GameView>();
}

}  // namespace kit
