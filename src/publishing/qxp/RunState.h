#pragma once
// State that the plug-in layer's static facades keep for one run: it lives with the running
// engine, so every run (and every test) starts from nothing.
#include "engine/Engine.h"

namespace publishing {

template <class T>
struct RunStateHolder {
    explicit RunStateHolder(eng::Engine&) {}
    T value;
};

template <class T>
T& RunState() {
    return eng::Engine::Current().Subsystem<RunStateHolder<T>>().value;
}

}  // namespace publishing
