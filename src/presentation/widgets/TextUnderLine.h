#pragma once
// Underlines the text of its object with a second text of underscores stretched over its
// parent, as many as fit the text's width to the nearest whole (halves to the even neighbour),
// plus one. An underscore that measures no width gives a single underscore.
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/ui/Graphic.h"

namespace presentation {

class TextUnderLine : public eng::Behaviour {
public:
    eng::Ref<eng::Text> underlineText;

    template <class V>
    void Fields(V& v) {
        v("underlineText", underlineText);
    }

    void OnCreated() override;
    void OnStarted() override;

private:
    eng::Ref<eng::Text> originText;
};

}  // namespace presentation
