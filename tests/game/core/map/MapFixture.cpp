/*
 * Builds the world the map tests run in: a content folder with a small map written as JSON, the
 * services and signals the map asks for, and the modules that control it. The constructor picks
 * the folder by the number of final stars and passes it to the rules fixture. SetUp binds and
 * creates the rest, and a test calls MakeMap once it has set the rules it needs. TearDown removes
 * the map first, then the modules and the controller. The JSON helpers share ids with the
 * references in SmallMap, so an id changed in one place must be changed in the other.
 */
#include "game/core/map/MapFixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "engine/Random.h"
#include "engine/test/TestContent.h"
#include "game/core/common/CinemaSwitchControl.h"
#include "game/core/common/CinemaSwitchModule.h"
#include "game/core/common/GroupItemStateModel.h"
#include "game/core/map/MapAvatarModule.h"
#include "game/core/map/MapEndShowModule.h"
#include "game/core/map/MapEntranceControlModule.h"
#include "game/core/map/MapSceneSignals.h"
#include "game/core/map/MapSignals.h"
#include "game/core/map/MapStylingControlModule.h"
#include "kit/core/KitSignals.h"
#include "kit/main/QuibMainController.h"
#include "kit/resources/QuibLoad.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace game::test {

namespace {

// The bubble's head bone path, 1.8 above the figure.
std::string HeadBone() {
    // Built from the head outwards: each turn of the loop wraps the text so far in a new parent,
    // so the list starts at the neck and Bip001 ends up outermost. Only the head has a position,
    // so its height of 1.8 is also its height above the animator's object.
    std::string bones = R"({"name": "Bip001 Head", "transform": {"position": [0, 1.8, 0]}})";
    for (const char* name : {"Bip001 Neck1", "Bip001 Neck", "Bip001 Spine2", "Bip001 Spine1",
                             "Bip001 Spine", "Bip001 Pelvis", "Bip001"})
        bones = std::string(R"({"name": ")") + name + R"(", "children": [)" + bones + "]}";
    return bones;
}

// One figure: its trigger box, and its animator object (named as the sound table) with an
// outline; the dress-up figure has a head bone.
std::string Figure(const std::string& id, const std::string& animatorName, float x) {
    // From the id Dressup come the ids DressupNpc and DressupAnim, and the reference to the
    // animator names the object's id and then the component's type. The box has its centre at
    // height 1 and is 2 high, so it stands on the ground and ends at 2. Only Dressup gets the head
    // bone; the other figures' animator objects have an empty list of children.
    return R"({"id": ")" + id + R"(Npc", "name": "NPC", "transform": {"position": [)" +
           std::to_string(x) + R"(, 0, 6]},
        "components": [
          {"type": "game::MapEntranceNPC", "fields": {"_mainAnimator": {"ref": ")" +
           id +
           R"(Anim#eng::Animator"}}},
          {"type": "eng::BoxCollider", "fields": {"center": [0, 1, 0], "size": [1, 2, 1]}}],
        "children": [{"id": ")" +
           id + R"(Anim", "name": ")" + animatorName + R"(",
          "components": [{"type": "eng::Animator"}, {"type": "eng::Outline"}],
          "children": [)" +
           (id == "Dressup" ? HeadBone() : std::string()) + "]}]}";
}

// The entrance refers to its figure and its camera by ids made from its own, so each id may be
// used once in a map. The fields text is a list of JSON members without braces. It must not be
// empty, because a comma follows it.
std::string Entrance(const std::string& id, const std::string& type, const std::string& fields,
                     const std::string& animatorName, float x) {
    // The camera has the figure's x and stands at z 3, three units from the figure at z 6. Its
    // priority of 1 is below the main view's 20, so a map without an entrance in progress opens on
    // the main view.
    return R"({"name": ")" + id + R"(", "components": [{"type": ")" + type + R"(", "fields": {)" +
           fields + R"(, "_npc": {"ref": ")" + id + R"(Npc#game::MapEntranceNPC"},
           "_cameraPoint": {"ref": ")" +
           id + R"(Cam#vcam::VirtualCamera"}}}],
        "children": [{"id": ")" +
           id + R"(Cam", "name": "Camera", "transform": {"position": [)" + std::to_string(x) +
           R"(, 1, 3]},
          "components": [{"type": "vcam::VirtualCamera", "fields": {"priority": 1}}]}, )" +
           Figure(id, animatorName, x) + "]}";
}

// Three stars in a row, with the ids <id>0 to <id>2.
std::string Stars(const std::string& id, float y) {
    std::string list;
    for (int i = 0; i < 3; ++i) {
        // The comma goes before each star but the first, since JSON allows none after the last
        // item.
        if (i) list += ", ";
        const std::string name = id + std::to_string(i);
        // The x values are i - 1, that is -1, 0 and 1, so the middle of the row is at 0.
        list += R"({"id": ")" + name + R"(", "name": ")" + name +
                R"(", "transform": {"position": [)" + std::to_string(i - 1) + ", " +
                std::to_string(y) + ", 6]}}";
    }
    return list;
}

// The four entrances have the ids 1, 2, 5 and 6, and tests use the absent ones, such as Hair, as
// unknown ids. Some references point to objects further down: the photo entrance names "ui", which
// is defined near the end, so references are resolved once the whole tree is read. The order of
// the entrances matters too, as the first one registered keeps its id. Both rows of stars are at
// height 3, so each light star lies on the dark star with the same number.
std::string SmallMap() {
    return R"({"name": "SmallMap", "children": [
      {"name": "MapCamera", "tag": "MainCamera", "components": [
        {"type": "eng::Camera", "fields": {"fieldOfView": 60}}, {"type": "vcam::Brain"}]},
      {"id": "main", "name": "MainView", "components": [
        {"type": "vcam::VirtualCamera", "fields": {"priority": 20}}]},
      {"name": "Entrances", "components": [
        {"type": "game::MapEntranceControl", "fields": {
          "_mainVirtualCamera": {"ref": "main#vcam::VirtualCamera"}}}],
       "children": [)" +
           Entrance("Dressup", "game::MapStylingModuleEntrance",
                    R"("_entranceId": 1, "_stylingType": 1, "_stylingSceneId": 4)", "muartist",
                    -2) +
           ", " +
           Entrance("Makeup", "game::MapStylingModuleEntrance",
                    R"("_entranceId": 2, "_stylingType": 2, "_stylingSceneId": 5)", "dustylist",
                    -1) +
           ", " +
           Entrance("Photo", "game::MapStylingPhotoEntrance",
                    R"("_entranceId": 5, "_stylingType": 5, "_popupAssetPath": "test/StagePopup",
                       "_popupUiPoint": {"ref": "ui"})",
                    "photo", 1) +
           ", " +
           Entrance("Contest", "game::MapContestEntrance", R"("_entranceId": 6)", "floormanager",
                    2) +
           R"(]},
      {"name": "Styling", "components": [{"type": "game::MapStylingControl"}]},
      {"name": "EndShow", "components": [{"type": "game::MapEndShowControl"}]},
      {"name": "StarBar", "components": [{"type": "game::MapContestStarBar", "fields": {
          "_drakStars": [{"ref": "d0"}, {"ref": "d1"}, {"ref": "d2"}],
          "_lightStars": [{"ref": "l0"}, {"ref": "l1"}, {"ref": "l2"}],
          "_stylingStarPrefab": {"asset": "test/FlyingStar"},
          "_stylingStarParent": {"ref": "ui"},
          "_lightRenderer": {"ref": "glow#eng::MeshRenderer"},
          "_lightAnimTextures": [{"asset": "map/star_glow_1"}, {"asset": "map/star_glow_2"},
                                 {"asset": "map/star_glow_3"}]}}],
       "children": [)" +
           Stars("d", 3) + ", " + Stars("l", 3) + R"(,
        {"id": "glow", "name": "Glow", "components": [
          {"type": "eng::MeshRenderer", "fields": {"materials": [{"asset": "map/star_glow"}]}}]}]},
      {"name": "UI", "components": [{"type": "eng::Camera", "fields": {"orthographic": true}}],
       "children": [
        {"id": "ui", "name": "Canvas", "components": [{"type": "eng::UiRect"}]},
        {"id": "avatar", "name": "Avatar", "components": [
          {"type": "eng::UiRect"}, {"type": "eng::TextureImage"},
          {"type": "game::MapAvatarDisplayer", "fields": {"_iconImage": {"ref": "avatar#eng::TextureImage"}}}]},
        {"name": "LevelBar", "components": [
          {"type": "eng::UiRect"},
          {"type": "game::MapAvatarLevelBar", "fields": {
            "_levelText": {"ref": "level#eng::Text"}, "_seasonText": {"ref": "season#eng::Text"}}}],
         "children": [
          {"id": "level", "name": "Level", "components": [{"type": "eng::UiRect"}, {"type": "eng::Text"}]},
          {"id": "season", "name": "Season", "components": [{"type": "eng::UiRect"}, {"type": "eng::Text"}]}]},
        {"id": "bubble", "name": "Bubble", "components": [
          {"type": "eng::UiRect"},
          {"type": "kit::QuibTweenScale", "fields": {"tweenTime": 0.1}},
          {"type": "kit::QuibTweenShowOrHide", "fields": {"showTime": 0.1}},
          {"type": "game::MapEntranceNPCBubble", "fields": {
            "_entity": {"ref": "bubble#kit::QuibTweenShowOrHide"}}}]}]}
    ]})";
}

