/*
 * Sets a bench on the ground whose use opens and closes the attachment editor of a pistol, and
 * scripts a pilot who tries it. The build function lays down the block; the play function gives
 * the player the editor UI, the pistol with its attachments and the station, and binds the bench
 * device to a menu opener. What they share lies in one static set of parts, which the play
 * function fills and the station's steps look up when they run. The order in the play function
 * matters: the UI is registered before the pistol takes its attachments, and the station is added
 * once the parts it reads are in place.
 */
#include "content/levels/proving/farSouthGround/provingAttachmentBench.h"

#include <cstdio>
#include <string>
#include <vector>

#include "content/levels/proving/provingFarSouth.h"
#include "content/levels/proving/provingKit.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/pilotLook.h"
#include "content/weapons/fireWeapons.h"
#include "content/weapons/weaponAttachments.h"
#include "content/weapons/weaponMenuCanvas.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "engine/ui/button.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/attachments/weaponAttachmentSystem.h"
#include "src/combat/attachments/weaponsAttachmentUIManager.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/devices/electronicDevice.h"
#include "src/ui/pause/customActionOpenMenuWeaponAttachment.h"
#include "src/ui/pause/openMenuSystem.h"

namespace content {
namespace {

using engine::Color;
using engine::KeyCode;
using engine::SceneObject;
using engine::Vector3;

constexpr const char* kBench = "Attachment Bench";
// The y of 0.45 is half the block's 0.9 height, so it stands on the ground at y 0. The stand below
// is 1.5 m north of it, as north is the greater z.
const Vector3 kBenchAt(-32, 0.45f, -93.5f);
const Vector3 kStand(-32, 0, -92);

// The same entry makes the weapon and gives select() its name, so the pilot looks for the pistol
// under the name it was made with.
const fireWeaponTable kFittingPistolWeapon{
    "Fitting Pistol", 1, 12, 30, false, 20, 0.25f, false, 1.2f, 0};

// The parts are held by references that can be tested, so a step that runs while one is missing
// can report that or answer false.
struct BenchParts {
    engine::Ref<IKWeaponSystem> pistol;
    engine::Ref<weaponAttachmentSystem> attachments;
    engine::Ref<weaponsAttachmentUIManager> ui;
    engine::Ref<openMenuSystem> opener;
    std::vector<engine::Ref<SceneObject>> made;
};
BenchParts& benchParts() {
    static BenchParts parts;
    return parts;
}

class AttachmentBenchStation : public FarSouthStation {
  public:
    AttachmentBenchStation()
        : FarSouthStation("attachment bench", kAttachmentBenchStart, kAttachmentBenchEnd) {}

