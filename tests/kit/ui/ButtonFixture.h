/*
 * The fixture puts its own audio table into the kit's injection before the kit boots, then listens
 * for the click signal, so a test can compare what a button did with what it announced. Tests make
 * buttons through Make, which hangs them under one shared canvas that is created on first use.
 */
#pragma once
// The kit booted, with buttons made on a UI object, a recording audio table (each played id is
// written down) and the click signal counted.
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiRect.h"
#include "kit/KitFixture.h"
#include "kit/audio/IQuibAudioData.h"
#include "kit/core/QuibRoot.h"

namespace kit::test {

class RecordingAudio : public IQuibAudioData {
public:
    void InitAudioDatas() override {}
    std::string GetAudioName(QuibAudioID id) override {
        played.push_back(id);
        return {};
    }
    std::vector<QuibAudioID> played;
};

class ButtonFixture : public KitFixture {
protected:
    ButtonFixture() {
        // What is bound is the address of a member, so the binding is good only as long as this
        // fixture lives. It comes before Boot so that the table is already there while the kit
        // starts.
        Game().Injection().Bind<IQuibAudioData>().ToValue(static_cast<IQuibAudioData*>(&audio));
        Boot();
        QuibRoot::GetInstance<QuibUIButtonClickSignal>()->AddListener(
            [this](QuibUINormalButton* const& b) { clicked.push_back(b); });
    }
    template <class B>
    B* Make(const char* name = "Button") {
        eng::SceneObject* object = eng::SceneObject::Create(name, Canvas());
        // The rect and the image go on first, so the button finds them on its object from the
        // moment it is added.
        object->AddComponent<eng::UiRect>();
        object->AddComponent<eng::Image>();
        return object->AddComponent<B>();
    }
    eng::SceneObject* Canvas() {
        if (!canvas_) {
            canvas_ = eng::SceneObject::Create("Canvas");
            canvas_->AddComponent<eng::UiRect>();
            canvas_->AddComponent<eng::Canvas>();
        }
        return canvas_.Get();
    }

    RecordingAudio audio;
    std::vector<QuibUINormalButton*> clicked;

private:
    eng::Ref<eng::SceneObject> canvas_;
};

}  // namespace kit::test
