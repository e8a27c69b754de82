// The hologram panel at a door: texts, the fade out on a use and back in once the door has
// closed, the locked state, and the request a lift makes through the door.
#include <gtest/gtest.h>

#include "engine/audio/audioClip.h"
#include "engine/audio/audioSource.h"
#include "engine/ui/rawImage.h"
#include "src/devices/doors/doorSystem.h"
#include "src/devices/doors/hologramDoor.h"
#include "tests/src/devices/devicesScene.h"

namespace {

class HologramPanels : public DevicesScene {
  protected:
    doorSystem* door = nullptr;
    hologramDoor* panel = nullptr;
    engine::Text* label = nullptr;
    engine::RawImage* glow = nullptr;
    engine::AudioSource* speaker = nullptr;

    // A sliding hologram door at z = 5 whose panel stands in front of it at z = 2 with a 2 m
    // trigger, one text and one hologram object holding a raw image.
    void build(bool locked = false, bool startsOpen = false) {
        player->transform().setPosition(Vector3(0, 0, -20));
        SceneObject& frame = object("Door");
        frame.transform().setPosition(Vector3(0, 0, 5));
        SceneObject& leaf = object("Leaf", &frame.transform());
        SceneObject& open = object("Open Marker", &frame.transform());
        open.transform().setLocalPosition(Vector3(2, 0, 0));
        SceneObject& station = object("Panel");
        station.transform().setPosition(Vector3(0, 0, 2));
        station.addComponent<engine::BoxCollider>(Vector3(2, 2, 2)).setIsTrigger(true);
        speaker = &station.addComponent<engine::AudioSource>();
        label = &object("Label", &station.transform()).addComponent<engine::Text>();
        SceneObject& hologram = object("Hologram", &station.transform());
        glow = &object("Glow", &hologram.transform()).addComponent<engine::RawImage>();
        glow->color = Color(0, 0.5f, 1, 0.8f);

        door = &frame.addComponent<doorSystem>();
        door->doorTypeInfo = doorSystem::doorType::hologram;
        door->openSpeed = 4;
        door->tagListToOpen = {"Player"};
        door->locked = locked;
        door->hologram = &station;
        if (startsOpen) door->doorState = doorSystem::doorCurrentState::opened;
        doorSystem::singleDoorInfo part;
        part.doorMesh = &leaf;
        part.openedPosition = &open;
        door->doorsInfo = {part};

        panel = &station.addComponent<hologramDoor>();
        panel->doorToOpen = &frame;
        panel->unlockedText = "Open door";
        panel->lockedText = "Locked";
        panel->openText = "Press to open";
        panel->tagListToOpen = {"Player"};
        panel->openDelay = 0.1f;
        panel->lockedColor = Color(1, 0, 0, 0.8f);
        panel->hologramText = {label};
        panel->holograms = {&hologram};
        panel->enterSound = engine::AudioClip::create("enter", 48000, 1, 48000);
        panel->lockedSound = engine::AudioClip::create("locked", 48000, 1, 48000);
        panel->openSound = engine::AudioClip::create("open", 48000, 1, 48000);
        step();
    }
};

TEST_F(HologramPanels, AUseFadesThePanelOpensTheDoorAndTheCloseFadesItBack) {
    build();
    EXPECT_EQ(label->text, "Open door");
    player->transform().setPosition(Vector3(0, 0, 2));
    step(2);
    EXPECT_TRUE(panel->inside);
    EXPECT_EQ(label->text, "Press to open");
    EXPECT_EQ(speaker->oneShotCount(), 1);  // the enter sound

    panel->activateDevice();
    EXPECT_EQ(speaker->oneShotCount(), 2);  // the open sound
    EXPECT_TRUE(panel->hologramOccupied);
    panel->activateDevice();  // refused while the fade runs
    EXPECT_EQ(speaker->oneShotCount(), 2);
    step(5);
    EXPECT_TRUE(door->isDoorClosed());  // the toggle waits the open delay
    step(40);
    EXPECT_TRUE(door->isDoorOpened());
    EXPECT_TRUE(panel->openingDoor);
    EXPECT_FALSE(panel->hologramOccupied);
    // About 0.25 s of fading at 3 a second: the glow lost about 0.75 of its 0.8.
    EXPECT_NEAR(glow->color.a, 0.05f, 0.06f);
    EXPECT_NEAR(label->color.a, 0.25f, 0.06f);

    // A use of an open door is refused, without a sound.
    panel->activateDevice();
    EXPECT_EQ(speaker->oneShotCount(), 2);

    // Leaving: the regular text comes back; the door closes and the panel fades back in.
    player->transform().setPosition(Vector3(0, 0, -20));
    step(2);
    EXPECT_EQ(label->text, "Open door");
    door->changeDoorsStateByButton();
    step(60);
    EXPECT_TRUE(door->isDoorClosed());
    EXPECT_FALSE(panel->openingDoor);
    EXPECT_NEAR(glow->color.a, 0.8f, 1e-5f);
    EXPECT_NEAR(label->color.a, 1.0f, 1e-5f);
}

TEST_F(HologramPanels, ALockedPanelKeepsItsTextRefusesUsesAndTurnsBackOnUnlock) {
    build(/*locked=*/true);
    EXPECT_EQ(label->text, "Locked");
    EXPECT_EQ(glow->color.r, 1);  // the locked colour at once
    player->transform().setPosition(Vector3(0, 0, 2));
    step(2);
    EXPECT_EQ(label->text, "Locked");
    EXPECT_EQ(speaker->oneShotCount(), 1);  // the locked sound only
    panel->activateDevice();
    step(40);
    EXPECT_TRUE(door->isDoorClosed());
    EXPECT_EQ(speaker->oneShotCount(), 1);

    // Unlocking a hologram door never moves it: the panel shows its unlocked state and colours.
    door->unlockDoor();
    step(30);
    EXPECT_FALSE(panel->doorLocked);
    EXPECT_EQ(label->text, "Open door");
    EXPECT_NEAR(glow->color.r, 0, 1e-4f);
    EXPECT_NEAR(glow->color.b, 1, 1e-4f);
    EXPECT_TRUE(door->isDoorClosed());

    door->lockDoor();
    step(30);
    EXPECT_TRUE(panel->doorLocked);
    EXPECT_EQ(label->text, "Locked");
    EXPECT_NEAR(glow->color.r, 1, 1e-4f);
}

TEST_F(HologramPanels, ALiftOpensAndClosesTheDoorThroughThePanel) {
    build();
    door->openOrCloseElevatorDoor();
    EXPECT_FALSE(panel->openOnTrigger);  // restored after the one entering call
    EXPECT_TRUE(panel->inside);
    EXPECT_TRUE(panel->hologramOccupied);
    step(45);
    EXPECT_TRUE(door->isDoorOpened());

    door->openOrCloseElevatorDoor();
    EXPECT_FALSE(panel->inside);
    step(45);
    EXPECT_TRUE(door->isDoorClosed());
    EXPECT_FALSE(panel->openingDoor);
}

TEST_F(HologramPanels, APanelWhoseDoorStartsOpenIsHiddenAtOnce) {
    build(false, /*startsOpen=*/true);
    EXPECT_EQ(glow->color.a, -1);
    EXPECT_EQ(label->color.a, -1);
}

TEST_F(HologramPanels, LeavingWhileTheDoorIsHeldChangesNothing) {
    build();
    player->transform().setPosition(Vector3(0, 0, 2));
    step(2);
    door->setEnableDisableDoorOpenCloseActionValue(true);
    player->transform().setPosition(Vector3(0, 0, -20));
    step(2);
    EXPECT_TRUE(panel->inside);
    EXPECT_EQ(label->text, "Press to open");
}

}  // namespace
