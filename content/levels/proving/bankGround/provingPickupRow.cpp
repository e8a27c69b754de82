/*
 * Sets up four pickups on the ground and attaches to the player a station that walks him past them
 * and journals the effect. The build function places the pickups, while the play function adds the
 * station to the player's own object, which is how its reads reach his components. The station's
 * begin step lays out the walk with a reading before and after the row, and its watch step
 * separately copies new HUD lines into the journal. The readings change nothing; they show totals
 * whose difference is what the row gave.
 */
#include "content/levels/proving/bankGround/provingPickupRow.h"

#include <string>

#include "content/levels/proving/provingKit.h"
#include "content/levels/proving/provingWestGround.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelKit.h"
#include "content/scenes/levelLook.h"
#include "content/scenes/pilotLook.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/sphereCollider.h"
#include "engine/ui/text.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/grab/grabObjects.h"
#include "src/items/inventory/inventoryWeightManager.h"
#include "src/items/pickupKinds/experienceMultiplierPickup.h"
#include "src/items/pickupKinds/experiencePickup.h"
#include "src/items/pickupKinds/grabObjectsStrengthPickup.h"
#include "src/items/pickupKinds/inventoryWeightBagPickup.h"
#include "src/items/pickups/pickUpObject.h"
#include "src/items/pickups/pickUpsScreenInfo.h"
#include "src/progression/experience/playerExperienceSystem.h"

namespace content {
namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;

// The way there, as the bank's: west south of the survival station, north between the powers'
// ground and the turret, west onto the ground, then north-west to the row's east end.
const Vector3 kStrip(0, 0, -2.5f), kStripEnd(-4, 0, -2.5f), kSouthLane(-10, 0, 1.5f),
    kPowersCorner(-36.5f, 0, 1.5f), kNorthCorner(-36.5f, 0, 32), kGroundEdge(-55, 0, 32),
    kRowEast(-58, 0, 52), kRowWest(-88, 0, 52);
constexpr float kRowZ = 52;

// A spot of the row's posts.
Vector3 onRow(float x) {
    // Only x varies, so posts share one height and lie on the line z 52 that the walk between the
    // row's two ends follows.
    return Vector3(x, 0.6f, kRowZ);
}

class PickupRowStation : public ProvingStation {
  public:
    PickupRowStation() : ProvingStation("pickup row", kPickupRowStart, kPickupRowEnd) {}

  private:
    // Index of the next HUD line to journal, which is also the count of lines already dealt with.
    size_t hudLinesSeen = 0;

