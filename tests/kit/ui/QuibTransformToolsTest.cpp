/*
 * These tests cover four small helpers: a transform snapshot that can be applied to another
 * object, a render queue value, a component that writes such a value into a renderer's material,
 * and one that keeps turning its object. The snapshot and the queue value are checked directly,
 * while the two components need frames to start and to turn. Child places an object under a scaled
 * parent, so that its local and world scales differ.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/SceneObject.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/test/TestEngine.h"
#include "kit/ui/QuibRenderQueue.h"
#include "kit/ui/QuibRenderQueueSetter.h"
#include "kit/ui/QuibTransformInfo.h"
#include "kit/ui/QuibTransformRotate.h"

namespace kit {
namespace {

class QuibTransformToolsTest : public ::testing::Test {
protected:
    // The returned object is the child. Its parent shares the name and is there only to carry the
    // scale.
    eng::SceneObject* Child(const char* name, eng::Vector3 parentScale) {
        auto* parent = eng::SceneObject::Create(name);
        parent->GetTransform().SetLocalScale(parentScale);
        return eng::SceneObject::Create(name, parent);
    }

    eng::test::TestEngine engine_;
};

TEST_F(QuibTransformToolsTest, AWorldApplyGivesTheWorldScale) {
    struct Case {
        const char* what;
        eng::Vector3 targetParentScale;
        eng::Vector3 expectedLocalScale;
    };
    // The source's world scale is (3, 2, 2): a local (1.5, 1, 1) under a parent scaled 2.
    const Case cases[] = {
        {"under a parent scaled 0.5: four times the source's local", {0.5f, 0.5f, 0.5f}, {6, 4, 4}},
        {"a zero world axis keeps its local scale", {0, 0.5f, 0.5f}, {1, 4, 4}},
    };
    // A world scale is turned into a local one by dividing by the target parent's: 3 / 0.5 = 6 and
    // 2 / 0.5 = 4. An axis scaled to zero cannot be divided by, so the target keeps its local 1
    // there.
    for (const Case& c : cases) {
        eng::SceneObject* source = Child("Source", {2, 2, 2});
        source->GetTransform().SetLocalScale({1.5f, 1, 1});
        source->GetTransform().SetPosition({1, 2, 3});
        eng::SceneObject* target = Child("Target", c.targetParentScale);
        const QuibTransformInfo info(source->GetTransform(), false);
        EXPECT_EQ(info.Scale, (eng::Vector3{3, 2, 2})) << c.what;
        info.ApplyToTransform(target->GetTransform());
        EXPECT_EQ(target->GetTransform().LocalScale(), c.expectedLocalScale) << c.what;

        eng::SceneObject* copy = Child("Copy", c.targetParentScale);
        // The direct copy has to agree with the snapshot taken and applied in two steps.
        QuibTransformInfo::ApplyTransform(source->GetTransform(), copy->GetTransform(), false);
        EXPECT_EQ(copy->GetTransform().LocalScale(), c.expectedLocalScale) << c.what;
    }
}

TEST_F(QuibTransformToolsTest, ALocalSnapshotRoundTrips) {
    eng::SceneObject* source = Child("Source", {2, 2, 2});
    source->GetTransform().SetLocalPosition({1, 2, 3});
    source->GetTransform().SetLocalEulerAngles({0, 45, 0});
    source->GetTransform().SetLocalScale({1, 2, 3});
    // The parents are scaled 2 and 5 on purpose: a local snapshot carries the numbers over
    // unchanged, whatever the parents are.
    eng::SceneObject* target = Child("Target", {5, 5, 5});
    QuibTransformInfo(source->GetTransform(), true).ApplyToTransform(target->GetTransform());
    EXPECT_EQ(target->GetTransform().LocalPosition(), (eng::Vector3{1, 2, 3}));
    EXPECT_NEAR(target->GetTransform().LocalEulerAngles().y, 45, 1e-3);
    EXPECT_EQ(target->GetTransform().LocalScale(), (eng::Vector3{1, 2, 3}));
}

TEST_F(QuibTransformToolsTest, RenderQueueValues) {
    struct Case {
        const char* what;
        int level, offset, expected;
    };
    const Case cases[] = {
        {"an unknown level counts as geometry", 2100, 5, 2005},
        {"geometry-last is not a standard level", 2500, 5, 2005},
        {"transparent, one before", 3000, -1, 2999},
        {"background", 1000, 0, 1000},
        {"alpha test", 2450, 1, 2451},
        {"overlay", 4000, 2, 4002},
    };
    for (const Case& c : cases) {
        // The cast lets numbers through that name no accepted level. Those fall back to 2000
        // before the offset is added, so 2100 with 5 gives 2005 and not 2105.
        const QuibRenderQueue queue(static_cast<RenderQueueLevel>(c.level), c.offset);
        EXPECT_EQ(queue.Value(), c.expected) << c.what;
    }
}

TEST_F(QuibTransformToolsTest, TheSetterOrdersItsRenderersOwnMaterial) {
    auto* object = eng::SceneObject::Create("Glow");
    // The object is held inactive until the renderer has its material, so the setter finds it when
    // it starts.
    object->SetActive(false);
    auto* renderer = object->AddComponent<eng::MeshRenderer>();
    const auto shared = std::make_shared<eng::Material>(nullptr);
    renderer->SetSharedMaterial(shared);
    auto* setter = object->AddComponent<QuibRenderQueueSetter>();
    object->SetActive(true);
    engine_.RunFrames(1);
    EXPECT_EQ(renderer->GetMaterial()->RenderQueue(), 3000) << "transparent by default";
    setter->SetQueue(RenderQueueLevel::Geometry, 5);
    EXPECT_EQ(renderer->GetMaterial()->RenderQueue(), 2005);
    // The queue is written to the renderer's own copy. Writing it to the shared material would
    // reorder other renderers that use it as well.
    EXPECT_NE(shared->RenderQueue(), 2005) << "the shared material is left alone";

    auto* bare = eng::SceneObject::Create("Bare")->AddComponent<QuibRenderQueueSetter>();
    // Without a renderer there is nothing to order: Execute returns quietly and the target stays
    // null.
    bare->Execute();
    EXPECT_EQ(bare->TargetMaterial(), nullptr);
}

TEST_F(QuibTransformToolsTest, TheTurnerTurnsTenDegreesASecondAboutWorldY) {
    auto* object = eng::SceneObject::Create("Turner");
    object->AddComponent<QuibTransformRotate>();
    engine_.RunSeconds(1);
    // The tolerance leaves room for a turn that begins or ends a frame off the full second.
    EXPECT_NEAR(object->GetTransform().EulerAngles().y, 10, 0.4);
    EXPECT_NEAR(object->GetTransform().EulerAngles().x, 0, 1e-3);

    auto* still = eng::SceneObject::Create("Still");
    // The axis is set before the first frame runs, so not even one step of the default turn gets
    // in and the rotation can be compared exactly.
    still->AddComponent<QuibTransformRotate>()->axis = QuibTransformRotate::AroundAxis::Non;
    engine_.RunSeconds(1);
    EXPECT_EQ(still->GetTransform().Rotation(), eng::Quaternion::Identity());
}

}  // namespace
}  // namespace kit
