// The tinker's yard played by hand, through the player's own keys: the walk key takes him in
// through the gate (its signs swap, its chime sounds), the use key lights the lamp, puts the bar
// up across the lane and swings the door open; the pause menu's Save and Load then give the
// yard back as he left it, the bar still up though its switch's toggle flips it again as the
// level built from the slot starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/levels/areaDriver.h"
#include "content/scenes/pilotLook.h"
#include "engine/audio/audioSource.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "src/camera/playerCamera.h"
#include "src/character/playerComponentsManager.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/playerInputManager.h"
#include "src/ui/localization/gameLanguageSelector.h"
#include "tests/content/playedByHand.h"

namespace {

using engine::KeyCode;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

class TinkerYardByHand : public testing_support::PlayedByHand {
  protected:
    TinkerYardByHand() : PlayedByHand(content::kProvingLevel, {"tinker yard"}) {}
    void SetUp() override {
        content::AreaDriver::setPlayedByHand(true);
        PlayedByHand::SetUp();
    }
    void TearDown() override {
        PlayedByHand::TearDown();
        content::AreaDriver::setPlayedByHand(false);
    }

    playerComponentsManager& registry() const { return *part<playerComponentsManager>(); }
    engine::Transform& view() const {
        return registry().getPlayerCamera()->getMainCamera()->transform();
    }
    std::string selected() const {
        SceneObject* o = registry().getUsingDevicesSystem()->getCurrentDeviceToUse();
        return o ? o->name() : std::string();
    }
    // Puts the player at `stand` and turns his view to `lookAt`, as the pilot steers it.
    void standFacing(Vector3 stand, Vector3 lookAt) {
        player->transform().setPosition(
            Vector3(stand.x, player->transform().position().y, stand.z));
        auto& router = *part<playerInputManager>();
        router.manualControlActive = true;
        for (int i = 0; i < 240 && !content::steerLookToward(router, view(), lookAt); ++i) step(1);
        content::releaseLook(router);
        router.manualControlActive = false;
        step(5);
    }
    // At the device's stand, facing it, the use key once the device user has it selected.
    void useAt(Vector3 stand, const std::string& device, Vector3 lookAt) {
        standFacing(stand, lookAt);
        for (int i = 0; i < 120 && selected() != device; ++i) step(1);
        ASSERT_EQ(selected(), device);
        tap(KeyCode::E);
    }
    static bool active(const char* name) {
        SceneObject* o = SceneObject::find(name);
        return o && o->activeInHierarchy();
    }
    static float doorTurn() {
        SceneObject* swing = SceneObject::find("Yard Door Swing");
        return swing ? Quaternion::angle(swing->transform().localRotation(), Quaternion::identity())
                     : -1;
    }
};

TEST_F(TinkerYardByHand, WalkedInAndUsedByTheKeysTheYardStaysSoThroughASaveAndALoad) {
    // Before the gate, facing west down the lane: the walk key takes him in.
    standFacing(Vector3(-175.5f, 0, 15), Vector3(-190, 1.5f, 15));
    auto& keys = engine::InputSystem::current()->scripted();
    keys.pressKey(KeyCode::W);
    bool chimed = false;
    auto* chime = SceneObject::find("Yard Gate")->getComponent<engine::AudioSource>();
    for (int i = 0; i < 300 && player->transform().position().x > -179.6f; ++i) {
        step(1);
        chimed = chimed || chime->isPlaying();
    }
    keys.releaseKey(KeyCode::W);
    EXPECT_LT(player->transform().position().x, -179.0f) << "the walk did not take him in";
    EXPECT_TRUE(chimed) << "the gate did not chime";
    step(75);  // the signs swap a second after he walks in
    EXPECT_FALSE(active("Yard Closed Sign"));
    EXPECT_TRUE(active("Yard Open Sign"));
    EXPECT_FALSE(active("Yard Entry Tapes"));
    EXPECT_TRUE(active("Yard Welcome Light"));

    useAt(Vector3(-186, 0, 16.2f), "Yard Lamp", Vector3(-186, 2.3f, 17.5f));
    step(10);
    EXPECT_TRUE(active("Yard Lamp Light"));
    ASSERT_FALSE(active("Yard Bar"));
    useAt(Vector3(-191, 0, 16.2f), "Yard Bar Switch", Vector3(-191, 1.2f, 17.5f));
    step(10);
    EXPECT_TRUE(active("Yard Bar"));
    useAt(Vector3(-194.5f, 0, 16.2f), "Yard Door Switch", Vector3(-194.5f, 1.2f, 17.5f));
    step(90);
    EXPECT_NEAR(doorTurn(), 90, 1);

    saveFromThePauseMenu();
    loadFromThePauseMenu();
    step(30);
    EXPECT_FALSE(active("Yard Closed Sign"));
    EXPECT_TRUE(active("Yard Open Sign"));
    EXPECT_FALSE(active("Yard Entry Tapes"));
    EXPECT_TRUE(active("Yard Welcome Light"));
    EXPECT_TRUE(active("Yard Lamp Light"));
    EXPECT_TRUE(active("Yard Bar")) << "the bar came back away";
    EXPECT_NEAR(doorTurn(), 90, 1);
    EXPECT_LT(player->transform().position().x, -193.0f) << "the load put him elsewhere";
}

// The cart sent off and saved on its way goes on to the end of its track after the load.
TEST_F(TinkerYardByHand, TheCartSavedOnItsWayGoesOnAfterTheLoad) {
    useAt(Vector3(-195.5f, 0, 13.8f), "Yard Cart Switch", Vector3(-195.5f, 1.2f, 12.5f));
    step(90);
    SceneObject* cart = SceneObject::find("Yard Cart");
    ASSERT_NE(cart, nullptr);
    const float saved = cart->transform().position().x;
    ASSERT_LT(saved, -180.0f);
    ASSERT_GT(saved, -195.0f) << "the cart was not on its way at the save";
    saveFromThePauseMenu();
    loadFromThePauseMenu();
    step(600);
    cart = SceneObject::find("Yard Cart");
    ASSERT_NE(cart, nullptr);
    EXPECT_NEAR(cart->transform().position().x, -197, 0.1f)
        << "the cart stopped where it was saved";
}

// What a use set going and a save caught on its way ends after the load as it would have ended:
// the ghost crate fading is gone, the hatch's lid sliding lies aside.
TEST_F(TinkerYardByHand, TheGhostCrateSavedFadingIsGoneAfterTheLoad) {
    useAt(Vector3(-191, 0, 13.8f), "Yard Ghost Switch", Vector3(-191, 1.2f, 12.5f));
    step(20);
    ASSERT_NE(SceneObject::find("Yard Ghost Crate"), nullptr) << "faded before the save";
    saveFromThePauseMenu();
    loadFromThePauseMenu();
    step(10);
    EXPECT_EQ(SceneObject::find("Yard Ghost Crate"), nullptr);
}

TEST_F(TinkerYardByHand, TheHatchsLidSavedSlidingLiesAsideAfterTheLoad) {
    useAt(Vector3(-186, 0, 13.8f), "Yard Hatch Lever", Vector3(-186, 1.2f, 12.5f));
    step(10);
    SceneObject* lid = SceneObject::find("Yard Hatch Lid");
    ASSERT_NE(lid, nullptr);
    ASSERT_LT(lid->transform().position().x, -185.0f) << "aside before the save";
    saveFromThePauseMenu();
    ASSERT_LT(lid->transform().position().x, -185.0f) << "aside at the save";
    loadFromThePauseMenu();
    step(10);
    lid = SceneObject::find("Yard Hatch Lid");
    ASSERT_NE(lid, nullptr);
    EXPECT_NEAR(lid->transform().position().x, -184.9f, 0.05f);
}

// In Spanish, each of the yard's devices names itself and what it does on the use prompt in
// Spanish.
class TinkerYardInSpanish : public TinkerYardByHand {
  protected:
    void TearDown() override {
        if (gameLanguageSelector* selector = gameLanguageSelector::Instance())
            selector->setGameLanguage("English");
        TinkerYardByHand::TearDown();
    }
    static bool shown(const std::string& part) {
        for (engine::Text* text : engine::findObjectsOfType<engine::Text>())
            if (text->sceneObject().activeInHierarchy() &&
                text->text.find(part) != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(TinkerYardInSpanish, EveryDevicesUsePromptReadsInSpanish) {
    gameLanguageSelector::Instance()->setGameLanguage("Spanish");
    step(5);
    struct Device {
        const char* name;
        float x, z;
        const char* action;
        const char* deviceName;
    };
    const float north = 16.2f, south = 13.8f;
    const std::vector<Device> devices = {
        {"Yard Lamp", -186, north, "Encender o apagar", "Farol del patio"},
        {"Yard Fan Switch", -188.5f, north, "Encender o apagar el ventilador",
         "Interruptor del ventilador"},
        {"Yard Bar Switch", -191, north, "Mover la barrera", "Interruptor de la barrera"},
        {"Yard Door Switch", -194.5f, north, "Abrir la puerta", "Interruptor de la puerta"},
        {"Yard Cart Switch", -195.5f, south, "Enviar la vagoneta", "Interruptor de la vagoneta"},
        {"Yard Balloon Pump", -193.5f, south, "Inflar", "Bomba del globo"},
        {"Yard Ghost Switch", -191, south, "Desvanecer", "Interruptor de la caja fantasma"},
        {"Yard Dice Button", -188.5f, south, "Tirar el dado", "Botón del dado"},
        {"Yard Hatch Lever", -186, south, "Abrir la trampilla", "Palanca de la trampilla"},
        {"Yard Show Button", -184, south, "Empezar el espectáculo", "Botón del espectáculo"},
    };
    for (const Device& d : devices) {
        SCOPED_TRACE(d.name);
        const float post = d.z > 15 ? 17.5f : 12.5f;
        standFacing(Vector3(d.x, 0, d.z), Vector3(d.x, 1.2f, post));
        for (int i = 0; i < 120 && selected() != d.name; ++i) step(1);
        ASSERT_EQ(selected(), d.name);
        step(5);
        EXPECT_TRUE(shown(d.action)) << "no prompt reads " << d.action;
        EXPECT_TRUE(shown(d.deviceName)) << "no prompt reads " << d.deviceName;
    }
}

}  // namespace
