// The lab's stations played by hand, through their keys: the compass examined is turned by a
// mouse drag and zoomed, reset and put back by the examine's keys; the puzzle table's gear, held
// with the mouse, turns and moves with the puzzle's keys and its reset puts it back; a terminal
// unlocked by a won hack leaves the camera with the player as he walks off and looks round.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/player/playerDevices.h"
#include "content/scenes/menuPilot.h"
#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "engine/math/quaternion.h"
#include "engine/physics/boxCollider.h"
#include "engine/render/texture2D.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/devices/deviceStringAction.h"
#include "src/devices/electronicDevice.h"
#include "src/devices/examine/examineObjectSystem.h"
#include "src/devices/moveCameraToDevice.h"
#include "src/devices/moveDeviceToCamera.h"
#include "src/devices/puzzles/puzzleSystem.h"
#include "src/devices/terminals/accessTerminal.h"
#include "src/devices/terminals/hackTerminal.h"
#include "tests/content/compoundByHand.h"

namespace {

using engine::KeyCode;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;

class LabByHand : public testing_support::CompoundByHand {
  protected:
    LabByHand() : CompoundByHand("lab") {}

    template <class T>
    static T& part(const char* name) {
        SceneObject* o = SceneObject::find(name);
        EXPECT_NE(o, nullptr) << name;
        return *o->getComponent<T>();
    }
    Vector2 onScreen(const Vector3& world) const {
        const Vector3 p = view().worldToScreenPoint(world);
        return Vector2(p.x, p.y);
    }
};

TEST_F(LabByHand, TheExaminedCompassTurnsWithTheMouseAndTheExamineKeysZoomResetAndPutItBack) {
    auto& compass = part<examineObjectSystem>("Old Compass");
    auto& mover = part<moveDeviceToCamera>("Old Compass");
    standAt(Vector3(0, 0, 3.8f), "Old Compass", Vector3(0, 1.05f, 5.2f));
    tap(KeyCode::E);
    step(90);  // brought before the camera
    ASSERT_TRUE(compass.usingDevice);
    const Quaternion before = compass.transform().localRotation();

    drag(Vector2(600, 360), Vector2(12, 0), 40);
    EXPECT_GT(Quaternion::angle(before, compass.transform().localRotation()), 5.0f)
        << "the drag did not turn the compass";

    // The zoom keys move it along the view while they are held, within its limits.
    const float first = mover.distanceFromCamera;
    hold(content::kExamineZoomInKey, 30);
    step(30);
    EXPECT_GT(mover.distanceFromCamera, first + 0.2f);
    EXPECT_NEAR(compass.transform().localPosition().z, mover.distanceFromCamera, 0.02f);
    hold(content::kExamineZoomOutKey, 60);
    step(30);
    EXPECT_FLOAT_EQ(mover.distanceFromCamera, mover.minZoomDistance);
    EXPECT_NEAR(compass.transform().localPosition().z, mover.minZoomDistance, 0.02f);

    // The turn reset keeps the distance; the view reset puts it back at the first one too.
    drag(Vector2(600, 360), Vector2(12, 0), 20);
    tap(content::kExamineResetTurnKey);
    step(60);
    EXPECT_LT(Quaternion::angle(Quaternion::identity(), compass.transform().localRotation()), 1.0f);
    EXPECT_NEAR(compass.transform().localPosition().z, mover.minZoomDistance, 0.02f);
    drag(Vector2(600, 360), Vector2(12, 0), 20);
    tap(content::kExamineResetKey);
    step(60);
    EXPECT_LT(Quaternion::angle(Quaternion::identity(), compass.transform().localRotation()), 1.0f);
    EXPECT_NEAR(compass.transform().localPosition().z, first, 0.02f);

    // The cancel key puts it back on its pedestal, as the use key does.
    tap(content::kExamineCancelKey);
    step(90);
    EXPECT_FALSE(compass.usingDevice);
    EXPECT_FALSE(compass.getComponent<electronicDevice>()->usingDevice);
    EXPECT_NEAR((compass.transform().position() - Vector3(0, 1.05f, 5.2f)).magnitude(), 0, 0.05f);
}

TEST_F(LabByHand, TheHeldGearTurnsAndMovesWithThePuzzleKeysAndTheResetPutsItBack) {
    auto& puzzle = part<puzzleSystem>("Puzzle Table");
    SceneObject* gear = SceneObject::find("Puzzle Gear");
    ASSERT_NE(gear, nullptr);
    const Vector3 lay = gear->transform().position();
    standAt(Vector3(-4, 0, 3.8f), "Puzzle Table", Vector3(-4, 0.9f, 5.6f));
    tap(KeyCode::E);
    step(90);
    ASSERT_TRUE(puzzle.usingPuzzle);

    hands().moveMouse(onScreen(lay));
    step(1);
    hands().pressMouseButton(0);
    step(2);
    ASSERT_EQ(puzzle.currentGrabbedObject.get(), gear) << "the mouse did not take the gear";
    const Quaternion held = gear->transform().rotation();
    hands().pressMouseButton(3);  // the turn key: the mouse's fourth button, held
    hold(KeyCode::D, 20);
    hands().releaseMouseButton(3);
    step(2);
    EXPECT_GT(Quaternion::angle(held, gear->transform().rotation()), 10.0f)
        << "the turn key and the movement keys did not turn the gear";

    const float near = puzzle.currentDistanceGrabbedObject;
    hold(content::kPuzzleFartherKey, 20);
    EXPECT_GT(puzzle.currentDistanceGrabbedObject, near + 0.1f);
    hold(content::kPuzzleNearerKey, 20);
    EXPECT_LT(puzzle.currentDistanceGrabbedObject, near + 0.1f);

    // Dragged along the table and let go, the gear goes back where it lay with the reset key.
    const Vector2 at = onScreen(gear->transform().position());
    for (int i = 1; i <= 30; ++i) {
        hands().moveMouse(at + Vector2(8.0f * i, 0));
        step(1);
    }
    hands().releaseMouseButton(0);
    step(30);
    ASSERT_EQ(puzzle.currentGrabbedObject.get(), nullptr);
    const auto fromLay = [&] {
        Vector3 d = gear->transform().position() - lay;
        d.y = 0;
        return d.magnitude();
    };
    EXPECT_GT(fromLay(), 0.1f) << "the gear was let go where it lay";
    tap(content::kPuzzleResetKey);
    step(10);
    EXPECT_LT(fromLay(), 0.02f);
}

// A wall terminal whose hack panel opens from a button on its screen, as a level sets one up:
// the terminal moves the camera before its screen, the panel on from there (a second mover), and
// a won hack unlocks the terminal, which ends its use at once.
struct HackedTerminal {
    accessTerminal* terminal = nullptr;
    hackTerminal* hack = nullptr;
    SceneObject* button = nullptr;
};

engine::RectTransform& rectOn(SceneObject& o) {
    auto& rect = o.addComponent<engine::RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 0.5f};
    rect.sizeDelta = {160, 60};
    return rect;
}

