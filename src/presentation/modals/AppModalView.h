#pragma once
// The state machine of a modal panel, on the panel's root object. The modality manager opens and
// closes it through a modal handle; while another modal covers it, it stays hidden in its state.
// Every close ends in exactly one OnCloseComplete, which hides the panel and raises
// CloseCompleteEvent; a close during the opening cuts it short (OpenCompleteEvent never comes).
#include <cstdint>

#include "engine/Behaviour.h"
#include "kernel/tasks/Event.h"

namespace presentation {

class AppModalView : public eng::Behaviour {
public:
    enum class States : int32_t { Closed = 0, Opening = 1, Open = 2, Closing = 3 };

    kernel::Event<> CloseCompleteEvent;
    kernel::Event<> OpenCompleteEvent;
    kernel::Event<> OpenEvent;

    States State() const { return _state; }
    // True in every state but Closed, so also while opening and closing.
    bool IsOpen() const { return _state != States::Closed; }
    bool IsInBackground() const { return _isInBackground; }

    // Ignored while opening or open.
    void Open();
    void Close();

    // Hides the panel keeping its state; a closing panel finishes its close instead.
    virtual void MoveToBackground();
    // Ignored while closing.
    virtual void RetunToForeground();

protected:
    virtual void OnOpen();
    virtual void OnOpenComplete();
    virtual void OnClose();
    virtual void OnCloseComplete();

    void SetState(States state) { _state = state; }

private:
    States _state = States::Closed;
    bool _isInBackground = false;
};

}  // namespace presentation
