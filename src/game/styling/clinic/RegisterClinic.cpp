/*
 * Enters the clinic station's types in the registry passed by the caller, in one function with no
 * branches and no state of its own. Each entry begins with a Type call, and chained calls add what
 * the type derives from. The signals and the data class stand alone, the module, views and
 * animations name one base, and two drag or popup views also list the input interfaces they
 * implement. Only types named here get an entry from this call, so a new clinic type or a changed
 * base class has to be followed up in this list.
 */
#include "game/styling/clinic/RegisterClinic.h"

#include "engine/EngineJson.h"
#include "game/styling/clinic/BoneGamePopup.h"
#include "game/styling/clinic/ClinicBoneControl.h"
#include "game/styling/clinic/ClinicCloseBoneGameView.h"
#include "game/styling/clinic/ClinicControl.h"
#include "game/styling/clinic/ClinicData.h"
#include "game/styling/clinic/ClinicHandTipView.h"
#include "game/styling/clinic/ClinicItemView.h"
#include "game/styling/clinic/ClinicModule.h"
#include "game/styling/clinic/ClinicPieceDragItemView.h"
#include "game/styling/clinic/ClinicRoleUnit.h"
#include "game/styling/clinic/ClinicSickItemView.h"
#include "game/styling/clinic/ClinicSignals.h"
#include "game/styling/clinic/ClinicToolUnit.h"
#include "game/styling/clinic/ClinicWoundPosView.h"
#include "game/styling/clinic/ECGAnim.h"
#include "game/styling/clinic/InjectorAnim.h"
#include "game/styling/clinic/PerspectiveDragControl.h"
#include "game/styling/clinic/ThermometerAnim.h"
#include "meta/Json.h"
#include "meta/Registry.h"
#include "meta/TypeBuilder.h"

namespace game::clinic {

void RegisterClinic(meta::Registry& registry) {
    // These entries chain neither Base nor Implements, so the registry is told of no parent for
    // them.
    registry.Type<ClinicResetAnimSignal>();
    registry.Type<ClinicPlayItemAnimSignal>();
    registry.Type<ClinicPlayWinAnimSignal>();
    registry.Type<ClinicItemDragSignal>();
    registry.Type<ClinicItemCompleteSignal>();
    registry.Type<ClinicTipsSignal>();
    registry.Type<ClinicHandSignal>();
    registry.Type<ClinicData>();

    registry.Type<ClinicModule>().Base<MapStylingModuleBase>();
    registry.Type<ClinicControl>().Base<presentation::GameView>();
    registry.Type<ClinicRoleUnit>().Base<presentation::GameView>();
    registry.Type<ClinicToolUnit>().Base<presentation::GameView>();

    // The item is entered as a drag button, not as a plain GameView like most views around it.
    registry.Type<ClinicItemView>().Base<kit::QuibUIDragButton>();
    registry.Type<ClinicSickItemView>().Base<presentation::GameView>();
    registry.Type<ClinicWoundPosView>().Base<eng::Behaviour>();
    registry.Type<ClinicHandTipView>().Base<presentation::GameView>();
    registry.Type<InjectorAnim>().Base<eng::Behaviour>();
    // The class also derives from IDragItemAnim, but the entry names only its Behaviour base.
    registry.Type<ThermometerAnim>().Base<eng::Behaviour>();
    registry.Type<ECGAnim>().Base<eng::Behaviour>();

    registry.Type<PerspectiveDragControl>().Base<presentation::GameView>();
    registry.Type<BoneGamePopup>().Base<presentation::GameView>();
    registry.Type<ClinicBoneControl>().Base<presentation::GameView>();
    // Begin, drag and end are three separate interfaces, so each is listed by itself.
    registry.Type<ClinicPieceDragItemView>()
        .Base<presentation::GameView>()
        .Implements<eng::BeginDragHandler>()
        .Implements<eng::DragHandler>()
        .Implements<eng::EndDragHandler>();
    // The back button listener is listed beside the pointer interfaces, as it is an interface of
    // its own and not part of GameView.
    registry.Type<ClinicCloseBoneGameView>()
        .Base<presentation::GameView>()
        .Implements<kernel::IBackButtonListener>()
        .Implements<eng::PointerDownHandler>()
        .Implements<eng::PointerClickHandler>()
        .Implements<eng::PointerUpHandler>();
}

}  // namespace game::clinic
