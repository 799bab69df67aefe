/*
 * Keeps a reference to the one open notice, which Show replaces and CloseOpen destroys.
 */
#include "publishing/qxp/QxPNotice.h"

#include "engine/Instantiate.h"
#include "engine/ObjectTemplate.h"
#include "engine/Ref.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "publishing/qxp/RunState.h"

namespace publishing {

namespace {
struct NoticeState {
    eng::Ref<eng::SceneObject> open;
};
}  // namespace

void QxPNotice::Show(const std::string& resource) {
    // The earlier notice must go first, since the reference below is overwritten and could no
    // longer close it.
    CloseOpen();
    eng::SceneObject* notice = nullptr;
    if (auto tmpl = eng::Resources::Load<eng::ObjectTemplate>(resource))
        notice = eng::Instantiate(*tmpl);
    if (!notice) notice = eng::SceneObject::Create(resource);
    RunState<NoticeState>().open = eng::Ref<eng::SceneObject>(notice);
}

bool QxPNotice::IsOpen() {
    const eng::SceneObject* open = RunState<NoticeState>().open.Get();
    // An object already waiting for destruction counts as closed, so the back key is not spent on
    // it.
    return open && !open->IsDestroyPending();
}

bool QxPNotice::CloseOpen() {
    if (!IsOpen()) return false;
    auto& state = RunState<NoticeState>();
    eng::SceneObject::Destroy(state.open.Get());
    state.open = {};
    return true;
}

}  // namespace publishing
