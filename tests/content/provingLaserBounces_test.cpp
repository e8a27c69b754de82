// The proving ground's bounce lab, played by the pilot through the input layer: the shield's key
// raises the shield, the emitter's beam falls on it and its force field catches it, the aim key
// shows the shield's own beam, which bounces between the mirrors as often as its limit allows,
// and a click on the console menu's slider changes that limit. Played by hand: the slider moved
// before the beam was ever caught sets the same limit, the shield's key does nothing off the
// lab's ground, and on a phone the shield's button and a finger on the slider do what the key
// and the click do.
#include <string>

#include "content/levels/proving/farNorth/provingLaserBounces.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/io/application.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/powers/abilities/playerShieldSystem.h"
#include "src/powers/powerEffects/laserPlayer.h"
#include "tests/content/playedByHand.h"
#include "tests/content/provingStation.h"
#include "tests/content/touchFingers.h"

namespace {

using engine::SceneObject;
using engine::Vector3;
using testing_support::ProvingStationFixture;

engine::Slider* labSlider() {
    SceneObject* bar = SceneObject::find("Bounce Lab Slider");
    return bar ? bar->getComponent<engine::Slider>() : nullptr;
}

class ProvingLaserBounces : public ProvingStationFixture {
  protected:
    ProvingLaserBounces() : ProvingStationFixture("laser bounces") {}
};

TEST_F(ProvingLaserBounces, TheSlidersClickChangesHowOftenTheCaughtBeamBounces) {
    playStation(content::kLaserBouncesEnd);
    expectInOrder({
        "the slider shows 2",
        "the lab hands the player its shield",
        "press [, the shield",
        "the shield is up",
        "the emitter's beam falls on the shield: its force field is on",
        "press U, aim a power",
        "before the slider moves: the shield's beam bounces 2 times and ends on the Bounce Lab "
        "North Mirror",
        "press U, stop aiming",
        "the force field is off",
        "out of the beam: the shield's beam is gone",
        "press E at the Bounce Lab Console",
        "click 5 on the lab's slider",
        "the slider shows 5 (its value 5)",
        "press E to leave the console",
        "the emitter's beam falls on the shield: its force field is on",
        "after the slider moved: the shield's beam bounces 5 times and ends on the Bounce Lab "
        "South Mirror",
        "the force field is off",
        "back on the strip",
    });
    expectOnStrip(player->transform().position());
    auto* shield = engine::findObjectOfType<playerShieldSystem>();
    ASSERT_NE(shield, nullptr);
    ASSERT_NE(shield->laserPlayerManager.get(), nullptr);
    EXPECT_EQ(shield->laserPlayerManager->reflactionLimit, 6);

    // Off the lab's ground the shield's key (the airfield's roll key at the plane's controls)
    // reaches nothing: the shield stays down.
    auto& keys = engine::InputSystem::current()->scripted();
    keys.pressKey(content::kLabShieldKey);
    step(1);
    keys.releaseKey(content::kLabShieldKey);
    step(5);
    EXPECT_FALSE(shield->isShieldActive());
}

// Played after the turn duel: the duel's result panel, in the middle of the screen, is gone with
// its HUD once the combat is left, so the click reaches the slider under it.
class ProvingLaserBouncesAfterTheDuel : public ProvingStationFixture {
  protected:
    ProvingLaserBouncesAfterTheDuel() : ProvingStationFixture("laser bounces", {"turn duel"}) {}
};

TEST_F(ProvingLaserBouncesAfterTheDuel, TheClickReachesTheSlider) {
    playStation(content::kLaserBouncesEnd);
    expectInOrder({"click 5 on the lab's slider", "the slider shows 5 (its value 5)",
                   "after the slider moved: the shield's beam bounces 5 times",
                   "back on the strip"});
}

class LaserBouncesByHand : public testing_support::PlayedByHand {
  protected:
    LaserBouncesByHand() : PlayedByHand(content::kProvingLevel, {"laser bounces"}) {}

