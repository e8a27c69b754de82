#include "content/levels/proving/farNorth/provingCompanionSwitch.h"

#include <cmath>
#include <string>

#include "content/levels/proving/provingFarNorth.h"
#include "content/player/playerCameraRig.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelElements.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "engine/audio/audioListener.h"
#include "engine/core/instantiate.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/core/managers/AddPlayerSpawned.h"
#include "src/core/managers/QRN_PlayerPrefabSpawner.h"
#include "src/core/managers/playerCharactersManager.h"
#include "src/core/managers/switchCompanionSystem.h"
#include "src/input/playerInputManager.h"
#include "src/ui/pause/menuPause.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector3;

constexpr const char* kGroup = "Characters";
constexpr const char* kAction = "Next Character";
constexpr const char* kMenusGroup = "Menus";
constexpr const char* kPauseAction = "Pause";
// Where the player waits, and where the second character is put, west of him; both face north.
const Vector3 kStand(-8, 0, 100);
const Vector3 kSecondAt(-12, 0.02f, 100);

// The level's one pause menu acts for the character the player runs: as a character becomes
// player-run, the menu's pause lets go of what he holds, holds his controller, his camera and
// his weapons while paused and gives them back on Resume.
void pauseActsFor(SceneObject& character, switchCompanionSystem& s, menuPause& pause) {
    auto* registry = character.getComponent<playerComponentsManager>();
    const engine::Ref<menuPause> hub(&pause);
    const engine::Ref<playerController> controller(character.getComponent<playerController>());
    const engine::Ref<playerInputManager> router(character.getComponent<playerInputManager>());
    const engine::Ref<playerCamera> rig(registry ? registry->getPlayerCamera() : nullptr);
    const engine::Ref<playerWeaponsManager> weapons(registry ? registry->getPlayerWeaponsManager()
                                                             : nullptr);
    s.eventToSetCharacterAsPlayer.addListener([hub, controller, router, rig, weapons] {
        menuPause* h = hub.get();
        if (!h) return;
        h->playerControllerManager = controller;
        h->playerInput = router;
        h->playerCameraManager = rig;
        h->mainWeaponsManager = weapons;
    });
}

// The pause key on a character's own router, for the level's pause menu: the first player's
// router, which carries it already, is switched off while another character is player-run.
void addPauseKey(playerInputManager& router, menuPause& pause) {
    addLevelKeyGroup(router, kMenusGroup, {{kPauseAction, engine::KeyCode::Escape}},
                     {{kPauseAction, 0, inputManager::buttonType::getKeyDown}});
    playerInputManager::multiAxes& group = router.multiAxesList.back();
    // The key closes an open menu and resumes a paused game.
    group.usableInPlayerMenus = true;
    group.axes.front().canBeUsedOnPausedGame = true;
    router.bindInputHandler(kMenusGroup, kPauseAction, pause, "inputPauseGame");
}

// The switch key on a character's router and the switch handler it calls, whose lists hand the
// character his input, his camera, his listener, his HUD and the pause menu as he becomes
// player-run, and take them as he becomes computer-run.
switchCompanionSystem& addSwitch(SceneObject& character, playerCharactersManager* roster,
                                 menuPause* pause) {
    auto* registry = character.getComponent<playerComponentsManager>();
    auto* router = character.getComponent<playerInputManager>();
    playerCamera* rig = registry ? registry->getPlayerCamera() : nullptr;
    menuPause* hud = registry ? registry->getPauseManager() : nullptr;
    auto& s = character.addComponent<switchCompanionSystem>();
    s.playerControllerManager = character.getComponent<playerController>();
    s.mainPlayerCharactersManager = roster;
    if (registry) registry->mainSwitchCompanionSystem = &s;
    for (const bool player : {true, false}) {
        Event<>& list = player ? s.eventToSetCharacterAsPlayer : s.eventToSetCharacterAsAI;
        if (router)
            list.addPersistentListener(*router, &playerInputManager::setPlayerInputEnabledState,
                                       player);
        if (rig) {
            list.addPersistentListener(*rig, &playerCamera::enableOrDisableMainCamera, player);
            list.addPersistentListener(*rig, &playerCamera::enableOrDisableCameraAudioListener,
                                       player);
        }
        if (hud) list.addPersistentListener(*hud, &menuPause::enableOrDisablePlayerHUD, player);
    }
    if (pause) {
        pauseActsFor(character, s, *pause);
        if (router && pause != hud) addPauseKey(*router, *pause);
    }
    if (router) {
        addLevelKeyGroup(*router, kGroup, {{kAction, kSwitchCharacterKey, "Mouse 6"}},
                         {{kAction, 0, inputManager::buttonType::getKeyDown}});
        router->bindInputHandler(kGroup, kAction, s, "inputSwitchToNextCharacter");
    }
    return s;
}

playerCharactersManager* roster() {
    SceneObject* o = SceneObject::find("Player Characters Manager");
    return o ? o->getComponent<playerCharactersManager>() : nullptr;
}

