#pragma once
// The kit's tool box: enumeration values by member name, instances bound in the game injection
// context, conversions between the scene camera, the screen and the UI camera, sprites from
// pictures, colours and opacity, time stamps (Unix seconds), rank texts, weighted picks and safe
// destruction of engine objects.
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "kit/base/QBJsonExtensions.h"
#include "kit/base/QuibEnumNames.h"
#include "platform/ioc/Context.h"
#include "platform/ioc/Errors.h"

namespace eng {
class Camera;
class Image;
class Material;
class Sprite;
class Texture2D;
class UiRect;
}  // namespace eng

namespace kit {

class QBTool {
public:
    // The member of T named exactly `str`; nothing (a parse failure) for a name T lacks.
    template <class T>
    [[nodiscard]] static std::optional<T> GetEnmu(std::string_view str) {
        return ParseEnumName<T>(str);
    }
    template <class T>
    [[nodiscard]] static std::optional<T> TrunEnum(std::string_view str) {
        return ParseEnumName<T>(str);
    }

    // The instance bound to T in the game context of the kernel's context root. Null (logged)
    // while there is no kernel or game context, or when T is not bound there.
    // Owned by the game context or the world (see QuibRoot::GetInstance).
    template <class T>
    static T* GetInstance() {
        ioc::Context* context = GameContext();
        if (!context) return nullptr;
        try {
            return context->Injection().GetInstance<T>();
        } catch (const ioc::InjectionError& error) {
            LogLookupFailure(error.what());
            return nullptr;
        }
    }

    // The world point the UI camera maps the screen point to; without a UI camera (an overlay
    // canvas) the screen point itself, z 0.
    [[nodiscard]] static eng::Vector3 GetScreenToUIWorldPos(eng::Vector2 screenPoint);
    [[nodiscard]] static eng::Vector3 GetScreenToUIWorldPos(eng::Vector3 ScreenPos);
    // Through the UI camera (none: the point itself).
    [[nodiscard]] static eng::Vector3 GetUIToScreenPos(eng::Vector3 WorldPosition);
    // Through the main camera (none: the point itself).
    [[nodiscard]] static eng::Vector3 GetSceneToScreenPos(eng::Vector3 WorldPosition);
    // Over a scene object: to the screen by the main camera, then to the UI world, z 0.
    [[nodiscard]] static eng::Vector3 GetSceneToUIWorldPos(eng::Vector3 SceneWorldPos);
    // The world extent the camera (the main one; none: zero) shows at the depth of (0, 0, z).
    [[nodiscard]] static eng::Vector2 GetSceneSize(float z);
    [[nodiscard]] static eng::Vector2 GetSceneSize(const eng::Camera& camera, float z);
    // The size of the first canvas's rectangle in the loaded scenes, laid out for the current
    // screen; zero without one.
    [[nodiscard]] static eng::Vector2 GetWindowSize();
    // The texture-coordinate rectangle that shows the picture centred and cropped to fill the
    // rectangle without distortion.
    [[nodiscard]] static eng::Rect AutoAdaptImage(const eng::UiRect& pRect,
                                                  const eng::Texture2D& pTargetImage);

    // The whole texture, pivot at its centre; null for null.
    static std::shared_ptr<eng::Sprite> TextureToSprite(std::shared_ptr<eng::Texture2D> texture);
    // The PNG or JPEG file as a sprite; null (an undecodable picture logged) without one.
    static std::shared_ptr<eng::Sprite> GetSprite(const std::string& pPath, bool nonReandable);
    // Puts the picture on the image, sized to fit inside pSize keeping its proportions; false
    // for a null image or a missing or undecodable file.
    [[nodiscard]] static bool SetImageSprite(eng::Image* pImg, const std::string& pPath,
                                             eng::Vector2 pSize);
    // Alpha 0 or less is kept at 0.004, so that the image still takes touches; null is logged.
    static void SetImageAlpha(eng::Image* pImg, float pAlpha);
    static void SetImageOpacity(eng::Image& img, float opacity);
    static void SetImageOpacity(eng::SceneObject& obj, float opacity);
    static void SetMaterialAlpha(eng::Material& pMat, float pAlpha);
    // On every material of the object's mesh renderer (none: nothing).
    static void SetOpacity(eng::SceneObject& obj, const std::string& colorName, float opacity);
    static void SetColor(eng::SceneObject& obj, eng::Color color);

