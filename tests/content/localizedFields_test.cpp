// Texts a system writes from its own fields, in the player's language: a terminal's state words
// follow the language, the state line is written again only while it shows one of them, and a
// copy of a template follows its own terminal, not the template's.
#include <gtest/gtest.h>

#include "content/ui/localizedFields.h"
#include "content/ui/menuWidgets.h"
#include "engine/core/instantiate.h"
#include "engine/core/sceneObject.h"
#include "engine/ui/text.h"
#include "src/devices/terminals/accessTerminal.h"
#include "src/ui/localization/UIElementsLocalizationManager.h"
#include "src/ui/localization/gameLanguageSelector.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::SceneObject;

class LocalizedFieldsTest : public testing_support::SceneFixture {
  protected:
    gameLanguageSelector* selector = nullptr;
    void SetUp() override {
        SceneObject& s = object(gameLanguageSelector::mainManagerName);
        selector = &s.addComponent<gameLanguageSelector>();
        selector->languageNameList = {"English", "Spanish"};
        SceneObject& o = object("UI Localization");
        o.setActive(false);
        auto& m = o.addComponent<QRN::Localization::UIElementsLocalizationManager>();
        m.fileName = content::kMenusTable;
        m.useResourcesPath = true;
        o.setActive(true);
    }
    // A terminal whose state line shows its locked words.
    accessTerminal& terminal(SceneObject& o) {
        auto& t = o.addComponent<accessTerminal>();
        auto& line = object("State Line", &o.transform()).addComponent<engine::Text>();
        line.text = t.lockedStateString;
        t.stateText = &line;
        content::localizeField(t, &accessTerminal::lockedStateString, {&line});
        content::localizeField(t, &accessTerminal::unlockedStateString, {&line});
        return t;
    }
};

TEST_F(LocalizedFieldsTest, TheFieldsFollowTheLanguageAndTheLineOnlyWhileItShowsThem) {
    accessTerminal& t = terminal(object("Gate Terminal"));
    selector->setGameLanguage("Spanish");
    EXPECT_EQ(t.lockedStateString, "Bloqueado");
    EXPECT_EQ(t.unlockedStateString, "Desbloqueado");
    EXPECT_EQ(t.stateText->text, "Bloqueado");
    // A line the terminal's words are not on is left as it is.
    t.stateText->text = "1234";
    selector->setGameLanguage("English");
    EXPECT_EQ(t.lockedStateString, "Locked");
    EXPECT_EQ(t.stateText->text, "1234");
}

TEST_F(LocalizedFieldsTest, ACopyOfATemplateFollowsItsOwnTerminal) {
    SceneObject& original = SceneObject::createTemplate("Terminal Template");
    terminal(original);
    SceneObject& copy = engine::instantiate(original);
    auto* own = copy.getComponent<accessTerminal>();
    ASSERT_NE(own, nullptr);
    selector->setGameLanguage("Spanish");
    EXPECT_EQ(own->lockedStateString, "Bloqueado");
    ASSERT_NE(own->stateText.get(), nullptr);
    EXPECT_EQ(own->stateText->text, "Bloqueado");
    EXPECT_NE(&own->stateText->sceneObject(), &original.transform().children()[0]->sceneObject());
    selector->setGameLanguage("English");
    EXPECT_EQ(own->lockedStateString, "Locked");
}

}  // namespace
