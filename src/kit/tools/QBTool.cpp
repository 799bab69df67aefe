/*
 * Converts between engine objects, screen positions, colours, times and text, and finds or
 * destroys scene objects. Positions pass from the scene camera through screen coordinates to the
 * UI camera; pictures pass from file to texture to sprite to image. The methods keep no state
 * between calls beyond a constant table of colour names, but the random picks advance the engine's
 * shared generator. A missing camera, component or file gives a neutral result, such as the input
 * point, zero or null, so callers have to test for it where the difference matters.
 */
#include "kit/tools/QBTool.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "engine/App.h"
#include "engine/Console.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/MeshRenderer.h"
#include "engine/gfx/ParticleSystem.h"
#include "engine/gfx/Screen.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"
#include "foundation/text/Format.h"
#include "kernel/app/GameApplication.h"
#include "kernel/modules/IContextRoot.h"
#include "kit/core/QuibMainHolder.h"

namespace kit {

ioc::Context* QBTool::GameContext() {
    kernel::IGameApplication* application = kernel::GameApplication::Instance();
    // The application, its context root and the root's game context can each be absent; the chain
    // carries null onward, so the single log below covers all three cases and GetInstance returns
    // null.
    kernel::IContextRoot* root =
        application ? kernel::IContextRoot::Find(application->ModuleContainer()) : nullptr;
    ioc::Context* context = root ? root->GameContext() : nullptr;
    if (!context) eng::Console::LogError("QBTool->GetInstance: no game context");
    return context;
}

eng::Vector3 QBTool::GetScreenToUIWorldPos(eng::Vector2 screenPoint) {
    eng::Camera* camera = QuibMainHolder::UICamera();
    if (!camera) return {screenPoint.x, screenPoint.y, 0};
    // The depth handed to the camera is 0 here, whereas the Vector3 overload hands over the
    // caller's own z.
    return camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0});
}

eng::Vector3 QBTool::GetScreenToUIWorldPos(eng::Vector3 ScreenPos) {
    eng::Camera* camera = QuibMainHolder::UICamera();
    return camera ? camera->ScreenToWorldPoint(ScreenPos) : ScreenPos;
}

eng::Vector3 QBTool::GetUIToScreenPos(eng::Vector3 WorldPosition) {
    eng::Camera* camera = QuibMainHolder::UICamera();
    return camera ? camera->WorldToScreenPoint(WorldPosition) : WorldPosition;
}

eng::Vector3 QBTool::GetSceneToScreenPos(eng::Vector3 WorldPosition) {
    eng::Camera* camera = eng::Camera::Main();
    return camera ? camera->WorldToScreenPoint(WorldPosition) : WorldPosition;
}

eng::Vector3 QBTool::GetSceneToUIWorldPos(eng::Vector3 SceneWorldPos) {
    // The screen point is a Vector3, so the overload that keeps z is chosen: the depth measured by
    // the main camera goes into the UI camera's conversion, and z is flattened only afterwards.
    eng::Vector3 ui = GetScreenToUIWorldPos(GetSceneToScreenPos(SceneWorldPos));
    ui.z = 0;
    return ui;
}

eng::Vector2 QBTool::GetSceneSize(float z) {
    eng::Camera* camera = eng::Camera::Main();
    return camera ? GetSceneSize(*camera, z) : eng::Vector2{};
}

