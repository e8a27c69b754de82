#include "app/keyMoments.h"

namespace app {

const std::vector<KeyMoment>& demoKeyMoments() {
    static const std::vector<KeyMoment> moments = {
        // Given as the level starts, under the fade-in: the picture waits until it has cleared.
        {"progression: mission \"Clear The Yard\" started", "mission-given", 150},
        // The daily-reward badge right of the survival bars, once the fade-in has cleared.
        {"gifts: the daily reward badge shows", "daily-reward-badge", 150},
        // From in front and to the right, the player with the pistol in the hands.
        {"weapons: reloaded", "pistol-reloaded", 0, {"Player", 1.4f, 0.3f, 2.2f}},
        {"progression: mission \"Clear The Yard\" complete", "mission-complete"},
        // From inside the hall, the open doorway (its key check stands in it) with the leaf
        // slid aside.
        {"devices: the Storehouse Door is unlocked and open",
         "locked-door-open",
         0,
         {"Storehouse Key Check", 4.5f, 0.8f, -1.0f, nullptr, -0.8f}},
        // From the side, the player at the save point's plinth: where the slot is saved, and
        // where the load puts him back (in the level built again, most of its 2 s fade-in gone,
        // just before the pilot walks on).
        {"save: saved to slot", "slot-saved", 0, {"Player", 3.8f, 1.2f, 0, "Save Point Plinth"}},
        {" loaded: position ", "slot-loaded", 55, {"Player", 3.8f, 1.2f, 0, "Save Point Plinth"}},
        {"progression: map opened", "map-open"},
        // From beside the two, the dummy the player's blade has just knocked out.
        {"melee: Training Dummy was knocked out",
         "melee-knockout",
         0,
         {"Player", 3.2f, 1.0f, 0, "Training Dummy"}},
        // Three seconds on, the car in its first hard turn, seen from ahead and beside it.
        {"vehicles: got in the car", "car-lap", 180, {"Car", 5.0f, 2.5f, 5.0f}},
        {"ai: both bandits are down", "bandits-down"},
        // The player killed in the compound lies in his ragdoll under the death screen.
        {"menus: the death screen opens", "death-screen"},
        // From the side and below, the player standing on top of the wall.
        {"traversal: climbed onto the wall",
         "ledge-climbed",
         0,
         {"Player", -4.5f, 0.5f, 2.0f, nullptr, -0.7f}},
        // From above the pool's edge, the player in the water.
        {"traversal: in the pool", "swimming", 0, {"Player", 1.5f, 3.0f, 2.5f}},
        // From behind and to the side, the player half way up the tower's ladder.
        {"training tower: the ladder takes the player",
         "ladder-climb",
         150,
         {"Player", 4.0f, -1.0f, -5.0f}},
        // From the chute's north side, the player on his way down it.
        {"training tower: sliding down the chute",
         "slide-chute",
         60,
         {"Player", -6.0f, 2.0f, 1.0f}},
        // From beside the tower, the player falling in the free-fall pose.
        {"training tower: free fall at height", "free-fall", 0, {"Player", 6.0f, 0.5f, 0}},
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
        // From the side, the player with the bow and the target the arrow stuck in.
        {"special weapons: the arrow sticks in the",
         "arrow-stuck",
         0,
         {"Player", 7.0f, 2.5f, 0, "Bow Target"}},
        // The settings panel covers the middle of the screen: from above and behind, the
        // player's feet and the ground round them lie below it, with or without his shadow.
        {"phone settings: shadows on, frame cap ",
         "shadows-on",
         0,
         {"Player", 2.0f, 3.5f, -3.0f, nullptr, 1.0f}},
        {"phone settings: shadows off",
         "shadows-off",
         0,
         {"Player", 2.0f, 3.5f, -3.0f, nullptr, 1.0f}},
        // The mission-complete panel with its Claim and Double buttons.
        {"mission reward: the mission complete panel offers Claim and Double",
         "mission-reward-panel"},
        // The game's own view: the console over the pixelated picture.
        {"lookout: the camera effect is pixel", "developer-console"},
        // The gallery's grid, its first photo picked.
        {"lookout: click the first photo", "photo-gallery", 2},
        // From above the basin's edge, the player in the water.
        {"water: swimming in the basin", "basin-swim", 40, {"Player", 2.0f, 3.5f, -3.0f}},
        {"harbour gate: the tutorial \"Gate Controls\" opens", "tutorial-open"},
        // From beside the player, the hinged door turned open before him.
        {"harbour gate: the prompt reads \"Close E\"",
         "door-open",
         0,
         {"Player", 3.5f, 1.2f, 0, "Harbour Door Panel"}},
        {"climbing wall: hands and feet on the holds", "climb-holds"},
        // From beside the doorway, the player just through it with the door in frame, in the
        // main camera's adapted look (darkened going in, brightened coming out).
        {"harbour gate: going in: brightness",
         "doorway-going-in",
         0,
         {"Player", 4.0f, 1.4f, 0, "Harbour Door Panel"}},
        {"harbour gate: coming out: brightness",
         "doorway-coming-out",
         0,
         {"Player", 4.0f, 1.4f, 0, "Harbour Door Panel"}},
        // Half a second into the exit, from the driver's side, the player climbing out.
        {"car doors: the exit action plays",
         "car-exit-action",
         36,
         {"Door Car", -5.0f, 1.6f, 2.0f}},
        // Close on the bandit's left, the arrow in his thigh as he limps.
        {"arrow in a limb: the bandit limps on with the arrow in his",
         "arrow-in-limb",
         0,
         {"Bandit On Watch", -2.5f, 0.4f, 2.0f, nullptr, -0.3f}},
        {"bench: the object view shows the ", "object-examined"},
        {"split screen: the screen is split: ", "split-screen"},
        // As the pistol's reload: from in front and to the right, the pistol in both hands.
        {"armoury: reloaded from the inventory",
         "inventory-reload",
         0,
         {"Player", 1.4f, 0.3f, 2.2f}},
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
        // Close before the wall, so the holes show.
        {"barrel yard: bullet holes on the wall: ",
         "bullet-holes",
         0,
         {"Barrel Yard Wall", 1.0f, 0.2f, -5.0f}},
        {"barrel yard: the barrel blows apart", "barrel-yard-blast", 4},
        // Whatever the count of weapons the wheel holds by then.
        {"fitting shop: the weapon wheel is open with ", "weapon-wheel", 2},
        {"fitting shop: the scope is fitted in the editor", "attachment-editor"},
        {"fitting shop: the rifle butt strikes the Practice Crate", "rifle-butt"},
        // From in front of the player, a pistol in each hand.
        {"fitting shop: the left hand fires", "dual-pistols", 0, {"Player", 1.2f, 0.2f, 2.2f}},
        // Close above the fallen bandit, his loot on the ground round him.
        {"loading bay: the bandit's loot lies by him",
         "bandit-loot",
         2,
         {"Loading Bay Bandit", 2.0f, 2.4f, 2.5f}},
        {"loading bay: the crate breaks and its contents fall out", "crate-broken", 2},
        {"loading bay: the chest is open, its content laid out", "chest-open", 2},
        {"test track: riding the motorbike", "motorbike", 60},
        // A third of a second on, the burning wreck close up, seen from the gun car's side.
        {"test track: the target car is destroyed",
         "target-car-destroyed",
         20,
         {"Track Target Car", 3.0f, 2.5f, 7.0f}},
        // From ahead and to the right, the mended car standing on the green repair pad.
        {"test track: the repair pad mends the car",
         "car-repaired",
         20,
         {"Track Gun Car", 4.0f, 2.5f, 4.5f}},
        // The proving ground: each station frames its own picture as the moment happens.
        {"token machine: 2 coin pouches on the tray", "proving-token-machine"},
        {"recharger: the recharger starts healing", "proving-recharger"},
        {"closet: the left door used:", "proving-closet"},
        {"lift: the cabin stops at the deck", "proving-lift"},
        {"one-way ledge: after the jump", "proving-one-way-ledge"},
        {"turntable: after a quarter turn", "proving-turntable"},
        {"hoist: the hoist stops at the top", "proving-hoist"},
        {"crate dispenser: after its last crate", "proving-crate-dispenser"},
        {"tv screen: the screen shows Green Card", "proving-tv-screen"},
        {"piano: the song is over", "proving-piano"},
        {"flamethrower: after 1.5 s of flame", "proving-flamethrower"},
        {"healer: the friend is healed", "proving-healer"},
        {"turret: the guns are raised", "proving-turret"},
        {"laser vision: after the first sweep", "proving-laser-vision"},
        {"shield: after shot 1", "proving-shield"},
        {"keypad terminal: after 4711 the screen says Unlocked", "proving-keypad-terminal"},
        {"turret hack: the panel is hacked", "proving-turret-hack"},
        {"coin trail: a coin is picked up: the pocket holds 3", "proving-coin-trail"},
        {"survival: the water bottle's marker shows on the HUD", "proving-pickup-marker"},
        {"tall grass: crouched in the grass for 3 s", "proving-tall-grass"},
        {"spark blade: a spark leaves the blade's tip", "proving-spark-blade"},
        {"twin blades: the left blade strikes the dummy", "proving-twin-blades"},
        {"cutting mode: after the cut:", "proving-cutting-mode"},
        {"far switch: after the first shot at the lever", "proving-far-switch"},
        {"place swap: after the first swap", "proving-place-swap"},
        {"joined crates: the join lets go", "proving-joined-crates"},
        {"world gravity: the crates fall against the wall", "proving-world-gravity"},
        {"floating bandit: the bandit drifts limp in the air", "proving-floating-bandit"},
        {"stasis: behind the bandit", "proving-stasis"},
        {"photo mode: the beacon's lamp lights", "proving-photo-mode"},
        {"screen stats: a moment later", "proving-screen-stats"},
        {"smartphone: the photo spot's lamp lights", "proving-smartphone"},
        {"camera tour: the camera reaches point 2", "proving-camera-tour"},
        {"refraction cube: the red beam aimed at the receiver:", "proving-refraction-cube"},
        {"lab bench: the lamp switched:", "proving-lab-bench"},
        {"fuse box: the fuse brought to the slot:", "proving-fuse-box"},
        {"strongroom: the switch used:", "proving-strongroom"},
        {"mechanism: the seated gear held:", "proving-mechanism"},
        {"wind zone: standing in the wind for 2 s", "proving-wind-tunnel"},
        {"balance beam: on the balance beam", "proving-balance-beam"},
        {"ropes: climbed the first rope to", "proving-ropes"},
        {"stairs: on the landing at", "proving-stairs"},
        {"gravity ramp: up the ramp", "proving-gravity-ramp"},
        {"launcher: after grenade 1", "proving-launcher"},
        {"explosive barrel: after shot 2", "proving-explosive-barrel"},
        {"drop hazards: after the lever", "proving-drop-hazards"},
        {"worn shield: after blow 1", "proving-worn-shield"},
        {"dive: shot 1 in the air", "proving-dive"},
        {"spell circle: a fire wave rolls out", "proving-spell-circle"},
        {"spell circle: the drain begins: the bandit's health 60", "proving-drain"},
        {"remote ball: after the impulse", "proving-remote-ball"},
        {"turncoat: the deserter's rounds take the guard from", "proving-turncoat"},
        {"flying turret: on its own the turret shoots the bandit", "proving-flying-turret"},
        {"range fighter: with the player close", "proving-range-fighter"},
        {"sparring ring: the partner goes down on the mat", "proving-sparring-ring"},
        {"changing booths: the player takes the Bear's body", "proving-changing-booths"},
        {"sphere mode: climbed the wall's face to", "proving-sphere-mode"},
        {"course: point 1 reached", "proving-course"},
        {"wall runs: the gravity wall run: up the tall wall's face", "proving-wall-runs"},
        {"hook yard: its rope drawn from his hand", "proving-hook-yard"},
        {"photo mode: the camera rolled", "proving-photo-camera-roll"},
        {"tabs selected: Consumables, Parts, combined", "proving-item-tabs"},
        {"bank: after the load:", "proving-bank"},
        {"beam cutter: after 1 s of beam", "proving-beam-cutter"},
        {"headshot: after the shot at the first", "proving-headshot"},
        {"laser fence: through the beam", "proving-laser-fence"},
        {"ground strikes: the strike meets the stone slab", "proving-ground-strikes"},
        {"hideout yard: the sentry spots the player by the cans", "proving-hideout-yard"},
        {"sleep dart: asleep for 3 s", "proving-sleep-dart"},
        {"armed door: with the pistol in his hands", "proving-armed-door"},
        {"climbing: hangs from the grab point", "proving-climbing"},
        {"weighed crates: the light crate is carried", "proving-weighed-crates"},
        {"circuit: the car stops ", "proving-circuit"},
        {"circuit: turning right: ", "proving-hoverboard-rider"},
        {"airfield: rolling left: ", "proving-airfield"},
        {"hovercraft: turning right: ", "proving-hovercraft"},
        {"dive pool: dived: ", "proving-dive-pool"},
        {"one-way door: opened from the north: ", "proving-one-way-door"},
        {"scanner post: looking through the scanner: ", "proving-scanner-post"},
        {"plated target: plated shot 3: ", "proving-plated-target"},
        {"gun emplacement: held right: ", "proving-gun-emplacement"},
        {"rolling ball: rolling: ", "proving-rolling-ball"},
        {"teleport: after the teleport:", "proving-teleport"},
        {"gravity ability: on the canopy's underside:", "proving-gravity-ability"},
        {"pickup row: the HUD shows \"Exp Multiplier", "proving-pickup-row"},
        {"pad run: the mission is done", "proving-pad-run"},
        {"the d-pad holds Flare; the current ability Flare", "proving-ability-wheel"},
        {"extraction: the display reads: zones 1 | Material Zones Located Info;Station 1 : 2",
         "proving-extraction"},
        {"crafting zone: a campfire stands at", "proving-crafting-zone"},
        {"creature carry: the bone is carried on", "proving-creature-carry"},
        {"blade stats: with the blade: the bench's panel shows", "proving-blade-stats"},
        {"worn arms: after shot 3: ", "proving-worn-arms"},
        {"auto-fire switch: auto-fire shoots the post: ", "proving-auto-fire-switch"},
        {"homing blade: the sword stuck in ", "proving-homing-blade"},
        {"condition booths: in the booth: the money booth's door is open",
         "proving-condition-booths"},
        {"hand cart: on the cart: ", "proving-hand-cart"},
        {"companion switch: switched: ", "proving-companion-switch"},
        {"attractor: charged:", "proving-attractor"},
        {"quiver: after shot 1:", "proving-quiver"},
        {"scoped rifle: aimed:", "proving-scoped-rifle"},
        {"attachment bench: clicked:", "proving-attachment-bench"},
        {"laser line: in the beam:", "proving-laser-line"},
        {"turn duel: the duelist's bar: ", "proving-turn-duel"},
        {"companion orders: the attack order's target: ", "proving-companion-orders"},
        {"power caster: the caster fires a bolt, energy 60", "proving-power-caster"},
        {"pickup kinds: the HUD shows \"Energy x 40\"", "proving-pickup-kinds"},
        {"laser bounces: after the slider moved: the shield's beam bounces 5 times",
         "proving-laser-bounces"},
        {"outlined crate: at the crate: ", "proving-outlined-crate"},
        {"zero gravity: on the surface ahead: ", "proving-zero-gravity"},
        {"fall tower: down, sped up, the roll readied: ", "proving-fall-tower"},
        {"torch rifle: hold Mouse 5: the high beam", "proving-torch-rifle"},
        {"blade drills: the next action:", "proving-blade-drills"},
        {"leap blade: the blade stuck in", "proving-leap-blade"},
        {"grenade return: the Grenadier throws the grenade back", "proving-grenade-return"},
        {"archer: arrow 1 flies", "proving-archer"},
        {"car yard: lifted to ", "proving-car-yard-lift"},
        {"sail boat: sailing before the wind: ", "proving-sail-boat"},
        {"quick-slot check: the antidote switches on again", "proving-quick-slot-check"},
        {"map floors: the map shows \"WATCHTOWER - TOP FLOOR\"", "proving-map-floors"},
        {"shatter urn: the blow shatters the urn", "proving-shatter-urn"},
        {"severing blade: the cut severs his", "proving-severing-blade"},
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
