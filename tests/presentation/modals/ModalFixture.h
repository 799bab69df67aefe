#pragma once
// A kernel whose object holds what the modals need, as the shipped kernel template does: an
// object pool, the modality manager, the general dialog service and a child canvas with the
// modals canvas and its mask (inactive). The content holds test panels (a plain, an animated, a
// data-receiving one and one without a modal view) under "Panels/" and the shipped dialog
// templates; the back-key service and the modal signals are bound as the start sequence binds
// them. Every panel records what happens to it in one shared journal.
#include <memory>
#include <string>
#include <vector>

#include "engine/test/TestContent.h"
#include "foundation/pool/ObjectPool.h"
#include "kernel/interfaces/IPublisherServices.h"
#include "presentation/PresentationFixture.h"
#include "presentation/backkey/BackButtonService.h"
#include "presentation/dialog/GeneralDialogService.h"
#include "presentation/modals/AppModalHandle.h"
#include "presentation/modals/ModalSignals.h"
#include "presentation/modals/ModalityManager.h"
#include "presentation/modals/ModalsCanvas.h"

namespace presentation::test {

using Journal = std::vector<std::string>;

// Writes the view's events and the data it gets to the journal, prefixed with its object's name.
class Recorder : public eng::Behaviour, public IModalDataReceiver<std::string> {
public:
    static inline Journal* journal = nullptr;
    void OnCreated() override;
    void SetData(const std::string& data) override { Write("data " + data); }
    void Write(const std::string& line) const;
};

class NoCoreServices : public kernel::IYoxaCoreServices {
public:
    bool OnBackPressed() override { return false; }
};

class ModalFixture : public PresentationFixture {
protected:
    ModalFixture();
    ~ModalFixture() override;

    using Handle = std::shared_ptr<AppModalHandle<std::string>>;
    static Handle PathHandle(const std::string& path, const std::string& data = "d",
                             kernel::IModalMaskType mask = kernel::IModalMaskType::Masked);
    // Adds with the usual flags (overriding, not stacking) unless told otherwise.
    Handle Show(const std::string& path, bool isOverriding = true, bool isStacking = false);
    bool MaskShown() const { return mask->ActiveSelf(); }
    // Journal lines since the last call.
    Journal Take();

    static eng::test::TestContent& Content();

    foundation::ObjectPool* pool = nullptr;
    ModalityManager* manager = nullptr;
    ModalsCanvas* modalsCanvas = nullptr;
    eng::SceneObject* mask = nullptr;
    BackButtonService* backKey = nullptr;
    Journal journal;
};

}  // namespace presentation::test