// A copy of the shipped content per number of final stars a contest needs.
const std::filesystem::path& Content(int finalStarMax) {
    // Static, so each star count gets its folder once and tests with the same count share it. The
    // folders last until the program ends, which keeps the returned path valid for later fixtures.
    static std::map<int, std::unique_ptr<eng::test::TestContent>> contents;
    // Looking up a new count adds an empty pointer, which the block below fills. References into a
    // std::map stay valid when other entries are added.
    std::unique_ptr<eng::test::TestContent>& content = contents[finalStarMax];
    if (!content) {
        // Filled as a local and moved into the map at the end. If a step throws, the entry stays
        // empty and the next call starts again, so a half-written folder is never handed out.
        auto folder = std::make_unique<eng::test::TestContent>();
        // The mirror comes first, so the files written afterwards take the place of shipped files
        // with the same name.
        folder->Mirror(GLIMMER_CONTENT_DIR);
        folder->Write("Resources/test/SmallMap.tmpl.json", SmallMap());
        // Each popup has just a modal view and the popup base, with nothing that closes it by
        // itself. The tests do the closing.
        for (const char* popup : {"RankVideoPopup", "SeasonPopup", "Panel_RateUSPop"}) {
            folder->Write(std::string("Resources/") + popup + ".tmpl.json",
                          std::string(R"({"name": ")") + popup +
                              R"(", "components": [{"type": "presentation::AppModalView"},
                                                       {"type": "kit::QuibGenericPopupBase"}]})");
        }
        // The component named here is a test type, which the constructor below registers before a
        // test can open the popup.
        folder->Write(
            "Resources/test/StagePopup.tmpl.json",
            R"({"name": "StagePopup", "components": [{"type": "game::test::TestStagePopup"}]})");
        folder->Write("Resources/test/BrokenPopup.tmpl.json", R"({"name": "BrokenPopup"})");
        folder->Write("Resources/test/FlyingStar.tmpl.json",
                      R"({"name": "FlyingStar", "components": [{"type": "eng::UiRect"}]})");
        const std::filesystem::path config = folder->Path() / "Resources/gld/styling_config.json";
        std::ifstream in(config);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string shipped = R"("FinalStarMaxCount": 3)";
        // The text must occur in the shipped file exactly like this, spaces included. If it does
        // not, find gives npos and replace throws std::out_of_range, so a changed config stops the
        // tests instead of being used with the wrong count. For 5, the entry becomes
        // "FinalStarMaxCount": 5.
        text.replace(text.find(shipped), shipped.size(),
                     R"("FinalStarMaxCount": )" + std::to_string(finalStarMax));
        folder->Write("Resources/gld/styling_config.json", text);
        content = std::move(folder);
    }
    return content->Path();
}

}  // namespace

