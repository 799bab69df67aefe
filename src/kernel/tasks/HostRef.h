#pragma once
// A task's pointer to the host it runs on. Hosts are usually scene behaviours, which go away with
// their scene; this reads empty once such a host is gone, so a late start meets no freed host.
#include "engine/Object.h"
#include "engine/Ref.h"

namespace kernel {

template <class I>
class HostRef {
public:
    HostRef() = default;
    HostRef(I* host)
        : host_(host),
          life_(dynamic_cast<eng::Object*>(host)),
          tracked_(static_cast<bool>(life_)) {}

    I* Get() const { return tracked_ && !life_ ? nullptr : host_; }

private:
    I* host_ = nullptr;
    eng::Ref<eng::Object> life_;
    bool tracked_ = false;
};

}  // namespace kernel