    [[nodiscard]] static eng::Color Color255To1(eng::Color pColor);
    [[nodiscard]] static eng::Color Color255To1(float r, float g, float b, float a);
    // Each channel times 255, halves to the even neighbour.
    [[nodiscard]] static eng::Color Color1To255(eng::Color pColor);
    // RRGGBBAA in upper-case hexadecimal.
    [[nodiscard]] static std::string ColorToString(eng::Color color);
    // White for ""; otherwise 3, 4, 6 or 8 hexadecimal digits or a colour name (white when it is
    // neither).
    [[nodiscard]] static eng::Color StringToColor(const std::string& str);
    [[nodiscard]] static std::string Vector3ToString(eng::Vector3 pos);
    // "(x, y, z)" back to the vector; zero (non-numbers logged) for anything else.
    [[nodiscard]] static eng::Vector3 CreateVecotr3(const std::string& str);
    // The number and its English ordinal ending: 1st, 12th, 21st, 111th.
    [[nodiscard]] static std::string RankSuffix(int pIndex);

    using DateTime = std::chrono::system_clock::time_point;
    // In the local time of the device.
    [[nodiscard]] static std::string DateToStirng(DateTime pTime);
    // Whole seconds since the Unix epoch, now.
    [[nodiscard]] static int GetTime();
    // Whole Unix seconds of the moment, whatever the time zone.
    [[nodiscard]] static int64_t ConvertDateTime(DateTime time);
    [[nodiscard]] static std::string RecordCurTime();
    // The moment of Unix seconds written in decimal; the epoch for "" and (logged) non-numbers.
    [[nodiscard]] static DateTime StringConverToDateTime(const std::string& unixTime);

    // An index drawn by weight on the engine's shared generator; 0 for an empty or all-zero list.
    [[nodiscard]] static int RandomByWeight(const std::vector<int>& weightList);
    [[nodiscard]] static bool RandomBool();
    // Present, an object, and holding the key.
    [[nodiscard]] static bool JSContainsKey(const meta::Json* data, std::string_view key) {
        return QBJsonExtensions::ContainsKey(data, key);
    }

    // Every active direct child, at the end of the frame.
    static void RemoveAllChildren(eng::SceneObject& obj);
    // The first active object so named, the object itself first, depth first; null without one.
    // Owned by the world.
    [[nodiscard]] static eng::SceneObject* GetSceneobjectInChildren(eng::SceneObject& obj,
                                                                    const std::string& name);
    // The length in seconds of the object's clip of that name (its default clip for ""); 0 with
    // no clip player or no such clip.
    [[nodiscard]] static float GetAnimLength(const eng::SceneObject& obj, std::string_view anim);
    // A device with less than 600 megabytes of system memory.
    [[nodiscard]] static bool IsLowDevice();
    static void PlayParticle(eng::SceneObject& obj);
    static void StopParticle(eng::SceneObject& obj);
    static void DestroyObject(eng::SceneObject* obj);
    // Destroys the object and clears the caller's reference; nothing for null.
    template <class T>
    static void Destroy(T*& obj) {
        if (!obj) return;
        eng::SceneObject::Destroy(obj);
        obj = nullptr;
    }
    // The component's object, and the caller's reference cleared.
    template <class T>
    static void DestroySceneObject(T*& component) {
        if (!component) return;
        eng::SceneObject::Destroy(component->Owner());
        component = nullptr;
    }
    static void DestroySceneObject(eng::SceneObject*& obj) { Destroy(obj); }
    [[nodiscard]] static bool GetKeyDown(int code) {
        (void)code;
        return false;
    }

private:
    // Owned by the "GameRoot" component, which the world owns.
    static ioc::Context* GameContext();
    static void LogLookupFailure(std::string_view why);
};

}  // namespace kit
