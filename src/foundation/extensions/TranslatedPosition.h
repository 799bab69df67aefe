#pragma once
// A position and a translation to apply to it, fixed at construction.
#include "engine/Math.h"

namespace foundation {

class TranslatedPosition {
public:
    TranslatedPosition(eng::Vector3 position, eng::Vector3 translation)
        : _position(position), _translation(translation) {}

    eng::Vector3 Position() const { return _position; }
    eng::Vector3 Translation() const { return _translation; }
    eng::Vector3 FinalPosition() const { return _position + _translation; }

private:
    eng::Vector3 _position;
    eng::Vector3 _translation;
};

}  // namespace foundation
