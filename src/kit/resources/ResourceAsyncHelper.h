#pragma once
// A hidden host for routines of the resource manager, on an object "_ResourceAsyncHelper" that
// survives scene loads; made on first use, and again once destroyed.
#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace kit {

class ResourceAsyncHelper : public eng::Behaviour {
public:
    static ResourceAsyncHelper& Instance();

private:
    static inline eng::Ref<ResourceAsyncHelper> _instance;
};

}  // namespace kit