  private:
    // Tells the three things the station is about in one line, so that notes taken at different
    // steps can be compared. With neither attachments nor pistol it reads "the editor closed, the
    // scope off, the aim view -1".
    std::string status() const {
        const BenchParts& p = benchParts();
        const weaponAttachmentSystem* a = p.attachments.get();
        const SceneObject* menu = a ? a->currentWeaponAttachmentsMenu.get() : nullptr;
        char text[160];
        std::snprintf(text, sizeof text, "the editor %s, the scope %s, the aim view %.0f",
                      menu && menu->activeInHierarchy() ? "open" : "closed",
                      a && a->isAttachmentAlreadyActiveOnWeapon("Scope") ? "fitted" : "off",
                      static_cast<double>(p.pistol ? p.pistol->aimFovValue : -1));
        return text;
    }
    // The first note is taken at once; the lambdas queued after it read the parts only when they
    // run, so each sees the state the earlier steps have led to.
    void begin() override {
        note("before: " + status());
        goTo(kStand, "walk to the attachment bench");
        // The next-weapon key until the pistol is the one selected: other stations' weapons
        // stand between it and the one last in hand.
        select(kFittingPistolWeapon.name);
        actions.push_back({0.2f, [this] { return tap(KeyCode::G, "press G, draw the pistol"); }});
        // Answers true only with a weapon in hand that has stopped moving, so the bench is not
        // used halfway through the draw.
        actions.push_back({0.3f, [this] {
                               playerWeaponsManager* w = weapons();
                               return w && w->isPlayerCarringWeapon() &&
                                      !w->currentWeaponIsMoving();
                           }});
        actions.push_back({0.2f, [this] { return use(kBench); }});
        actions.push_back({0.3f, [this] {
                               weaponAttachmentSystem* a = benchParts().attachments.get();
                               SceneObject* menu =
                                   a ? a->currentWeaponAttachmentsMenu.get() : nullptr;
                               // The menu can be non-null only if the attachment system is, so a
                               // is not read while null. The slots are laid out once the menu is
                               // up and chechAttachmentPlaces has cleared, ahead of the click that
                               // needs a slot's button.
                               if (!menu || !menu->activeInHierarchy() || a->chechAttachmentPlaces)
                                   return false;
                               layOutAttachmentPlaceSlots(*a);
                               note("the editor shows the pistol's places: " + status());
                               return true;
                           }});
        actions.push_back(
            {0.5f, [this] {
                 // The scope is found by its position, the first entry of the first place, while
                 // status() asks for it by name. A change to the order in which the pistol's
                 // attachments are set up has to be followed here.
                 attachmentInfo& scope =
                     benchParts().attachments->attachmentInfoList[0].attachmentPlaceInfoList[0];
                 SceneObject* button = scope.attachmentSlotManager.slotButton
                                           ? &scope.attachmentSlotManager.slotButton->sceneObject()
                                           : nullptr;
                 return click(button, "click the slot SCOPE");
             }});
        actions.push_back({0.4f, [this] {
                               note("clicked: " + status());
                               frameKeyMoment(Vector3(-30.5f, 2, -90.5f), Vector3(-32, 1.3f, -92));
                               return true;
                           }});
        actions.push_back({0.5f, [this] { return use(kBench); }});
        // A missing attachment system answers false, but a missing pistol does not hold the step
        // back. The note then gives the aim view after the editor has closed, to set against the
        // one taken before.
        actions.push_back({0.3f, [this] {
                               const weaponAttachmentSystem* a = benchParts().attachments.get();
                               const IKWeaponSystem* p = benchParts().pistol.get();
                               if (!a || a->isEditingAttachments() || (p && p->moving))
                                   return false;
                               note("closed: " + status());
                               return true;
                           }});
        actions.push_back(
            {0.3f, [this] { return tap(KeyCode::G, "press G, holster the pistol"); }});
        // G both draws and holsters, so this checks for empty hands at rest before the walk back.
        actions.push_back({0.3f, [this] {
                               playerWeaponsManager* w = weapons();
                               return w && !w->isPlayerCarringWeapon() &&
                                      !w->currentWeaponIsMoving();
                           }});
        backToTheStrip();
    }
};

}  // namespace

void buildAttachmentBenchStation(std::vector<std::string>& journal) {
    provingFarSouthGround();
    provingBlock("Attachment Bench Top", kBenchAt, Vector3(2, 0.9f, 0.8f),
                 Color(0.45f, 0.35f, 0.25f, 1));
    journal.push_back("proving: the attachment bench stands at x -32 on the far south ground");
}

void playAttachmentBenchStation(LevelPlayer& player) {
    BenchParts& parts = benchParts();
    // The character's shared editor UI, which the pistol's attachments take as they are bound.
    auto& ui = player.object.addComponent<weaponsAttachmentUIManager>();
    setOutAttachmentEditorMenu(parts.made, ui);
    // This has to come before addPistolAttachments below, so that the UI can be found through the
    // registry by then.
    if (auto* registry = player.object.getComponent<playerComponentsManager>())
        registry->mainWeaponsAttachmentUIManager = &ui;
    parts.ui = &ui;
    if (IKWeaponSystem* pistol = addStationWeapon(player.object, kFittingPistolWeapon)) {
        parts.pistol = pistol;
        parts.attachments = &addPistolAttachments(*pistol, true);
    }
    // The bench: its use opens and closes the editor through its menu opener, which runs the
    // attachment editor's custom action for the player.
    electronicDevice& bench = provingDevice(kBench, kBenchAt + Vector3(0, 0.5f, 0.6f),
                                            Vector3(2.4f, 2, 2), "Fit attachments");
    auto& action = bench.sceneObject().addComponent<customActionOpenMenuWeaponAttachment>();
    auto& opener = bench.sceneObject().addComponent<openMenuSystem>();
    opener.openMenuEnabled = true;
    // The flag and the pointer below it belong together: the one chooses the custom action, the
    // other says which it is.
    opener.useCustomActionOpenMenuSystem = true;
    opener.mainCustomActionOpenMenuSystem = &action;
    // The listener below is bound without naming a player, so the opener has to be told here whose
    // editor it works.
    opener.setCurrentPlayer(&player.object);
    // One toggle serves both ways, which is why the pilot uses the bench twice: once to open the
    // editor and once to close it.
    bench.functionToUseDevice.addPersistentListener(opener, &openMenuSystem::toggleOpenOrCloseMenu);
    parts.opener = &opener;
    player.object.addComponent<AttachmentBenchStation>().journal = &player.journal;
}

}  // namespace content