eng::Vector2 QBTool::GetSceneSize(const eng::Camera& camera, float z) {
    // Projecting a point at z yields the depth that ScreenToWorldPoint needs, so both screen
    // corners are mapped back at that same depth.
    const float depth = camera.WorldToScreenPoint({0, 0, z}).z;
    const eng::Vector3 a = camera.ScreenToWorldPoint({0, 0, depth});
    const eng::Vector3 b =
        camera.ScreenToWorldPoint({static_cast<float>(eng::Screen::Width()),
                                   static_cast<float>(eng::Screen::Height()), depth});
    // The absolute values keep the size positive when the camera's view makes the second corner's
    // coordinate the smaller one.
    return {std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
}

eng::Vector2 QBTool::GetWindowSize() {
    for (eng::Canvas* canvas : eng::World::Current().FindObjectsOfType<eng::Canvas>()) {
        const eng::UiRect* rect = canvas->Owner()->GetComponent<eng::UiRect>();
        // A canvas without a rectangle is passed over, and the search goes on to the next one.
        if (!rect) continue;
        // A canvas made this frame has not been laid out yet.
        canvas->Layout();
        const eng::Rect r = rect->GetRect();
        return {r.width, r.height};
    }
    return {};
}

eng::Rect QBTool::AutoAdaptImage(const eng::UiRect& pRect, const eng::Texture2D& pTargetImage) {
    eng::Rect uv{0, 0, 1, 1};
    const eng::Rect target = pRect.GetRect();
    const auto tw = static_cast<float>(pTargetImage.Width());
    const auto th = static_cast<float>(pTargetImage.Height());
    // An empty rectangle has no proportions to match and would lead to a division by zero, so the
    // whole picture is shown.
    if (target.width <= 0 || target.height <= 0) return uv;
    // The picture is relatively taller than the rectangle: its full width is used and top and
    // bottom are cropped equally. For a 100 x 200 picture in a 100 x 100 rectangle, height is 100
    // / (100 / 100 * 200) = 0.5 and y is 0.25, the middle half.
    if (th / tw > target.height / target.width) {
        uv.height = target.height / (target.width / tw * th);
        uv.y = std::fabs(1 - uv.height) * 0.5f;
    } else {
        // The mirrored case crops left and right: a 200 x 100 picture in a 100 x 100 rectangle
        // gets width 0.5 and x 0.25.
        uv.width = target.width / (target.height / th * tw);
        uv.x = std::fabs(1 - uv.width) * 0.5f;
    }
    return uv;
}

std::shared_ptr<eng::Sprite> QBTool::TextureToSprite(std::shared_ptr<eng::Texture2D> texture) {
    if (!texture) return nullptr;
    // Measured before the call below, which gives the texture pointer away.
    const eng::Rect whole{0, 0, static_cast<float>(texture->Width()),
                          static_cast<float>(texture->Height())};
    return eng::Sprite::Create(std::move(texture), whole, {0.5f, 0.5f});
}

std::shared_ptr<eng::Sprite> QBTool::GetSprite(const std::string& pPath, bool nonReandable) {
    std::error_code ec;
    // The error_code overload keeps a failed file check from throwing. A missing file returns null
    // without a log, unlike a picture that fails to decode.
    if (!std::filesystem::is_regular_file(pPath, ec)) return nullptr;
    std::ifstream in(pPath, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    std::shared_ptr<eng::Texture2D> texture = eng::Texture2D::Decode(bytes, &error);
    if (!texture) {
        eng::Console::LogError("QBTool->GetSprite: [" + pPath + "] " + error);
        return nullptr;
    }
    texture->Apply(false, nonReandable);
    return TextureToSprite(std::move(texture));
}

bool QBTool::SetImageSprite(eng::Image* pImg, const std::string& pPath, eng::Vector2 pSize) {
    if (!pImg) return false;
    // Loaded before the image is touched, so a failure leaves the old sprite and size in place.
    std::shared_ptr<eng::Sprite> sprite = GetSprite(pPath, true);
    if (!sprite) return false;
    const eng::Rect picture = sprite->GetRect();
    pImg->sprite = sprite;
    const double bw = pSize.x, bh = pSize.y, pw = picture.width, ph = picture.height;
    eng::Vector2 size = pSize;
    // The picture is relatively wider than the box, so the width stays and the height shrinks: 200
    // x 100 in a 100 x 100 box gives 100 x 50. Otherwise the height stays: 100 x 200 gives 50 x
    // 100.
    if (bw / bh < pw / ph) {
        size.y = static_cast<float>(bw * ph / pw);
    } else {
        size.x = static_cast<float>(bh * pw / ph);
    }
    // An image without a rectangle still receives the sprite, and the call still reports success.
    if (auto* rect = pImg->Owner()->GetComponent<eng::UiRect>()) rect->SetSizeDelta(size);
    return true;
}

void QBTool::SetImageAlpha(eng::Image* pImg, float pAlpha) {
    if (!pImg) {
        eng::Console::LogError("找不到图片");
        return;
    }
    // The floor is about one step of an eight-bit channel (0.004 * 255 = 1.02). Values above 1 are
    // not limited.
    pImg->color.a = pAlpha <= 0 ? 0.004f : pAlpha;
}

// Writes the value as it is, without the floor of SetImageAlpha: 0 stays 0.
void QBTool::SetImageOpacity(eng::Image& img, float opacity) { img.color.a = opacity; }

void QBTool::SetImageOpacity(eng::SceneObject& obj, float opacity) {
    if (auto* image = obj.GetComponent<eng::Image>()) SetImageOpacity(*image, opacity);
}

void QBTool::SetMaterialAlpha(eng::Material& pMat, float pAlpha) {
    eng::Color color = pMat.GetColorValue();
    color.a = std::clamp(pAlpha, 0.0f, 1.0f);
    pMat.SetColorValue(color);
}

void QBTool::SetOpacity(eng::SceneObject& obj, const std::string& colorName, float opacity) {
    auto* renderer = obj.GetComponent<eng::MeshRenderer>();
    if (!renderer) return;
    for (const std::shared_ptr<eng::Material>& material : renderer->GetMaterials()) {
        if (!material) continue;
        // Read first so that only alpha changes and the named colour keeps its red, green and
        // blue.
        eng::Color color = material->GetColor(colorName);
        color.a = opacity;
        material->SetColor(colorName, color);
    }
}

void QBTool::SetColor(eng::SceneObject& obj, eng::Color color) {
    auto* renderer = obj.GetComponent<eng::MeshRenderer>();
    if (!renderer) return;
    for (const std::shared_ptr<eng::Material>& material : renderer->GetMaterials()) {
        // Replaces the whole colour, alpha included, unlike SetOpacity.
        if (material) material->SetColorValue(color);
    }
}

eng::Color QBTool::Color255To1(eng::Color pColor) {
    return Color255To1(pColor.r, pColor.g, pColor.b, pColor.a);
}

eng::Color QBTool::Color255To1(float r, float g, float b, float a) {
    return {r / 255, g / 255, b / 255, a / 255};
}

eng::Color QBTool::Color1To255(eng::Color pColor) {
    // Rounded in double: 0.5f * 255 is exactly 127.5, which goes to the even 128.
    const auto round = [](float v) {
        // Nothing is clamped: a channel of 2 becomes 510.
        return static_cast<float>(std::nearbyint(static_cast<double>(v) * 255.0));
    };
    return {round(pColor.r), round(pColor.g), round(pColor.b), round(pColor.a)};
}

std::string QBTool::ColorToString(eng::Color color) {
    const eng::Color32 c = eng::ToColor32(color);
    // Eight digits and the terminating zero.
    char text[9];
    std::snprintf(text, sizeof text, "%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    return text;
}

eng::Color QBTool::StringToColor(const std::string& str) {
    if (str.empty()) return eng::Color::White();
    // Built on the first call that gets here and reused afterwards. The keys are lower case, which
    // is why the lookup uses a lowered copy of the text.
    static const std::map<std::string, std::string, std::less<>> kNames = {
        {"red", "FF0000FF"},      {"cyan", "00FFFFFF"},      {"blue", "0000FFFF"},
        {"darkblue", "0000A0FF"}, {"lightblue", "ADD8E6FF"}, {"purple", "800080FF"},
        {"yellow", "FFFF00FF"},   {"lime", "00FF00FF"},      {"fuchsia", "FF00FFFF"},
        {"white", "FFFFFFFF"},    {"silver", "C0C0C0FF"},    {"grey", "808080FF"},
        {"gray", "808080FF"},     {"black", "000000FF"},     {"orange", "FFA500FF"},
        {"brown", "A52A2AFF"},    {"maroon", "800000FF"},    {"green", "008000FF"},
        {"olive", "808000FF"},    {"navy", "000080FF"},      {"teal", "008080FF"},
        {"aqua", "00FFFFFF"},     {"magenta", "FF00FFFF"},
    };
    std::string hex = str;
    std::string lower = str;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    if (auto named = kNames.find(lower); named != kNames.end()) hex = named->second;
    // Checked before the digits are parsed, so std::stoi below meets only hexadecimal digits and
    // cannot throw. A leading "#" fails here too and gives white.
    if (!std::all_of(hex.begin(), hex.end(), [](unsigned char ch) { return std::isxdigit(ch); }))
        return eng::Color::White();
    // The short forms double each digit: "F80" becomes "FF8800" and then gets the opaque alpha
    // "FF", while "F808" becomes "FF880088".
    if (hex.size() == 3 || hex.size() == 4) {
        std::string wide;
        for (char ch : hex) wide.append(2, ch);
        hex = wide;
    }
    if (hex.size() == 6) hex += "FF";
    // Lengths such as 5 or 7 digits end here.
    if (hex.size() != 8) return eng::Color::White();
    // Channel i is the pair of digits at position 2 * i: in "FF8800FF", channel 1 reads "88",
    // which is 136 / 255, about 0.533.
    const auto channel = [&hex](int i) {
        return static_cast<float>(
                   std::stoi(hex.substr(static_cast<size_t>(i) * 2, 2), nullptr, 16)) /
               255.0f;
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

std::string QBTool::Vector3ToString(eng::Vector3 pos) {
    return foundation::Format("({0}, {1}, {2})", pos.x, pos.y, pos.z);
}

eng::Vector3 QBTool::CreateVecotr3(const std::string& str) {
    // Too short for two brackets, and size() - 2 would wrap around below.
    if (str.size() < 2) return {};
    const std::string inner = str.substr(1, str.size() - 2);
    std::vector<std::string> parts;
    size_t from = 0;
    // Splits at each comma and adds the rest after the last one, so a trailing comma leaves an
    // empty part: "1,2," yields "1", "2" and "", and the empty part is then refused as a number.
    for (size_t comma = inner.find(',');; comma = inner.find(',', from)) {
        parts.push_back(inner.substr(from, comma == std::string::npos ? comma : comma - from));
        if (comma == std::string::npos) break;
        from = comma + 1;
    }
    // A wrong count gives zero without a log; only a part that is not a number is logged.
    if (parts.size() != 3) return {};
    float values[3];
    for (size_t i = 0; i < 3; ++i) {
        const char* text = parts[i].c_str();
        char* end = nullptr;
        // strtof skips leading blanks, so the space that Vector3ToString puts after each comma is
        // accepted; the loop below skips trailing ones.
        values[i] = std::strtof(text, &end);
        const bool read = end != text;
        while (std::isspace(static_cast<unsigned char>(*end))) ++end;
        // Refuses a part with no number, one with text left over such as "1x", and the infinities
        // and NaN that strtof itself accepts or returns on overflow.
        if (!read || *end != '\0' || !std::isfinite(values[i])) {
            eng::Console::LogError("QBTool->CreateVecotr3: [" + str + "] is not three numbers");
            return {};
        }
    }
    return {values[0], values[1], values[2]};
}

std::string QBTool::RankSuffix(int pIndex) {
    // The teens of every hundred end in "th": 11th, 112th, 213th.
    const int lastTwo = std::abs(pIndex % 100);
    const char* ending = "th";
    if (lastTwo < 11 || lastTwo > 13) {
        // The remainder keeps the sign, so a negative number matches no case: 21 gives "21st", -1
        // gives "-1th".
        switch (pIndex % 10) {
            case 1:
                ending = "st";
                break;
            case 2:
                ending = "nd";
                break;
            case 3:
                ending = "rd";
                break;
            default:
                break;
        }
    }
    return std::to_string(pIndex) + ending;
}

std::string QBTool::DateToStirng(DateTime pTime) {
    const std::time_t t = std::chrono::system_clock::to_time_t(pTime);
    std::tm local{};
    // Fills the caller's own structure, where localtime would share one static buffer between
    // calls.
    localtime_r(&t, &local);
    // tm_year counts from 1900 and tm_mon from 0, hence the two corrections.
    return foundation::Format("{0}年{1}月{2}日{3}时{4}分{5}秒", local.tm_year + 1900,
                              local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                              local.tm_sec);
}

int QBTool::GetTime() { return static_cast<int>(std::floor(eng::WallClock::UnixSeconds())); }

int64_t QBTool::ConvertDateTime(DateTime time) {
    // floor rounds towards the earlier second even before the epoch: half a second before it gives
    // -1, where a plain cast would give 0.
    return std::chrono::floor<std::chrono::seconds>(time.time_since_epoch()).count();
}

std::string QBTool::RecordCurTime() {
    // StringConverToDateTime reads this text back, less the fraction of a second.
    return std::to_string(ConvertDateTime(eng::WallClock::Now()));
}

QBTool::DateTime QBTool::StringConverToDateTime(const std::string& unixTime) {
    if (unixTime.empty()) return DateTime{};
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would make
    // a good number look out of range.
    errno = 0;
    const long long seconds = std::strtoll(unixTime.c_str(), &end, 10);
    // The three tests catch text without a number, characters left over as in "12a", and a value
    // beyond the range of long long.
    if (end == unixTime.c_str() || *end != '\0' || errno == ERANGE) {
        eng::Console::LogError("QBTool->StringConverToDateTime: [" + unixTime +
                               "] is not a whole number of seconds");
        return DateTime{};
    }
    return DateTime{std::chrono::seconds(seconds)};
}

int QBTool::RandomByWeight(const std::vector<int>& weightList) {
    if (weightList.empty()) return 0;
    std::vector<int64_t> sums;
    int64_t total = 0;
    // Running sums in 64 bits, so that large int weights do not overflow. Weights {2, 3, 5} give
    // 2, 5, 10 and a draw from 0 to 9.
    for (int weight : weightList) sums.push_back(total += weight);
    // The engine's draw takes int bounds, so the total is brought into that range first.
    const auto bounded = static_cast<int>(std::clamp<int64_t>(total, 0, INT32_MAX));
    const int r = eng::Random::Range(0, bounded);
    for (size_t i = 0; i < sums.size(); ++i) {
        // The first sum above the draw wins: with sums 2, 5, 10 a draw of 4 picks index 1. The
        // strict comparison keeps an entry of weight 0 from being picked ahead of a later positive
        // one: {0, 3} with a draw of 0 gives index 1.
        if (sums[i] > r) return static_cast<int>(i);
    }
    return 0;
}

// The range from 0 to 2 is split at 1, so both results are about equally likely.
bool QBTool::RandomBool() { return eng::Random::Range(0.0f, 2.0f) >= 1; }

void QBTool::RemoveAllChildren(eng::SceneObject& obj) {
    for (eng::Transform* child : obj.GetTransform().Children()) {
        // Inactive children are kept. Destruction waits for the end of the frame, so code running
        // right after this call can still meet the old children.
        if (child->Owner()->ActiveSelf()) eng::SceneObject::Destroy(child->Owner());
    }
}

eng::SceneObject* QBTool::GetSceneobjectInChildren(eng::SceneObject& obj, const std::string& name) {
    // Prunes the whole branch below an inactive object; a start object under an inactive parent
    // gives null at once.
    if (!obj.ActiveInHierarchy()) return nullptr;
    if (obj.Name() == name) return &obj;
    for (eng::Transform* child : obj.GetTransform().Children()) {
        // One child's branch is searched to the bottom before the next child, so a deep match
        // under the first child comes before a direct second child of that name.
        if (eng::SceneObject* found = GetSceneobjectInChildren(*child->Owner(), name)) return found;
    }
    return nullptr;
}

float QBTool::GetAnimLength(const eng::SceneObject& obj, std::string_view anim) {
    eng::ClipPlayer* player = obj.GetComponent<eng::ClipPlayer>();
    if (!player) return 0;
    // An empty name asks for the default clip and does not go through the lookup by name.
    if (anim.empty()) return player->DefaultClip() ? player->DefaultClip()->Length() : 0;
    const eng::ClipState* state = player->State(anim);
    return state ? state->Length() : 0;
}

bool QBTool::IsLowDevice() { return eng::App::SystemMemorySize() < 600; }

void QBTool::PlayParticle(eng::SceneObject& obj) {
    for (auto* system : obj.GetComponentsInChildren<eng::ParticleSystem>()) system->Play(false);
}

void QBTool::StopParticle(eng::SceneObject& obj) {
    for (auto* system : obj.GetComponentsInChildren<eng::ParticleSystem>()) system->Stop(false);
}

void QBTool::DestroyObject(eng::SceneObject* obj) {
    // The caller's own pointer is not cleared here, unlike in the Destroy template.
    if (obj) eng::SceneObject::Destroy(obj);
}

void QBTool::LogLookupFailure(std::string_view why) {
    // The view is copied into a string because a literal and a string_view cannot be joined with
    // +.
    eng::Console::LogError("QBTool->GetInstance: " + std::string(why));
}

}  // namespace kit