// The folder is made while the base class's argument is worked out, so the content is complete
// before the rules fixture gets its path.
MapFixture::MapFixture(int finalStarMax) : RulesFixture(Content(finalStarMax)) {
    meta::Registry& registry = meta::Registry::Global();
    // The registry is global and outlasts a single test, so the type is registered by the first
    // fixture and skipped by later ones.
    if (!registry.FindByName("game::test::TestStagePopup")) {
        // The interface is registered along with the type, so the component can be looked up as a
        // stage popup and not only under its own class.
        registry.Type<TestStagePopup>("game::test::TestStagePopup")
            .Base<eng::Behaviour>()
            .Implements<IMapStagePopup>();
    }
}

void MapFixture::SetUp() {
    // A fixed seed for each test makes random picks, such as idle waits and invitation sounds, the
    // same from run to run and independent of the tests that ran before.
    eng::Random::Seed(11);
    ioc::InjectionBinder& shared = Main().Injection();
    // The fixture's own recorder acts as the modal manager, which is how tests see popup names and
    // refuse popups. It is bound in the main context and marked as cross-context, so the game's
    // context can reach it too.
    shared.Bind<kernel::IModalityManager>()
        .ToValue(static_cast<kernel::IModalityManager*>(&modals))
        .CrossContext();
    shared.Bind<presentation::SoundManagerReadySignal>().ToSingleton().CrossContext();
    shared.Bind<presentation::SoundManager>().ToSingleton().CrossContext();
    // Each signal is bound as a singleton, so the test that sends it and the map object that
    // listens to it share one instance.
    ioc::InjectionBinder& game = Game().Injection();
    game.Bind<kit::UpdateRvStatusSignal>().ToSingleton();
    game.Bind<GroupItemStateModel>().ToSingleton();
    game.Bind<MapHitSceneElementSignal>().ToSingleton();
    game.Bind<MapSceneEnteredSignal>().ToSingleton();
    game.Bind<MapSceneReturnedFromReplaySignal>().ToSingleton();
    game.Bind<MapRecordCameraInfoSignal>().ToSingleton();
    (void)Rules();

    controllerObject = eng::SceneObject::Create("QuibMainController");
    eng::SceneObject* mask = eng::SceneObject::Create("ScreenMask", controllerObject.Get());
    // The mask is switched off before the controller gets it, so a test starts with the screen
    // uncovered.
    mask->SetActive(false);
    controllerObject->AddComponent<kit::QuibMainController>()->m_ScreenMask = mask;
    // The modules hang on or under this one object, so TearDown can find them with one search and
    // destroy them with one call.
    modules = eng::SceneObject::Create("MapModules");
    modules->AddComponent<CinemaSwitchModule>()->Init({});
    auto* entrances = eng::SceneObject::Create("Entrance", modules.Get())
                          ->AddComponent<MapEntranceControlModule>();
    // Init is called by hand for each module, as no module container runs here to do it.
    entrances->Init({});
    // The module container binds its modules so; these are made by hand.
    kit::QuibRoot::BindValue<MapEntranceControlModule>(entrances);
    eng::SceneObject::Create("Styling", modules.Get())
        ->AddComponent<MapStylingControlModule>()
        ->Init({});
    eng::SceneObject::Create("EndShow", modules.Get())->AddComponent<MapEndShowModule>()->Init({});
    eng::SceneObject::Create("Avatar", modules.Get())->AddComponent<MapAvatarModule>()->Init({});
    // One frame lets the new components start before a test builds the map.
    engine.RunFrames(1);
}

