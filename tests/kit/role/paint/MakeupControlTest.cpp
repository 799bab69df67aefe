/*
 * Drives the make-up control on a small character, from a touch on the screen to the pixels of a
 * texture. The fixture writes a role with a face and brows, starts the role control and sets up a
 * camera. Each control test fills the make-up data, makes the control, chooses a category and then
 * an item, and sends paint, end and clear signals at projected screen points. Results are read
 * from the paint kit, the renderers' materials, a rendered image or a stored picture. The last
 * test checks the blend arithmetic on a bare kit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/RenderTarget.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/SkinnedMeshRenderer.h"
#include "engine/gfx/Texture2D.h"
#include "engine/phys/MeshCollider.h"
#include "kit/role/QuibRoleBody.h"
#include "kit/role/QuibRoleEntity.h"
#include "kit/role/RoleContextFixture.h"
#include "kit/role/paint/PaintFixture.h"
#include "kit/role/paint/QuibMakeupControl.h"
#include "kit/role/paint/QuibMakeupControlChange.h"
#include "kit/role/paint/QuibMakeupControlPaintBlendColor.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace role::test {
namespace {

// At turns a texel position into an index with this side, and the golden test prints positions
// with it, so the face's texture has to keep this width.
constexpr int kSide = 8;
constexpr eng::Color32 kSkin{100, 100, 100, 255};
// Far enough from the skin's grey that the render test can tell them apart by wide limits: red
// above 200, green and blue below 60.
constexpr eng::Color32 kRed{250, 10, 10, 255};
constexpr eng::Color32 kBlue{10, 10, 250, 255};

using Category = QuibMakeupCategory;
using Layer = QuibMakeupPaintLayer;

// Builds a category that is painted with a brush. Categories on the same paint layer share one
// kit, and layerId keeps their strokes apart inside it, so that one can be cleared without the
// other.
std::shared_ptr<QuibMakeupCategoryData> PaintCategory(Category category, Layer layer, int layerId,
                                                      bool blendColor = false) {
    auto paint = std::make_shared<QuibMakeupCategoryPaintData_PaintTexture>();
    // The dot is a single opaque texel, which keeps a stroke step small enough to check one texel
    // at a time.
    paint->paintBrushPath = "mk/dot";
    paint->paintLayerId = layerId;
    paint->paintBlendColor = blendColor;
    auto data = std::make_shared<QuibMakeupCategoryData>();
    data->Category = category;
    data->PaintLayer = layer;
    data->PaintData = std::move(paint);
    return data;
}

// Builds a category that swaps the whole texture instead of painting. The type of PaintData is
// what sets it apart from the one above.
std::shared_ptr<QuibMakeupCategoryData> ChangeCategory(Category category, Layer layer) {
    auto data = std::make_shared<QuibMakeupCategoryData>();
    data->Category = category;
    data->PaintLayer = layer;
    data->PaintData = std::make_shared<QuibMakeupCategoryPaintData_ChangeTexture>();
    return data;
}

// The index shows up in the callback text: category Lipstick with index 3 is reported as
// "Lipstick_3". The texture is a resource path without its ending.
std::shared_ptr<QuibMakeupItemData> Item(Category category, int index, std::string texture) {
    auto item = std::make_shared<QuibMakeupItemData>();
    item->Category = category;
    item->m_Index = index;
    item->m_TexturePath = std::move(texture);
    return item;
}

// Make-up data held in a plain list that a test fills before it makes the control. The entries are
// shared pointers, so the control and the test can work with the same category objects.
class TestMakeupData : public IQuibMakeupData {
public:
    std::vector<std::shared_ptr<QuibMakeupCategoryData>> categories;

    std::vector<std::shared_ptr<QuibMakeupCategoryData>> GetCategoryList() const override {
        return categories;
    }
    // The first entry of a category wins; a category that is not in the list gives null.
    std::shared_ptr<QuibMakeupCategoryData> GetCategoryData(Category category) const override {
        for (const auto& data : categories) {
            if (data->Category == category) return data;
        }
        return nullptr;
    }
    // No items are offered, since the tests hand theirs straight to SetItemData.
    std::vector<std::shared_ptr<QuibMakeupItemData>> GetItemList(Category) const override {
        return {};
    }
    std::string GetMaterialProperty(Layer) const override { return property; }
    std::string property;  // of every layer; empty for the main texture
};

// Counts the effects the control plays.
class CountingMakeupControl : public QuibMakeupControl {
public:
    int paintEffects = 0;
    int paintEndEffects = 0;
    int faceEffects = 0;
    // The overrides only count and do not call the base class, so none of its effects is played
    // during a test.
    void PlayFaceEffect() override { ++faceEffects; }
    void PlayPaintEffect() override { ++paintEffects; }
    void PlayPaintEndEffect() override { ++paintEndEffects; }
};

// The role "girl" wears a face (renderer "face_smr", the body's Head: a quad from (-1, -1) to
// (1, 1) whose uv runs from 0 to 1 and whose uv2 runs the other way, on an 8 x 8 skin texture)
// and brows (renderer "brow_smr", the body's EyeBrow: the same quad moved to x 2..4, with a mesh
// collider of its own and a 2 x 2 blue texture). An orthographic main camera looks at both.
class MakeupControlTest : public RoleContextFixture {
protected:
    // The order matters: the type is registered before a component of it is added, the files are
    // written before StartRoles reads them, and the camera is attached to the game object before
    // the girl is made. The constructor runs again for every test, as each one gets a fresh
    // fixture.
    MakeupControlTest() {
        meta::Registry::Global()
            .Type<CountingMakeupControl>("test::CountingMakeupControl")
            .Base<QuibMakeupControl>();
        content_.Write("Resources/mk/root.json", R"({
            "categoryConfigHolders": [{"assetPath": "mk/base.json"}],
            "roleDressConfigHolders": [{"assetPath": "mk/dress.json"}],
            "roleBodyConfigHolders": [{"assetPath": "mk/body.json"}],
            "roleConfigHolders": [{"assetPath": "mk/girl.json"}]})");
        content_.Write("Resources/mk/base.json", R"({"id": "base", "isMain": true, "itemHolders": [
            {"id": "skeleton", "modelHolders": [{"assetPath": "mk/skeleton"}]},
            {"id": "face", "coverLayerId": "Head_Skin", "modelHolders": [{"assetPath": "mk/face"}]},
            {"id": "brow", "coverLayerId": "Head_Hair", "modelHolders": [{"assetPath": "mk/brow"}]}]})");
        content_.Write("Resources/mk/dress.json", R"({"id": "common"})");
        // Maps body parts to node names. The two renderer names have to match those given to
        // ItemModel below, or the body finds no renderer for Head and EyeBrow.
        content_.Write("Resources/mk/body.json",
                       R"({"id": "common", "bodyBones": {"Root": "Bip_Root"},
            "bodyRenderers": {"Head": "face_smr", "EyeBrow": "brow_smr"}})");
        // The basic items dress the girl in face and brows without any call from a test.
        content_.Write(
            "Resources/mk/girl.json",
            R"({"id": "girl", "boneItemId": "skeleton", "basicItemIds": ["face", "brow"]})");
        content_.Write("Resources/mk/skeleton.tmpl.json",
                       R"({"name": "Skeleton", "children": [{"name": "Bip_Root"}]})");
        content_.Write("Resources/mk/face.tmpl.json",
                       ItemModel("face_smr", R"(, "sharedMesh": {"asset": "mk/face"},
                                 "materials": [{"asset": "mk/face"}])"));
        const std::string brow = ItemModel("brow_smr", R"(, "sharedMesh": {"asset": "mk/brow"},
                                 "materials": [{"asset": "mk/brow"}])");
        // The cut removes the last four characters, which close the component list, its node, the
        // child list and the root. A collider is added to the list that is now open, and the same
        // four closings follow. This relies on ItemModel ending its text in exactly that way.
        content_.Write("Resources/mk/brow.tmpl.json",
                       brow.substr(0, brow.size() - 4) + R"(, {"type": "eng::MeshCollider"}]}]})");
        content_.Write("Resources/mk/face.mesh.json", Quad(-1));
        content_.Write("Resources/mk/brow.mesh.json", Quad(2));
        content_.Write("Resources/mk/face.mat.json",
                       R"({"textures": {"_MainTex": {"texture": {"asset": "mk/skin"}}}})");
        content_.Write("Resources/mk/brow.mat.json",
                       R"({"textures": {"_MainTex": {"texture": {"asset": "mk/blue"}}}})");
        Png("mk/skin", SolidTexture(kSide, kSide, kSkin));
        Png("mk/blue", SolidTexture(2, 2, kBlue));
        Png("mk/red", SolidTexture(1, 1, kRed));
        Png("mk/dot", SolidTexture(1, 1, {255, 255, 255, 255}));
        // The last step that depends on the files: the root is named without its ending, and
        // everything it points to has been written by now.
        StartRoles("mk/root");

        eng::SceneObject* eye = eng::SceneObject::Create("Camera", game);
        eye->SetTag("MainCamera");
        // Stands at x 1, between the face's centre at 0 and the centre of the brows at 3, and away
        // from the plane z 0 in which both quads lie.
        eye->GetTransform().SetLocalPosition({1, 0, -10});
        camera = eye->AddComponent<eng::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 3;

        girl = control->GetOrCreateMainRole("girl", "Girl", false);
    }

    // The corners run from lower left to lower right, upper right and upper left, and both
    // coordinate lists follow that order. Quad(2) puts the corners at x 2 and 4; its first corner
    // has uv (0, 0) and uv2 (1, 1).
    static std::string Quad(float left) {
        const auto x = [left](float dx) { return std::to_string(left + dx); };
        return R"({"vertices": [[)" + x(0) + ", -1, 0], [" + x(2) + ", -1, 0], [" + x(2) +
               ", 1, 0], [" + x(0) + R"(, 1, 0]],
                  "triangles": [0, 1, 2, 0, 2, 3],
                  "uv": [[0, 0], [1, 0], [1, 1], [0, 1]],
                  "uv2": [[1, 1], [0, 1], [0, 0], [1, 0]]})";
    }
    // A failed ASSERT leaves only this helper, so the caller carries on, but the test is still
    // marked as failed.
    void Png(const std::string& path, const std::shared_ptr<eng::Texture2D>& texture) {
        ASSERT_TRUE(texture->SavePng(content_.Write("Resources/" + path + ".png", "")));
    }

    // Makes the control with the data bound (or none) and initialises it on the girl's body.
    CountingMakeupControl* MakeControl(bool bindData = true) {
        // Singletons, because the test and the control must hold the same signal objects: the
        // helpers below fetch them again by type and dispatch on them. All bindings are made
        // before the component is added and initialised.
        ioc::InjectionBinder& in = context->Injection();
        in.Bind<QuibMakeupPaintSignal>().ToSingleton();
        in.Bind<QuibMakeupPaintEndSignal>().ToSingleton();
        in.Bind<MakeupClearSignal>().ToSingleton();
        // Leaving this binding out is how a test reaches the path where Init finds no data.
        if (bindData) in.Bind<IQuibMakeupData>().ToValue(data);
        auto* made =
            eng::SceneObject::Create("Makeup", game)->AddComponent<CountingMakeupControl>();
        // Set before Init and kept by the fixture, so callbacks lists every report in the order it
        // came.
        made->OnPaintCallback = [this](const std::string& text) { callbacks.push_back(text); };
        made->Init(girl ? girl->Body() : nullptr);
        return made;
    }

    eng::SkinnedMeshRenderer* Renderer(QuibRoleRendererID id) const {
        return girl->Body()->GetRenderer(id);
    }
    // The screen point over the face's texel (x, y) by its first texture coordinate.
    eng::Vector2 OverFaceTexel(int x, int y) const {
        // The uv range 0 to 1 is stretched to the quad's -1 to 1, so uv 0.5 lands on local 0. A
        // texel outside 0 to 7 gives a point beside the face, which the test of a missed touch
        // uses.
        const eng::Vector2 uv = TexelCentre(x, y, kSide, kSide);
        const eng::Vector3 world = Renderer(QuibRoleRendererID::Head)
                                       ->Owner()
                                       ->GetTransform()
                                       .TransformPoint({uv.x * 2 - 1, uv.y * 2 - 1, 0});
        const eng::Vector3 screen = camera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    eng::Vector2 OverBrow() const {
        // Local (3, 0) is the middle of the brow quad, whose x runs from 2 to 4.
        const eng::Vector3 screen = camera->WorldToScreenPoint(Renderer(QuibRoleRendererID::EyeBrow)
                                                                   ->Owner()
                                                                   ->GetTransform()
                                                                   .TransformPoint({3, 0, 0}));
        return {screen.x, screen.y};
    }
    // The shortest stroke there is: one paint step, then the lift. Neither signal names a
    // category, so the control works with the one selected before.
    void Stroke(eng::Vector2 screen) {
        paintSignal()->Dispatch(screen, Category::None);
        endSignal()->Dispatch(Category::None);
    }
    std::shared_ptr<QuibMakeupPaintSignal> paintSignal() {
        return context->Injection().GetShared<QuibMakeupPaintSignal>();
    }
    std::shared_ptr<QuibMakeupPaintEndSignal> endSignal() {
        return context->Injection().GetShared<QuibMakeupPaintEndSignal>();
    }
    std::shared_ptr<MakeupClearSignal> clearSignal() {
        return context->Injection().GetShared<MakeupClearSignal>();
    }
    static eng::Color32 At(const QuibMakeupPaintKit& kit, int x, int y) {
        // Rows follow one another, so texel (1, 2) is at index 2 × 8 + 1 = 17.
        return kit.TargetPixels()[static_cast<std::size_t>(y * kSide + x)];
    }

    std::shared_ptr<TestMakeupData> data = std::make_shared<TestMakeupData>();
    // Gathers the text of every paint report. A test that makes several controls in turn has to
    // empty it between them.
    std::vector<std::string> callbacks;
    eng::Camera* camera = nullptr;
    QuibRoleEntity* girl = nullptr;
};

bool Same(eng::Color32 a, eng::Color32 b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

TEST_F(MakeupControlTest, AStrokeStepPaintsTheTexelUnderTheTouchByTheLayersTextureCoordinate) {
    struct Case {
        const char* what;
        Layer layer;
        int paintedX, paintedY;  // the texel painted when the touch is over texel (1, 2) by uv
    };
    // The touch is the same in both cases. Head reads the first coordinates and paints (1, 2);
    // Head_Layer2 reads the second, which run the other way, and paints (8 - 1 - 1, 8 - 1 - 2) =
    // (6, 5).
    const Case cases[] = {
        {"first texture coordinate", Layer::Head, 1, 2},
        {"second texture coordinate", Layer::Head_Layer2, kSide - 1 - 1, kSide - 1 - 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data->categories = {PaintCategory(Category::Lipstick, c.layer, 1)};
        CountingMakeupControl* makeup = MakeControl();
        // Category first, then item: choosing the category selects the executor, and the item
        // gives it the texture to paint with.
        makeup->SetCategoryData(data->categories[0]);
        makeup->SetItemData(Item(Category::Lipstick, 3, "mk/red"));
        ASSERT_NE(makeup->CurrentExecutor(), nullptr);
        const QuibMakeupPaintKit* kit = makeup->CurrentExecutor()->PaintKit();
        ASSERT_NE(kit, nullptr);

        Stroke(OverFaceTexel(1, 2));
        EXPECT_FALSE(Same(At(*kit, c.paintedX, c.paintedY), kSkin));
        // Texel (3, 2) lies two to the right of the touch and is painted in neither case, so a
        // brush that spreads too far is noticed.
        EXPECT_TRUE(Same(At(*kit, 1 + 2, 2), kSkin));
        EXPECT_EQ(callbacks, std::vector<std::string>{"Lipstick_3"});
        EXPECT_EQ(makeup->paintEffects, 1);
        EXPECT_EQ(makeup->paintEndEffects, 1);
        // The kit works on the material the renderer already uses, so the paint shows on the
        // character without a further step.
        EXPECT_EQ(kit->TargetMaterial(), Renderer(QuibRoleRendererID::Head)->GetMaterial());

        // Undoes everything MakeControl set up, since the next case binds the same types again.
        // The frame lets the destruction of the old control take effect before a new one is made.
        makeup->Clear();
        eng::SceneObject::Destroy(makeup->Owner());
        context->Injection().Unbind<QuibMakeupPaintSignal>();
        context->Injection().Unbind<QuibMakeupPaintEndSignal>();
        context->Injection().Unbind<MakeupClearSignal>();
        context->Injection().Unbind<IQuibMakeupData>();
        engine_->RunFrames(1);
        callbacks.clear();
    }
}

TEST_F(MakeupControlTest, ATouchThatMissesPaintsNothingAndPlaysNoEffectOrCallback) {
    data->categories = {PaintCategory(Category::Lipstick, Layer::Head, 1)};
    CountingMakeupControl* makeup = MakeControl();
    makeup->SetCategoryData(data->categories[0]);
    makeup->SetItemData(Item(Category::Lipstick, 3, "mk/red"));
    const QuibMakeupPaintKit* kit = makeup->CurrentExecutor()->PaintKit();

    // Texel -4 has its centre at uv -3.5 / 8 = -0.4375, which is local x -1.875 and so left of the
    // face's edge at -1.
    Stroke(OverFaceTexel(-4, 2));
    EXPECT_TRUE(std::all_of(kit->TargetPixels().begin(), kit->TargetPixels().end(),
                            [](eng::Color32 p) { return Same(p, kSkin); }));
    EXPECT_TRUE(callbacks.empty());
    EXPECT_EQ(makeup->paintEffects, 0);
    // The end signal was sent as well, but a stroke that never hit anything must not play the
    // closing effect.
    EXPECT_EQ(makeup->paintEndEffects, 0);
}

TEST_F(MakeupControlTest, CategoriesOfOneLayerShareTheExecutorTheFirstOfThemChose) {
    // The first entry asks for plain painting, the second for a texture change and the third for
    // painting with a blend colour, all on the layer Head.
    data->categories = {PaintCategory(Category::Lipstick, Layer::Head, 1),
                        ChangeCategory(Category::Eyecolor, Layer::Head),
                        PaintCategory(Category::Eyeshadow, Layer::Head, 2, true)};
    CountingMakeupControl* makeup = MakeControl();
    // The executor is already there before a category has been selected, so Init makes it from the
    // data bound in MakeControl.
    QuibMakeupControlExecutorBase* head = makeup->GetExecutor(Layer::Head);
    ASSERT_NE(head, nullptr);
    EXPECT_NE(head->PaintKit(), nullptr);
    // The third category asks for a blend colour, but the executor is not of that kind, as the
    // first category had settled it.
    EXPECT_EQ(dynamic_cast<QuibMakeupControlPaintBlendColor*>(head), nullptr);
    EXPECT_EQ(makeup->CurrentExecutor(), nullptr);

    makeup->SetCategoryData(data->categories[2]);
    EXPECT_EQ(makeup->CurrentExecutor(), head);
    // Selecting a category on a shared executor keeps the kit and moves it to the category's own
    // canvas layer, here 2.
    EXPECT_EQ(head->PaintKit()->CurrentCanvasLayer()->LayerId, 2);
    makeup->SetItemData(Item(Category::Eyeshadow, 12, "mk/red"));
    Stroke(OverFaceTexel(4, 4));
    // The report follows the item that is painted, not the category that created the executor.
    EXPECT_EQ(callbacks, std::vector<std::string>{"Eyeshadow_12"});
}

TEST_F(MakeupControlTest, OnClearClearsOnlyTheCurrentLayerOrPutsTheOriginTextureBack) {
    data->categories = {PaintCategory(Category::Lipstick, Layer::Head, 1),
                        PaintCategory(Category::Cheek, Layer::Head, 2),
                        ChangeCategory(Category::Eyebrow, Layer::EyeBrow)};
    CountingMakeupControl* makeup = MakeControl();
    // One kit serves both Lipstick and Cheek, and its target pixels show the two canvas layers
    // together, so the pointer is fetched once and read throughout.
    const QuibMakeupPaintKit* kit = makeup->GetExecutor(Layer::Head)->PaintKit();
    makeup->SetCategoryData(data->categories[0]);
    makeup->SetItemData(Item(Category::Lipstick, 1, "mk/red"));
    Stroke(OverFaceTexel(1, 1));
    makeup->SetCategoryData(data->categories[1]);
    makeup->SetItemData(Item(Category::Cheek, 1, "mk/red"));
    Stroke(OverFaceTexel(5, 5));
    ASSERT_FALSE(Same(At(*kit, 5, 5), kSkin));

    // Cheek is current at this point. Its layer is emptied, so (5, 5) shows skin again, while the
    // lipstick on the other layer keeps (1, 1) painted.
    clearSignal()->Dispatch(Category::Cheek);
    EXPECT_TRUE(Same(At(*kit, 5, 5), kSkin));
    EXPECT_FALSE(Same(At(*kit, 1, 1), kSkin));
    EXPECT_EQ(makeup->faceEffects, 1);

    std::shared_ptr<eng::Material> brow = Renderer(QuibRoleRendererID::EyeBrow)->GetMaterial();
    // Holding the pointer keeps the first texture alive, so the comparison after the clear tells
    // whether that same object was put back and not merely an equal one.
    const std::shared_ptr<eng::Asset> origin = brow->GetTexture("_MainTex");
    makeup->SetCategoryData(data->categories[2]);
    makeup->SetItemData(Item(Category::Eyebrow, 2, "mk/red"));
    // For a change category a touch on the brows is enough: the whole texture is replaced by the
    // item's, whatever point was hit.
    Stroke(OverBrow());
    const auto changed = std::dynamic_pointer_cast<eng::Texture2D>(brow->GetTexture("_MainTex"));
    ASSERT_NE(changed, nullptr);
    EXPECT_NE(changed, origin);
    EXPECT_TRUE(Same(changed->GetPixels32().at(0), kRed));
    EXPECT_EQ(callbacks.back(), "Eyebrow_2");

    // A paint category's clear leaves a change executor alone.
    clearSignal()->Dispatch(Category::Lipstick);
    EXPECT_EQ(brow->GetTexture("_MainTex"), changed);
    clearSignal()->Dispatch(Category::Eyebrow);
    EXPECT_EQ(brow->GetTexture("_MainTex"), origin);
    // The Lipstick clear was sent while Eyebrow was current, so it did not touch the face's layers
    // either.
    EXPECT_FALSE(Same(At(*kit, 1, 1), kSkin));
}

TEST_F(MakeupControlTest, ClearPutsTheCollidersBackAsTheyWere) {
    data->categories = {PaintCategory(Category::Lipstick, Layer::Head, 1),
                        ChangeCategory(Category::Eyebrow, Layer::EyeBrow)};
    eng::SkinnedMeshRenderer* face = Renderer(QuibRoleRendererID::Head);
    eng::SkinnedMeshRenderer* brow = Renderer(QuibRoleRendererID::EyeBrow);
    // The face starts without a collider and the brows with one that has no mesh. Both starting
    // states must be found again after Clear.
    ASSERT_EQ(face->Owner()->GetComponent<eng::MeshCollider>(), nullptr);
    CountingMakeupControl* makeup = MakeControl();
    auto* faceCollider = face->Owner()->GetComponent<eng::MeshCollider>();
    ASSERT_NE(faceCollider, nullptr);
    // A baked copy, not the renderer's own mesh.
    EXPECT_NE(faceCollider->SharedMesh(), nullptr);
    EXPECT_NE(faceCollider->SharedMesh(), face->sharedMesh);
    // The brows' own collider is reused and given a mesh, whereas the face had to get a new
    // collider.
    EXPECT_NE(brow->Owner()->GetComponent<eng::MeshCollider>()->SharedMesh(), nullptr);

    makeup->Clear();
    // The collider added to the face is gone only after a frame has run, so the lookups have to
    // wait for it.
    engine_->RunFrames(1);
    EXPECT_EQ(face->Owner()->GetComponent<eng::MeshCollider>(), nullptr);
    ASSERT_NE(brow->Owner()->GetComponent<eng::MeshCollider>(), nullptr);
    // The brows keep their collider but lose the mesh lent to it, as they had none before.
    EXPECT_EQ(brow->Owner()->GetComponent<eng::MeshCollider>()->SharedMesh(), nullptr);
    Stroke(OverFaceTexel(1, 1));
    EXPECT_TRUE(callbacks.empty());
}

TEST_F(MakeupControlTest, WithoutMakeupDataInitLogsOneErrorAndSignalsDoNothing) {
    CountingMakeupControl* makeup = MakeControl(false);
    EXPECT_EQ(console_.Count("->Init: make-up data NOT bound!"), 1);
    // Without data there are no categories to make executors from, so the lookup gives null.
    EXPECT_EQ(makeup->GetExecutor(Layer::Head), nullptr);
    Stroke(OverFaceTexel(1, 1));
    clearSignal()->Dispatch(Category::Lipstick);
    // Counts only go up, so a sum of zero means that each of the three is zero.
    EXPECT_EQ(makeup->paintEffects + makeup->paintEndEffects + makeup->faceEffects, 0);
}

// Painted into a make-up layer of the character's face, a stroke shows over the skin in the next
// render, and in every render after the control has been cleared and gone with its scene.
TEST_F(MakeupControlTest, AStrokeOnAFaceLayerShowsInEveryLaterRender) {
    auto face = Renderer(QuibRoleRendererID::Head)->GetMaterial();
    face->SetShader(eng::Shader::Find("Character"));
    // The layer starts fully transparent, so that before painting, and beside the stroke
    // afterwards, the skin below it shows unchanged.
    face->SetTexture("_LayerTex1", SolidTexture(kSide, kSide, {0, 0, 0, 0}));
    // Sends the paint to the layer's texture instead of the main one. It is set before MakeControl
    // so that the control finds it when it is initialised.
    data->property = "_LayerTex1";
    data->categories = {PaintCategory(Category::Lipstick, Layer::Head_Layer1, 1)};
    CountingMakeupControl* makeup = MakeControl();
    makeup->SetCategoryData(data->categories[0]);
    makeup->SetItemData(Item(Category::Lipstick, 1, "mk/red"));
    Stroke(OverFaceTexel(1, 2));

    auto target = std::make_shared<eng::RenderTarget>(60, 60, 24);
    // The target is set after the stroke. The points to read are projected anew below, so they are
    // pixels of this 60 x 60 image and not the touch point used for painting.
    camera->SetTargetTexture(target);
    const auto render = [&](const char* when) {
        camera->Render();
        const auto at = [&](int x, int y) {
            // The middle of the texel in the quad's local space: x 1 gives 1.5 / 8 × 2 - 1 =
            // -0.625, and x 5 gives 0.375.
            const eng::Vector3 p = camera->WorldToScreenPoint(
                Renderer(QuibRoleRendererID::Head)
                    ->Owner()
                    ->GetTransform()
                    .TransformPoint({(x + 0.5f) / kSide * 2 - 1, (y + 0.5f) / kSide * 2 - 1, 0}));
            return target->Pixel32(static_cast<int>(p.x), static_cast<int>(p.y));
        };
        // Both samples lie in the same row, four texels apart.
        const eng::Color32 painted = at(1, 2), bare = at(5, 2);
        // The painted texel is judged by limits, because blending may shift the red a little. The
        // bare one must match the skin exactly, as a transparent layer may not alter it.
        EXPECT_TRUE(painted.r > 200 && painted.g < 60 && painted.b < 60)
            << when << ": the painted texel " << int(painted.r) << " " << int(painted.g) << " "
            << int(painted.b);
        EXPECT_TRUE(Same(bare, kSkin)) << when << ": the skin beside it";
    };
    render("while painting");
    // From here on nothing of the control is left, so the second render passes only if the face's
    // material still holds the painted layer.
    makeup->Clear();
    eng::SceneObject::Destroy(makeup->Owner());
    engine_->RunFrames(1);
    render("after the control has gone");
}

// A stroke with a one-texel brush over the face's texels (1, 1), (2, 1) and then (5, 1): each
// step paints its texel, and the jump of a quarter of the texture leaves (3, 1) and (4, 1)
// unbridged; the picture written as PNG and read back is the golden one.
TEST_F(MakeupControlTest, AScriptedStrokeOnTheFaceMatchesTheGoldenPicture) {
    data->categories = {PaintCategory(Category::Lipstick, Layer::Head, 1)};
    CountingMakeupControl* makeup = MakeControl();
    makeup->SetCategoryData(data->categories[0]);
    makeup->SetItemData(Item(Category::Lipstick, 1, "mk/red"));
    // The end signal is sent only once, after the third step, so the three touches form a single
    // stroke.
    for (int x : {1, 2, 5}) paintSignal()->Dispatch(OverFaceTexel(x, 1), Category::Lipstick);
    endSignal()->Dispatch(Category::Lipstick);

    const std::filesystem::path written = content_.Path() / "stroke.png";
    ASSERT_TRUE(makeup->CurrentExecutor()->PaintKit()->TargetTexture()->SavePng(written));
    // Both pictures go through the same decoding, so they are compared as decoded pixels and not
    // as file bytes. Binary mode keeps the bytes from being changed as text.
    const auto read = [](const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        return eng::Texture2D::Decode(bytes, nullptr);
    };
    const auto picture = read(written);
    const auto golden = read(std::filesystem::path(GLIMMER_CONTENT_DIR) / ".." / "tests" / "kit" /
                             "role" / "paint" / "golden" / "face_stroke.png");
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(golden, nullptr);
    ASSERT_EQ(picture->Width(), golden->Width());
    const std::vector<eng::Color32> got = picture->GetPixels32(), want = golden->GetPixels32();
    // With equal widths, an equal number of pixels also means equal heights, and it keeps the
    // index below inside both lists.
    ASSERT_EQ(got.size(), want.size());
    // The index is turned back into a position for the message: 13 is texel 5, 1.
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_TRUE(Same(got[i], want[i])) << "texel " << i % kSide << ", " << i / kSide;
}

TEST(MakeupBlendColor, WhiteEqualsThePaintRuleAndAColourScalesThePatternFirst) {
    // The kit is used alone, with no control or scene, because only its pixel arithmetic is
    // tested.
    QuibMakeupPaintKit kit;
    kit.CurrentPattern = ColorPattern(kRed);
    struct Case {
        eng::Color32 layer;
        std::uint8_t mask, brush;
        eng::Color32 mix, pattern;
    };
    // A blank layer at full strength, a half-covered mix of uneven values, and a mask of 0. White
    // scales each channel by 255 / 255, so the two rules must agree on all of them.
    const Case cases[] = {
        {{0, 0, 0, 0}, 255, 255, {128, 128, 128, 255}, {200, 100, 0, 255}},
        {{9, 9, 9, 40}, 10, 90, {30, 200, 128, 255}, {127, 128, 255, 80}},
        {{1, 2, 3, 4}, 0, 90, {30, 200, 128, 255}, {127, 128, 255, 80}},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(Same(kit.PaintPixelBlendColor(c.layer, c.mask, c.brush, c.mix, c.pattern,
                                                  {255, 255, 255, 255}),
                         kit.PaintPixel(c.layer, c.mask, c.brush, c.mix, c.pattern)));
    }
    // 200 × 128 / 255 = 100 is below 128: 2 × 100 × 128 / 255 = 100, where 200 alone gives 201.
    const eng::Color32 tinted = kit.PaintPixelBlendColor(
        {0, 0, 0, 0}, 255, 255, {128, 128, 128, 255}, {200, 200, 200, 255}, {128, 128, 128, 255});
    // Red is enough here: layer, mix, pattern and tint are all grey, so the three colour channels
    // go through the same numbers.
    EXPECT_EQ(tinted.r, 100);
    EXPECT_EQ(kit.PaintPixel({0, 0, 0, 0}, 255, 255, {128, 128, 128, 255}, {200, 200, 200, 255}).r,
              201);
}

}  // namespace
}  // namespace role::test
