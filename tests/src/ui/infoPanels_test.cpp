// Hint zones and the player's info panel: the panel of the zone entered last, the earlier zone's
// panel back when that one is left, the action's key in the text, hiding behind the camera, the
// once-only zone; and the named sliders.
#include <gtest/gtest.h>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/render/camera.h"
#include "engine/ui/canvasGroup.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/character/playerComponentsManager.h"
#include "src/ui/hud/infoPanelOnScreenSystem.h"
#include "src/ui/hud/playerInfoPanelOnScreenSystem.h"
#include "src/ui/hud/sliderInfoSystem.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

// A zone receives only the collider that entered or left, and gets from the player's object to its
// panel system, which picks a panel entry by name and writes the zone's text into it. The tests
// call the zone's trigger method directly, so no physics overlap is needed, and then step frames
// so that the panel follows its point.
class InfoPanels : public testing_support::SceneFixture {
  protected:
    SceneObject* player = nullptr;
    engine::BoxCollider* body = nullptr;
    playerInfoPanelOnScreenSystem* panels = nullptr;
    engine::Camera* camera = nullptr;
    engine::Text* text = nullptr;
    SceneObject* panel = nullptr;

    void SetUp() override {
        camera = &object("Camera").addComponent<engine::Camera>();
        player = &object("Player");
        player->setTag("Player");
        body = &player->addComponent<engine::BoxCollider>(Vector3(1, 2, 1));
        auto& registry = player->addComponent<playerComponentsManager>();
        panels = &player->addComponent<playerInfoPanelOnScreenSystem>();
        // The registry on the player's object links the collider a zone sees to the panel system,
        // so it has to be filled before a zone is entered.
        registry.mainPlayerInfoPanelOnScreenSystem = panels;
        panels->mainCamera = camera;
        panel = &object("Hint Panel");
        auto& rect = panel->addComponent<engine::RectTransform>();
        text = &object("Hint Text", &panel->transform()).addComponent<engine::Text>();
        // Hidden at the start, so an active panel is the system's doing.
        panel->setActive(false);
        playerInfoPanelOnScreenSystem::infoPanel entry;
        // Zones that set no panel name of their own end up on this entry.
        entry.Name = "Default";
        entry.panelGameObject = panel;
        entry.panelRectTransform = &rect;
        entry.panelText = text;
        // The list stores a copy; later changes must go through the list, as the fading test does.
        panels->panelGameObjectList.push_back(entry);
    }

    // The camera stays at the origin facing +z, so a zone at z = 5 is in view and one at z = -5 is
    // behind it.
    infoPanelOnScreenSystem& zone(const char* name, const char* shown, Vector3 at) {
        SceneObject& o = object(name);
        o.transform().setPosition(at);
        auto& z = o.addComponent<infoPanelOnScreenSystem>();
        z.tagsToCheck = {"Player"};
        // All bits set: every layer passes, which leaves the tag as the only filter.
        z.layermaskToCheck.value = ~0;
        z.panelOnScreenText = shown;
        return z;
    }
};

TEST_F(InfoPanels, TheLastZoneEnteredShowsAndLeavingItBringsBackTheEarlierOne) {
    auto& a = zone("Ledge Hint", "Climb here", Vector3(0, 0, 5));
    auto& b = zone("Door Hint", "Open the door", Vector3(1, 0, 5));
    a.checkTriggerInfo(*body, true);
    step(2);
    EXPECT_EQ(text->text, "Climb here");
    EXPECT_TRUE(panel->activeSelf()) << "its point is in front of the camera";
    b.checkTriggerInfo(*body, true);
    step(2);
    EXPECT_EQ(text->text, "Open the door");
    b.checkTriggerInfo(*body, false);
    step(2);
    // The first zone was never left, so its entry was still waiting in the list and takes over
    // again.
    EXPECT_EQ(text->text, "Climb here");
    EXPECT_TRUE(panel->activeSelf());
    // Behind the camera the panel hides, and it comes back in view.
    a.transform().setPosition(Vector3(0, 0, -5));
    step(2);
    EXPECT_FALSE(panel->activeSelf());
    a.transform().setPosition(Vector3(0, 0, 5));
    step(2);
    EXPECT_TRUE(panel->activeSelf());
    a.checkTriggerInfo(*body, false);
    step(1);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(panels->showPanelInfoActive);
    EXPECT_TRUE(a.playerFoundList.empty());
}

TEST_F(InfoPanels, AZoneShownOnceOnlyStaysOffAndAnUnknownPanelIsReported) {
    auto& once = zone("First Hint", "Hello", Vector3(0, 0, 5));
    once.showPanelInfoOnlyFirstTime = true;
    once.checkTriggerInfo(*body, true);
    // Leaving is what uses the zone up: it switches off its own flag and its object.
    once.checkTriggerInfo(*body, false);
    EXPECT_FALSE(once.infoPanelEnabled);
    EXPECT_FALSE(once.sceneObject().activeSelf());
    // A used-up zone must not record the player again, or the hint would have someone to show
    // itself to.
    once.checkTriggerInfo(*body, true);
    EXPECT_TRUE(once.playerFoundList.empty());

    auto& odd = zone("Odd Hint", "Hi", Vector3(0, 0, 5));
    odd.panelName = "Missing";
    odd.checkTriggerInfo(*body, true);
    EXPECT_TRUE(
        log.contains("WARNING: No panel with the name Missing has been found, make "
                     "sure to configure a panel with that name"));
    EXPECT_FALSE(panels->showPanelInfoActive);
    // A player without a panel system is ignored; a layer outside the mask is not a player.
    SceneObject& stranger = object("Stranger");
    stranger.setTag("Player");
    auto& strangerBody = stranger.addComponent<engine::BoxCollider>(Vector3(1, 1, 1));
    auto& plain = zone("Plain Hint", "Hi", Vector3(0, 0, 5));
    plain.checkTriggerInfo(strangerBody, true);
    // The zone still records the stranger, since tag and layer match; only the panel step is
    // skipped.
    EXPECT_EQ(plain.playerFoundList.size(), 1u);
    plain.layermaskToCheck.value = 0;
    // With an empty mask no layer passes, so the player's body is not added and the count stays at
    // 1.
    plain.checkTriggerInfo(*body, true);
    EXPECT_EQ(plain.playerFoundList.size(), 1u);
}