    void standAt(Vector3 at) {
        player->transform().setPosition(at);
        step(20);
    }
    // Onto the lab's ground, where the shield is handed over, then up to the console.
    void walkUpToTheConsole() {
        standAt(Vector3(-7, 0, 126));
        standAt(Vector3(-5, 0, 129.8f));
    }
    // A finger on the slider's mark of `value`, on the screen for two frames.
    void touchSlider(int value) {
        SceneObject* mark = SceneObject::find("Bounce Lab Slider Mark " + std::to_string(value));
        ASSERT_NE(mark, nullptr);
        ASSERT_TRUE(mark->activeInHierarchy()) << "the console's menu is not shown";
        const auto corners = mark->getComponent<engine::RectTransform>()->worldCorners();
        const engine::Vector2 at((corners[0].x + corners[2].x) / 2,
                                 (corners[0].y + corners[2].y) / 2);
        auto& fingers = engine::InputSystem::current()->scripted();
        fingers.touchDown(0, at);
        step(2);
        fingers.touchUp(0, at);
        step(3);
    }
    static std::string valueText() {
        SceneObject* panel = SceneObject::find("Bounce Lab Menu");
        if (!panel) return "?";
        for (engine::Text* t : panel->getComponentsInChildren<engine::Text>(true))
            if (!t->text.empty() && t->text != "Laser bounces") return t->text;
        return "?";
    }
};

// The beam takes one more cast on its first frame: a limit the slider set before the beam was
// first caught is not raised a second time.
TEST_F(LaserBouncesByHand, TheSliderMovedBeforeTheFirstCatchSetsTheSameLimit) {
    walkUpToTheConsole();
    tap(engine::KeyCode::E);
    click(SceneObject::find("Bounce Lab Slider Mark 4"));
    EXPECT_EQ(valueText(), "4");
    tap(engine::KeyCode::E);
    tap(content::kLabShieldKey);
    auto* shield = engine::findObjectOfType<playerShieldSystem>();
    ASSERT_NE(shield, nullptr);
    EXPECT_TRUE(shield->isShieldActive());
    standAt(Vector3(-13, 0, 140));
    ASSERT_TRUE(shield->isLaserForceFieldActive());
    tap(engine::KeyCode::U);
    step(10);
    laserPlayer* beam = shield->laserPlayerManager.get();
    ASSERT_NE(beam, nullptr);
    ASSERT_TRUE(beam->sceneObject().activeInHierarchy()) << "the shield's beam does not show";
    EXPECT_EQ(beam->reflactionLimit, 5);
}

class LaserBouncesByTouch : public LaserBouncesByHand {
  protected:
    void SetUp() override {
        engine::Application::setPlatform(engine::Platform::Android);
        LaserBouncesByHand::SetUp();
    }
    void TearDown() override {
        LaserBouncesByHand::TearDown();
        engine::Application::setPlatform(engine::Platform::Desktop);
    }
    void pressTouch(const std::string& name) {
        testing_support::pressTouchButton(name, 2, [this](int n) { step(n); });
    }
};

TEST_F(LaserBouncesByTouch, TheShieldsButtonShowsOnTheLabsGroundAndAFingerMovesTheSlider) {
    SceneObject* button = testing_support::touchButton("Lab Shield Button");
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->activeInHierarchy()) << "shown off the lab's ground";
    walkUpToTheConsole();
    pressTouch("Lab Shield Button");
    auto* shield = engine::findObjectOfType<playerShieldSystem>();
    ASSERT_NE(shield, nullptr);
    EXPECT_TRUE(shield->isShieldActive()) << "the button did not raise the shield";
    pressTouch("Use Button");
    touchSlider(3);
    ASSERT_NE(labSlider(), nullptr);
    EXPECT_EQ(labSlider()->value(), 3);
    EXPECT_EQ(valueText(), "3");
}

}  // namespace