    playerComponentsManager* registry() const {
        return sceneObject().getComponent<playerComponentsManager>();
    }
    std::string experience() const {
        // Looked up afresh on each reading; a missing registry or system yields a placeholder text
        // instead of a null access.
        playerComponentsManager* r = registry();
        playerExperienceSystem* e = r ? r->getPlayerExperienceSystem() : nullptr;
        if (!e) return "no experience";
        return "level " + std::to_string(e->currentLevel) + " with " +
               std::to_string(e->totalExperienceAmount) + " experience";
    }
    std::string strength() const {
        playerComponentsManager* r = registry();
        grabObjects* g = r ? r->getGrabObjects() : nullptr;
        // The cast drops the fraction, so a strength of 57.9 would read 57.
        return g ? std::to_string(static_cast<int>(g->strengthAmount)) : "?";
    }
    std::string carryLimit() const {
        playerComponentsManager* r = registry();
        inventoryWeightManager* w = r ? r->getInventoryWeightManager() : nullptr;
        if (!w) return "?";
        std::string line = std::to_string(static_cast<int>(w->inventoryWeightLimit));
        // The menu's own text is put beside the stored limit, so the journal shows both; without a
        // text the limit stands alone.
        if (engine::Text* text = w->totalInventoryWeightText.get())
            line += " (the inventory menu reads \"" + text->text + "\")";
        return line;
    }
    void state(float after, const std::string& what) {
        // The values are read when the action runs, not when it is queued. Read here, both
        // readings would show the totals from before the walk. The label is captured by copy
        // because the caller's string is gone by then.
        actions.push_back({after, [this, what] {
                               note(what + ": " + experience() + ", grab strength " + strength() +
                                    ", carrying limit " + carryLimit());
                               return true;
                           }});
    }
    void begin() override {
        // Lines already on the stack when the station begins are counted as seen, so they are not
        // journaled as this row's.
        if (auto* texts = sceneObject().getComponent<pickUpsScreenInfo>())
            hudLinesSeen = texts->textList.size();
        walk(kSouthLane, "walk west south of the survival station");
        walk(kPowersCorner, "walk west to the powers' ground");
        walk(kNorthCorner, "walk north past the turret");
        walk(kGroundEdge, "walk west onto the bank's ground");
        walk(kRowEast, "walk to the pickup row");
        state(0.2f, "at the row");
        walk(kRowWest, "walk along the row");
        state(1.0f, "past the row");
        walk(kRowEast, "walk back along the row");
        // The way back takes the outward corners in reverse, keeping to the same lanes round the
        // turret and the powers' ground.
        walk(kGroundEdge, "walk to the ground's east edge");
        walk(kNorthCorner, "walk east to the turret's west side");
        walk(kPowersCorner, "walk south past the powers' ground");
        walk(kSouthLane, "walk east south of the survival station");
        walk(kStripEnd, "walk back to the strip");
        walkBackToStrip(kStrip, "walk onto the strip");
    }
    // Each new line of the HUD's pickup stack, as it appears.
    void watch() override {
        auto* texts = sceneObject().getComponent<pickUpsScreenInfo>();
        if (!texts) return;
        // The stack can shrink as well as grow. With 4 lines seen and 2 left, the count drops to
        // 2, so the next line, at index 2, is noted; left at 4, it would be passed over.
        if (texts->textList.size() < hudLinesSeen) hudLinesSeen = texts->textList.size();
        // Several lines may have arrived since the last look, and the loop notes each in stack
        // order.
        while (hudLinesSeen < texts->textList.size()) {
            note("the HUD shows \"" + texts->textList[hudLinesSeen++].text + "\"");
            // The first take: the multiplier's line on the HUD, the rest of the row ahead.
            if (hudLinesSeen == 1) frameKeyMoment(Vector3(-60, 2.6f, 56), onRow(-70));
        }
    }
};

}  // namespace

void buildPickupRowStation(std::vector<std::string>& journal) {
    provingWestGround();
    // The multiplier must stand east of the orb: the walk runs from x -58 to -88 and meets it
    // first, so it is already running when the orb's 60 is given, making 120.
    auto& multiplier = provingPickup<experienceMultiplierPickup>(
        "Experience Multiplier", onRow(-64), 1, Color(0.55f, 0.35f, 0.95f, 1));
    multiplier.experienceMultiplierAmount = 2;
    multiplier.experienceMultiplierDuration = 60;
    provingPickup<experiencePickup>("Experience Orb", onRow(-70), 60, Color(0.3f, 0.85f, 0.95f, 1));
    provingPickup<grabObjectsStrengthPickup>("Strength Charm", onRow(-76), 20,
                                             Color(0.95f, 0.45f, 0.2f, 1));
    provingPickup<inventoryWeightBagPickup>("Weight Bag", onRow(-82), 10,
                                            Color(0.6f, 0.45f, 0.25f, 1));
    journal.push_back(
        "proving: an experience multiplier, an experience orb, a strength charm and a weight bag "
        "stand in a row on the bank's ground");
}

void playPickupRowStation(LevelPlayer& player) {
    // The station keeps a pointer to the player's journal, so the player record must outlive it.
    auto& station = player.object.addComponent<PickupRowStation>();
    station.journal = &player.journal;
}

}  // namespace content