HackedTerminal buildHackedTerminal(const Vector3& at) {
    HackedTerminal parts;
    SceneObject& station = SceneObject::create("Test Terminal");
    station.setTag(content::kDeviceTag);
    station.setLayer(2);
    station.transform().setPosition(at);
    station.addComponent<engine::BoxCollider>(Vector3(1.6f, 2, 2.4f)).setIsTrigger(true);
    auto& prompt = station.addComponent<deviceStringAction>();
    prompt.deviceName = "Test Terminal";
    prompt.deviceAction = "Use";
    auto& use = station.addComponent<electronicDevice>();
    use.useMoveCameraToDevice = true;
    use.stopUsingDeviceWhenUnlock = true;
    SceneObject& screenView = SceneObject::create("Test Terminal View", &station.transform());
    screenView.transform().setPosition(at + Vector3(0, 1.3f, -0.4f));
    station.addComponent<moveCameraToDevice>().cameraPosition = &screenView;

    // The screen: a canvas over the view with the hack button at its centre.
    SceneObject& canvas = SceneObject::create("Test Terminal Canvas");
    auto& area = canvas.addComponent<engine::RectTransform>();
    area.anchorMin = {0, 0};
    area.anchorMax = {1, 1};
    area.sizeDelta = {0, 0};
    canvas.addComponent<engine::Canvas>().sortingOrder = 6;
    SceneObject& button = SceneObject::create("Test Hack Button", &canvas.transform());
    rectOn(button);
    button.addComponent<engine::Image>();

    // The hack panel beside it, with its own viewpoint, HUD and time bar.
    SceneObject& panel = SceneObject::create("Test Hack Panel", &station.transform());
    panel.transform().setPosition(at + Vector3(0.6f, 1.2f, 0));
    SceneObject& panelView = SceneObject::create("Test Hack Panel View", &panel.transform());
    panelView.transform().setPosition(at + Vector3(0.6f, 1.3f, -0.4f));
    panel.addComponent<moveCameraToDevice>().cameraPosition = &panelView;
    SceneObject& hud = SceneObject::create("Test Hack HUD", &canvas.transform());
    rectOn(hud).anchoredPosition = {0, 200};
    std::vector<engine::Ref<engine::Object>> icons;
    for (int i = 0; i < 4; ++i) {
        SceneObject& slot = SceneObject::create("Test Hack Symbol", &hud.transform());
        rectOn(slot);
        slot.addComponent<engine::RawImage>().raycastTarget = false;
        icons.push_back(&engine::Engine::current()->createSceneAsset<engine::Texture2D>(4, 4));
    }
    SceneObject& bar = SceneObject::create("Test Hack Time Bar", &hud.transform());
    rectOn(bar);
    auto& slider = bar.addComponent<engine::Slider>();
    slider.setMaxValue(100);
    SceneObject& words = SceneObject::create("Test Hack Message", &hud.transform());
    rectOn(words);
    words.addComponent<engine::Text>().raycastTarget = false;
    SceneObject& content = SceneObject::create("Test Hack Content", &panel.transform());
    SceneObject& out = SceneObject::create("Test Hack Content Out", &panel.transform());
    out.transform().setLocalPosition(Vector3(0, 0, -0.2f));

    auto& hack = panel.addComponent<hackTerminal>();
    hack.electronicDeviceGameObject = &station;
    hack.hackHud = &hud;
    hack.hackText = &words;
    hack.content = &content;
    hack.hackTerminalTargetTransform = &out.transform();
    hack.timeSlider = &slider;
    hack.typeTime = 0.3f;
    hack.icons = icons;

    auto& terminal = station.addComponent<accessTerminal>();
    terminal.code = "2468";
    terminal.useMoveCameraToDevice = true;
    terminal.hackPanel = &panel;
    terminal.hackActiveButton = &button;
    use.functionToUseDevice.addPersistentListener(terminal, &accessTerminal::activateTerminal);
    hack.correctHackedlyFunction.addPersistentListener(terminal,
                                                       &accessTerminal::unlockAccessTerminal);
    parts.terminal = &terminal;
    parts.hack = &hack;
    parts.button = &button;
    return parts;
}

