#pragma once
// One showing of one modal panel, as the modality manager drives it: the manager sets the
// parent, opens the handle, and destroys it once its view reports that it has closed.
#include <functional>
#include <string>

#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace kernel {

enum class IModalMaskType { Masked = 0, CloseOnOutSideTap = 1, NonMasked = 2 };

class IModalHandle {
public:
    using CloseCompleteHandler = std::function<void(IModalHandle&)>;
    using Handler = std::function<void()>;

    virtual ~IModalHandle() = default;
    virtual int AddCloseCompleteHandler(CloseCompleteHandler handler) = 0;
    virtual void RemoveCloseCompleteHandler(int id) = 0;
    virtual int AddOpenHandler(Handler handler) = 0;
    virtual void RemoveOpenHandler(int id) = 0;
    virtual int AddCloseHandler(Handler handler) = 0;
    virtual void RemoveCloseHandler(int id) = 0;
    virtual IModalMaskType MaskType() const = 0;
    virtual void SetMaskType(IModalMaskType maskType) = 0;
    virtual eng::Ref<eng::SceneObject> Parent() const = 0;
    virtual void SetParent(eng::Ref<eng::SceneObject> parent) = 0;
    virtual std::string Name() const = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual void MoveToBackground() = 0;
    virtual void RetunToForeground() = 0;
    virtual void Destroy() = 0;
};

}  // namespace kernel
