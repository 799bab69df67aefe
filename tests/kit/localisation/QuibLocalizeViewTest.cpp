// Localised labels in the running kit: the editor text serves as the key once, and a language
// switch through the kit's signal refreshes the label.
#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/ui/Graphic.h"
#include "kit/KitFixture.h"
#include "kit/core/QuibRoot.h"
#include "kit/localisation/GameUILocalizeView.h"
#include "kit/localisation/LocalizationFixture.h"
#include "kit/localisation/QuibLanguageSignals.h"
#include "kit/localisation/QuibLocalizeView.h"

namespace kit::test {
namespace {

class LocalizedLabel : public KitFixture {
protected:
    LocalizedLabel() {
        strings.resources["GameLocalization"] =
            "KEY,language_en,language_fr\ntxt_prompt_title_info,Info,Infos\n";
        Boot();
    }
    template <class V>
    eng::Text* Label(const char* editorText) {
        eng::SceneObject* object = eng::SceneObject::Create("Label");
        auto* text = object->AddComponent<eng::Text>();
        text->text = editorText;
        object->AddComponent<V>();
        return text;
    }
    LocalizationResources strings;
};

TEST_F(LocalizedLabel, AnEmptyKeyIsTakenFromTheTextOnceAndALanguageSwitchRefreshesIt) {
    eng::Text* text = Label<QuibLocalizeView>("txt_prompt_title_info");
    eng::Text* plain = Label<GameUILocalizeView>("txt_prompt_title_info");
    engine.RunFrames(1);
    EXPECT_EQ(text->text, "Info");
    EXPECT_EQ(plain->text, "Info");

    QuibRoot::GetInstance<QuibLanguageSetSingal>()->Dispatch(QuibLanguage::French);
    EXPECT_EQ(text->text, "Infos");  // the key, not the old text, is looked up again
    EXPECT_EQ(plain->text, "Info");  // the plain view does not follow switches
    plain->Owner()->SetActive(false);
    plain->Owner()->SetActive(true);
    EXPECT_EQ(plain->text, "Infos");
}

}  // namespace
}  // namespace kit::test