// What the station had made, which a save keeps: whether the second character stands, where and
// facing which way, and whether he had the control. A level built from such a save makes him
// again by the station's own means, there, and hands the control back to him.
struct SecondCharacterRecord {
    engine::Ref<SceneObject> second;
    bool loaded = false;
    Vector3 at;
    float facing = 0;
    bool inControl = false;
};

SecondCharacterRecord& record() {
    static SecondCharacterRecord r;
    return r;
}

bool inControl(const SceneObject* character) {
    const playerCharactersManager* r = roster();
    if (!r || !character || r->currentCharacterToControlIndex < 0 ||
        r->currentCharacterToControlIndex >= static_cast<int>(r->playerList.size()))
        return false;
    return r->playerList[static_cast<size_t>(r->currentCharacterToControlIndex)]
               .playerControllerGameObject.get() == character;
}

// The station's record as a persistent element of the level: its stats read the second
// character as he stands, and a load hands them to the record.
void keepTheSecondCharacter() {
    SceneObject& holder = SceneObject::create("Companion Switch Record");
    holder.transform().setPosition(kSecondAt);
    auto place = [](int axis) {
        return amountStat(
            std::string("Second ") + "XYZ"[axis],
            [axis] {
                const SceneObject* s = record().second.get();
                const Vector3 at = s ? s->transform().position() : Vector3();
                return axis == 0 ? at.x : axis == 1 ? at.y : at.z;
            },
            [axis](float v) {
                Vector3& at = record().at;
                (axis == 0 ? at.x : axis == 1 ? at.y : at.z) = v;
            });
    };
    makeLevelObjectPersistent(
        holder, "second character",
        {yesNoStat(
             "Second Character", [] { return record().second.get() != nullptr; },
             [](bool made) { record().loaded = made; }),
         place(0), place(1), place(2),
         amountStat(
             "Second Facing",
             [] {
                 const SceneObject* s = record().second.get();
                 return s ? s->transform().eulerAngles().y : 0.0f;
             },
             [](float facing) { record().facing = facing; }),
         yesNoStat(
             "Second In Control", [] { return inControl(record().second.get()); },
             [](bool control) { record().inControl = control; })});
}

class CompanionSwitchStation : public FarNorthStation {
  public:
    CompanionSwitchStation()
        : FarNorthStation("companion switch", kCompanionSwitchStart, kCompanionSwitchEnd) {}

    void update() override {
        restoreTheSecond();
        ProvingStation::update();
    }

  private:
    engine::Ref<SceneObject> second;
    Vector3 firstFrom, secondFrom;
    bool restored_ = false;
    bool controlToHandBack_ = false;

    // In a level built from a save that held the second character: he is made again where he
    // stood, and once on the roster he takes the control back when he had it.
    void restoreTheSecond() {
        SecondCharacterRecord& r = record();
        if (!restored_ && r.loaded && !second) {
            restored_ = true;
            spawnSecond(r.at, engine::Quaternion::euler(0, r.facing, 0));
            controlToHandBack_ = r.inControl;
            note("the second character stands again as the save held him");
        }
        if (!controlToHandBack_ || !second) return;
        playerCharactersManager* roster = content::roster();
        if (!roster || !roster->isCharacterInList(second.get())) return;
        controlToHandBack_ = false;
        roster->setAsCurrentCharacterToControlByPlayerGameObject(second.get());
        note("the control goes back to the second character");
    }

    // The second character, made from the player template as a designer's spawned copy is: the
    // copy with its camera rig, its spawner (switched on, with his spot) and its roster entry
    // maker, woken together.
    void spawnSecond(Vector3 at, engine::Quaternion facing) {
        // The roster counts him as a second player: its camera state for two is one screen
        // that the controlled character's view fills, the HUD at its one-player size.
        if (playerCharactersManager* r = roster()) {
            playerCharactersManager::cameraStates shared;
            shared.Name = "Shared Screen";
            shared.numberfOfPlayers = 2;
            shared.cameraInfoList = {{}, {}};
            r->cameraStatesList.push_back(shared);
            r->cameraStateNameToUse = shared.Name;
            r->splitReferenceResolution = r->regularReferenceResolution;
        }
        SceneObject& body = engine::instantiate(createPlayerTemplate(), at, facing);
        body.setActive(false);
        body.setName("Companion");
        playerCamera& rig = addPlayerCamera(body);
        rig.transform().setRotation(facing);
        auto& spawner = body.addComponent<QRN_PlayerPrefabSpawner>();
        spawner.checkPlayerPrefabSpawnOnStartEnabled = true;
        spawner.spawnPosition = at;
        spawner.spawnRotation = facing.eulerAngles();
        spawner.mainPlayerController = body.getComponent<playerController>();
        spawner.mainPlayerCamera = &rig;
        spawner.mainPlayerInputManager = body.getComponent<playerInputManager>();
        body.addComponent<Trelvik::Player::AddPlayerSpawned>();
        // His router reads the same stick as the first player's, as a touch stick feeds both.
        if (auto* router = body.getComponent<playerInputManager>())
            router->manualControlActive = true;
        addSwitch(body, roster(), sceneObject().getComponent<menuPause>());
        body.setActive(true);
        second = &body;
        record().second = &body;
    }

