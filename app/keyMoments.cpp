#include "app/keyMoments.h"

namespace app {

const std::vector<KeyMoment>& demoKeyMoments() {
    static const std::vector<KeyMoment> moments = {
        // Given as the level starts, under the fade-in: the picture waits until it has cleared.
        {"progression: mission \"Clear The Yard\" started", "mission-given", 150},
        // From in front and to the right, the player with the pistol in the hands.
        {"weapons: reloaded", "pistol-reloaded", 0, {"Player", 1.4f, 0.3f, 2.2f}},
        {"progression: mission \"Clear The Yard\" complete", "mission-complete"},
        {"devices: the Storehouse Door is unlocked and open", "locked-door-open"},
        {"save: saved to slot", "slot-saved"},
        {" loaded: position ", "slot-loaded"},
        {"progression: map opened", "map-open"},
        {"melee: Training Dummy was knocked out", "melee-knockout"},
        {"vehicles: got in the car", "car-lap"},
        {"ai: both bandits are down", "bandits-down"},
        {"traversal: climbed onto the wall", "ledge-climbed"},
        {"traversal: in the pool", "swimming"},
        {"progression: board open", "mission-board"},
        {"travel: the travel menu lists", "travel-menu"},
        // From the side a moment on, the seeker on its way from the player to the post.
        {"powers: seeker fired", "seeker-fired", 12, {"Player", 5.0f, 1.5f, -0.5f, "Seeker Post"}},
        {"wardrobe: Cap on", "aspect-menu"},
        // Close, from above and the side, the bandit hanging limp as he fell.
        {"wardrobe: the bandit is down",
         "bandit-ragdoll",
         0,
         {"Wardrobe Bandit", 1.8f, 1.6f, 1.8f, nullptr, -0.8f}},
        {"hazards: the barrel breaks into", "barrel-broken"},
        {"hazards: the red damage overlay is on screen", "damage-overlay"},
        {"hazards: the laser sight's dot is on the Hazard Barrel", "laser-dot"},
        {"special weapons: the arrow sticks in the", "arrow-stuck"},
        {"phone settings: shadows on, frame cap ", "shadows-on"},
        {"phone settings: shadows off", "shadows-off"},
        {"harbour gate: the tutorial \"Gate Controls\" opens", "tutorial-open"},
        {"harbour gate: the prompt reads \"Close E\"", "door-open"},
        {"climbing wall: hands and feet on the holds", "climb-holds"},
        {"harbour gate: going in: brightness", "doorway-going-in"},
        {"harbour gate: coming out: brightness", "doorway-coming-out"},
        {"car doors: the exit action plays", "car-exit-action"},
        {"arrow in a limb: the bandit limps on with the arrow in his", "arrow-in-limb"},
        {"bench: the object view shows the ", "object-examined"},
        {"split screen: the screen is split: ", "split-screen"},
        {"armoury: reloaded from the inventory", "inventory-reload"},
        {"armoury: picked up the Marksman Rifle", "weapon-picked-up"},
        {"armoury: sniper sight on", "sniper-zoom"},
        {"boxing ring: the bandit counters: his ", "fist-fight"},
        {"boxing ring: the round shield stops the bandit's ", "shield-block"},
        // From in front of the bandit, who now faces where the noise came from.
        {"patrol yard: Yard Bandit turned round to face the noise",
         "noise-heard",
         0,
         {"Yard Bandit", 1.0f, 0.5f, 2.6f}},
        // Half a second on, the board is under way with the finger on the stick.
        {"slipway: the finger on the touch stick", "vehicle-touch-panel", 30},
        {"barrel yard: bullet holes on the wall: ", "bullet-holes"},
        {"barrel yard: the barrel blows apart", "barrel-yard-blast", 4},
        {"fitting shop: the weapon wheel is open with 3 weapons", "weapon-wheel", 2},
        {"fitting shop: the scope is fitted in the editor", "attachment-editor"},
        {"fitting shop: the rifle butt strikes the Practice Crate", "rifle-butt"},
        // From in front of the player, a pistol in each hand.
        {"fitting shop: the left hand fires", "dual-pistols", 0, {"Player", 1.2f, 0.2f, 2.2f}},
        {"loading bay: the bandit's loot lies by him", "bandit-loot", 2},
        {"loading bay: the crate breaks and its contents fall out", "crate-broken", 2},
        {"loading bay: the chest is open, its content laid out", "chest-open", 2},
        {"test track: riding the motorbike", "motorbike", 60},
        {"test track: the target car is destroyed", "target-car-destroyed", 10},
        {"test track: the repair pad mends the car", "car-repaired", 20},
    };
    return moments;
}

std::vector<std::string> KeyMomentWatcher::marked(const std::string& line) {
    std::vector<std::string> names;
    for (size_t i = 0; i < moments_.size(); ++i)
        if (!seen_[i] && line.find(moments_[i].line) != std::string::npos) {
            seen_[i] = true;
            names.emplace_back(moments_[i].name);
        }
    return names;
}

int KeyMomentWatcher::afterFrames(const std::string& name) const {
    for (const KeyMoment& m : moments_)
        if (name == m.name) return m.afterFrames;
    return 0;
}

}  // namespace app