void MapFixture::TearDown() {
    // The reference is empty when MakeMap failed or was never called. The map goes first and gets
    // a frame to finish, so its objects are cleaned up while the modules still exist.
    if (map) eng::SceneObject::Destroy(map.Get());
    engine.RunFrames(1);
    // The value was bound by hand in a root shared by all tests, so it is unbound by hand before
    // its module is destroyed. Otherwise the next test could find the old pointer.
    kit::QuibRoot::Unbind<MapEntranceControlModule>();
    // Clean runs before the modules are destroyed, while their objects can still be used. The
    // search includes the parent object, which holds the camera switch module itself.
    for (kit::QuibModuleBase* module : modules->GetComponentsInChildren<kit::QuibModuleBase>())
        module->Clean();
    eng::SceneObject::Destroy(modules.Get());
    eng::SceneObject::Destroy(controllerObject.Get());
    // The last frame carries out the destroys, so the next test does not find these objects.
    engine.RunFrames(1);
}

eng::SceneObject* MapFixture::MakeMap() {
    // The fixture keeps a single reference, so a test that wants a second map destroys the first
    // one before it calls this again.
    map = kit::QuibLoad::Instantiate("test/SmallMap", nullptr, kit::QuibLoad::TransStayOption::Non);
    if (!map) return nullptr;
    // The switch control gets this map's brain before the first frame. Without a brain a camera
    // switch ends at once as failed, and no blend could be tested.
    if (auto* control = kit::QuibRoot::GetInstance<CinemaSwitchControl>())
        control->SetCameraEntiry(Brain());
    // This frame starts the map's components, so the caller gets a map with its entrances
    // registered and its stars laid out.
    engine.RunFrames(1);
    return map.Get();
}

// The name is given without its folder: "button_click_02" is looked up as
// "Sounds/button_click_02". Only the main layer is asked, and without a sound manager the answer
// is false.
bool MapFixture::Playing(const std::string& sound) {
    auto* sounds = kit::QuibRoot::GetInstance<presentation::SoundManager>();
    return sounds && sounds->IsClipPlaying("Sounds/" + sound, presentation::SoundLayer::Main);
}

// True as soon as no switch has a camera, so it also returns true when none was started; a test
// must send its signal first. False means the limit ran out: 5 seconds give 5 * 30 + 2 = 152
// frames. The control is used without a null check, so the switch module from SetUp must still be
// there.
bool MapFixture::RunUntilSwitched(float seconds) {
    auto* control = kit::QuibRoot::GetInstance<CinemaSwitchControl>();
    return engine.RunUntil([control] { return !control->CurrentVirtualCamera(); },
                           static_cast<int>(seconds * 30) + 2);
}

}  // namespace game::test