    playerInputManager* router(const SceneObject* o) const {
        return o ? o->getComponent<playerInputManager>() : nullptr;
    }
    // The stick, held on both characters' routers.
    void stickBoth(float forward, const char* what, float seconds) {
        actions.push_back({0, [this, forward, what] {
                               for (SceneObject* o : {&sceneObject(), second.get()})
                                   if (playerInputManager* r = router(o)) {
                                       r->manualMovementVerticalInput = forward;
                                       r->manualMovementHorizontalInput = 0;
                                   }
                               firstFrom = sceneObject().transform().position();
                               secondFrom = second ? second->transform().position() : Vector3();
                               note(what);
                               return true;
                           }});
        actions.push_back({seconds, [this] {
                               for (SceneObject* o : {&sceneObject(), second.get()})
                                   if (playerInputManager* r = router(o))
                                       r->manualMovementVerticalInput = 0;
                               note(moved());
                               return true;
                           }});
    }
    static float flat(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.z - b.z); }
    std::string moved() const {
        const SceneObject* s = second.get();
        return format("the first walked %.1f m, ",
                      flat(sceneObject().transform().position(), firstFrom)) +
               format("the second %.1f m", s ? flat(s->transform().position(), secondFrom) : -1);
    }
    static std::string parts(const SceneObject* o) {
        auto* registry = o ? o->getComponent<playerComponentsManager>() : nullptr;
        const playerInputManager* r = registry ? registry->getPlayerInputManager() : nullptr;
        playerCamera* rig = registry ? registry->getPlayerCamera() : nullptr;
        engine::Camera* lens = rig ? rig->getMainCamera() : nullptr;
        std::string s = std::string("input ") + (r && r->inputEnabled ? "on" : "off");
        s += std::string(", camera ") + (lens && lens->enabled() ? "on" : "off");
        return s;
    }
    std::string state() const {
        const playerCharactersManager* r = roster();
        std::string s = "the roster lists";
        if (r)
            for (const auto& e : r->playerList) s += " " + e.Name;
        s += "; controlled: ";
        s += r && r->currentCharacterToControlIndex < static_cast<int>(r->playerList.size())
                 ? r->playerList[static_cast<size_t>(r->currentCharacterToControlIndex)].Name
                 : std::string("?");
        auto* registry = sceneObject().getComponent<playerComponentsManager>();
        const menuPause* hud = registry ? registry->getPauseManager() : nullptr;
        s += "; the first: " + parts(&sceneObject());
        s += std::string(", HUD ") + (hud && hud->playerHUDActive ? "on" : "off");
        s += "; the second: " + parts(second.get());
        return s;
    }

    void begin() override {
        walkOut();
        walk(Vector3(kStand.x, 0, kFarNorthCorner.z), "walk west along the far north's south side");
        walk(kStand, "walk north to the companion ground");
        actions.push_back({0.3f, [this] {
                               spawnSecond(kSecondAt, sceneObject().transform().rotation());
                               note("a second character is made from the player template");
                               return true;
                           }});
        actions.push_back({0.5f, [this] {
                               note("he joins: " + state());
                               return true;
                           }});
        stickBoth(1, "hold the stick forward", 1.0f);
        actions.push_back({1.2f, [this] {
                               return tap(kSwitchCharacterKey,
                                          "press Mouse6, switch to the next character");
                           }});
        actions.push_back({0.4f, [this] {
                               note("switched: " + state());
                               if (second)
                                   frameKeyMoment(
                                       second->transform().position() + Vector3(3, 2.5f, -4),
                                       second->transform().position() + Vector3(0, 1, 0));
                               return true;
                           }});
        stickBoth(1, "hold the stick forward", 1.0f);
        actions.push_back(
            {1.2f, [this] { return tap(kSwitchCharacterKey, "press Mouse6, switch back"); }});
        actions.push_back({0.4f, [this] {
                               note("switched back: " + state());
                               return true;
                           }});
        stickBoth(1, "hold the stick forward", 1.0f);
        walk(Vector3(kStand.x, 0, kFarNorthCorner.z), "walk south to the far north's south side");
        walkBack();
    }
};

}  // namespace

void buildCompanionSwitchStation(std::vector<std::string>& journal) {
    provingFarNorthGround();
    record() = SecondCharacterRecord{};
    keepTheSecondCharacter();
    journal.push_back("proving: a second player-run character joins in the far north at x -12");
}

void playCompanionSwitchStation(LevelPlayer& player) {
    // The first player's switch: the key on his router, the lists on his parts.
    addSwitch(player.object, roster(), player.object.getComponent<menuPause>());
    player.object.addComponent<CompanionSwitchStation>().journal = &player.journal;
}

}  // namespace content
