/*
 * Enters the UI's component types in the reflection registry, each with the base type it is
 * registered under. The calls share nothing but the registry passed in. A base that belongs to
 * this list, such as Graphic or Selectable, is entered before the types that name it.
 */
#include "engine/ui/RegisterUi.h"

#include "engine/EngineJson.h"
#include "engine/gfx/Camera.h"
#include "engine/gfx/Material.h"
#include "engine/gfx/Sprite.h"
#include "engine/gfx/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RowLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiEventTrigger.h"
#include "engine/ui/UiRect.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace eng {

void RegisterUi(meta::Registry& registry) {
    registry.Type<Canvas>().Base<Behaviour>();
    registry.Type<CanvasGroup>().Base<Component>();
    registry.Type<UiRect>().Base<Component>();
    registry.Type<Graphic>().Base<Behaviour>();
    registry.Type<Image>().Base<Graphic>();
    registry.Type<TextureImage>().Base<Graphic>();
    registry.Type<Text>().Base<Graphic>();
    registry.Type<Mask>().Base<Behaviour>();
    registry.Type<Selectable>().Base<Behaviour>();
    registry.Type<Button>().Base<Selectable>();
    registry.Type<Toggle>().Base<Selectable>();
    registry.Type<ToggleGroup>().Base<Behaviour>();
    registry.Type<TextInput>().Base<Selectable>();
    registry.Type<Dropdown>().Base<Selectable>();
    registry.Type<ScrollView>().Base<Behaviour>();
    // Both layouts derive from UiLayoutBehaviour in code, but that type gets no entry in this
    // list, so they are tied to Behaviour directly.
    registry.Type<GridLayout>().Base<Behaviour>();
    registry.Type<RowLayout>().Base<Behaviour>();
    registry.Type<UiEventSystem>().Base<Behaviour>();
    registry.Type<UiEventTrigger>().Base<Behaviour>();
}

}  // namespace eng