TEST_F(LabByHand, AfterAWonHackTheCameraWalksAndLooksWithThePlayer) {
    // On the strip south of the lab, facing the terminal north of him.
    const HackedTerminal t = buildHackedTerminal(Vector3(8, 0, -1.6f));
    step(2);
    standAt(Vector3(8, 0, -2.8f), "Test Terminal", Vector3(8, 1.3f, -1.6f));
    tap(KeyCode::E);
    step(60);
    ASSERT_TRUE(t.terminal->usingDevice);
    EXPECT_FALSE(cameraOnTheRig()) << "the camera is before the terminal's screen";

    clickOn(*t.button);
    step(60);
    ASSERT_TRUE(t.hack->checkHackState) << "the screen's button did not start the hack";
    const KeyCode arrows[] = {KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::UpArrow,
                              KeyCode::DownArrow};
    const std::vector<int> row = t.hack->order;
    for (int symbol : row) tap(arrows[symbol]);
    ASSERT_TRUE(t.hack->hacked);
    step(5);
    EXPECT_TRUE(t.terminal->unlocked);
    EXPECT_FALSE(t.terminal->usingDevice) << "the unlock ends the terminal's use";

    // He walks off past the panel's late return, then looks round.
    const Vector3 from = player->transform().position();
    hold(KeyCode::S, 150);
    step(30);
    EXPECT_GT((player->transform().position() - from).magnitude(), 2.0f);
    EXPECT_TRUE(cameraOnTheRig()) << "the camera stayed at the terminal";
    EXPECT_LT((view().transform().position() - player->transform().position()).magnitude(), 5.0f);
    const Vector3 facing = view().transform().forward();
    moveMouse(Vector2(20, 0), 10);
    EXPECT_GT(Vector3::angle(facing, view().transform().forward()), 5.0f)
        << "the look did not turn the camera";
}

}  // namespace