TEST_F(InfoPanels, ADestroyedPointMovesTheListOn) {
    auto& a = zone("Ledge Hint", "Climb here", Vector3(0, 0, 5));
    SceneObject& crate = object("Crate");
    crate.transform().setPosition(Vector3(0, 0, 6));
    auto& b = zone("Crate Hint", "Push it", Vector3(1, 0, 5));
    // The hint now hangs on the crate instead of the zone, so its point can vanish while the zone
    // lives on.
    b.objectToFollow = &crate.transform();
    a.checkTriggerInfo(*body, true);
    b.checkTriggerInfo(*body, true);
    step(1);
    EXPECT_EQ(text->text, "Push it");
    engine::Object::destroy(&crate);
    // Nobody left the second zone: the panel system itself has to notice the lost point, drop that
    // entry and go back to the one before.
    step(3);
    EXPECT_EQ(text->text, "Climb here");
    EXPECT_EQ(panels->panelTransformFoundList.size(), 1u);
}

TEST_F(InfoPanels, AFadingPanelStartsFromClearAndFadesOutWhenLeft) {
    auto& group = panel->addComponent<engine::CanvasGroup>();
    // Set on the stored entry, because the one built in the set-up was copied into the list.
    panels->panelGameObjectList[0].mainCanvasGroup = &group;
    panels->useFadePanel = true;
    // Going by the numbers below, this speed drives the fade in and the other one the fade out: a
    // quarter second at 2 gives alpha 0.5, where 4 would already give 1.
    panels->fadeOffPanelSpeed = 2;
    panels->fadeOnPanelSpeed = 4;
    auto& a = zone("Ledge Hint", "Climb here", Vector3(0, 0, 5));
    a.checkTriggerInfo(*body, true);
    EXPECT_EQ(group.alpha, 0) << "a panel at full alpha starts clear";
    step(15);  // a quarter second at 2 per second
    EXPECT_NEAR(group.alpha, 0.5f, 0.05f);
    // 45 steps make 0.75 s, and 0.75 x 2 = 1.5, so the exact 1 shows that alpha is held at its
    // upper end.
    step(30);
    EXPECT_EQ(group.alpha, 1);
    a.checkTriggerInfo(*body, false);
    // 20 / 60 x 4 = 1.33, enough to clear the panel; at 2 per second about a third of the alpha
    // would remain.
    step(20);
    EXPECT_EQ(group.alpha, 0);
    EXPECT_FALSE(panel->activeSelf()) << "a finished fade out hides the panel";
}

class SliderInfo : public testing_support::SceneFixture {};

TEST_F(SliderInfo, ASliderRestartsFromItsStartAndADrainingOneStopsAtItsMinimum) {
    SceneObject& hud = object("Sliders");
    auto& sliders = hud.addComponent<sliderInfoSystem>();
    SceneObject& barObject = object("Charge Bar");
    auto& bar = barObject.addComponent<engine::Slider>();
    barObject.setActive(false);
    sliderInfoSystem::sliderInfo charge;
    charge.Name = "Charge";
    charge.sliderMaxValue = 10;
    charge.useSliderValueRate = 5;
    charge.mainSlider = &bar;
    charge.sliderGameObject = &barObject;
    // The entry is copied, so the later switches are set on the list's element and not on the
    // local one.
    sliders.sliderInfoList.push_back(charge);
    sliders.activateSliderByName("Charge");
    EXPECT_TRUE(barObject.activeSelf());
    step(50, 0.02f);  // 1 s of physics steps
    // 1 s at 5 per second gives 5. One step adds 0.1, so the tolerance allows the count to be off
    // by a single step.
    EXPECT_NEAR(bar.value(), 5, 0.11f);
    // Activating a slider that is already running starts it over instead of letting it go on from
    // 5.
    sliders.activateSliderByName("Charge");
    EXPECT_EQ(bar.value(), 0);
    step(25, 0.02f);
    EXPECT_NEAR(bar.value(), 2.5f, 0.11f);
    sliders.deactivateSliderByName("Charge");
    EXPECT_FALSE(barObject.activeSelf());
    EXPECT_FALSE(sliders.sliderInfoList[0].sliderActive);

    // A draining slider starts from its maximum, here 10, and runs down at the same rate.
    sliders.sliderInfoList[0].decreaseSliderValue = true;
    sliders.activateSliderByName("Charge");
    EXPECT_EQ(bar.value(), 10);
    // 3 s at 5 per second would take away 15, more than the 10 there are, so the value must stop
    // at 0.
    step(150, 0.02f);
    EXPECT_EQ(bar.value(), 0);
    EXPECT_TRUE(sliders.sliderInfoList[0].sliderActive) << "it waits for its deactivation";
    sliders.sliderInfoList[0].sliderInfoEnable = false;
    sliders.deactivateSliderByName("Charge");
    EXPECT_TRUE(sliders.sliderInfoList[0].sliderActive) << "a switched-off entry is left alone";
}

}  // namespace
