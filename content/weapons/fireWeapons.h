// The demo game's fire weapons, built in code under a character's weapons parent: a pistol and a
// rifle, each a box mesh with one muzzle, third-person poses (walk, aim, holster, recoil) and a
// pooled ray-shot bullet.
#pragma once

#include <string>

class IKWeaponSystem;
class playerWeaponsManager;

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace content {

// The values of the weapons table.
struct fireWeaponTable {
    std::string name;
    int numberKey;
    int magazine;
    int reserve;
    bool infiniteReserve;
    float damage;
    float fireRate;
    bool automatic;
    float reloadTime;
    float spread;
};

// The damage type of the weapons' rounds: a health that lists it (the player's does) can resist
// it, as the armor vest makes his.
inline constexpr int kBulletDamageType = 1;
inline constexpr const char* kBulletDamageName = "Bullet";

inline const fireWeaponTable kPistolWeapon{"Pistol", 1, 12, 30, false, 20, 0.25f, false, 1.2f, 0};
inline const fireWeaponTable kRifleWeapon{"Rifle", 2, 30, 90, false, 12, 0.1f, true, 2.0f, 1.5f};

// Builds one weapon under `weaponsParent`, owned and listed in `manager`. The holster point is
// `holster` (on the character's back); the drawn weapon hangs from `weaponsParent`.
IKWeaponSystem& addFireWeapon(playerWeaponsManager& manager, engine::Transform& weaponsParent,
                              engine::Transform& holster, const fireWeaponTable& table);

// Gives `weapon` a grip for `rightHand` alone, held when it is that hand's half of a pair: the
// hand record of that side's pair poses, so the body IK puts the hand on the handle.
void addPairHandGrip(IKWeaponSystem& weapon, bool rightHand);

// Gives a character its weapons parent (at chest height), its holster, a weapons manager and the
// pistol and rifle. `aim` is the transform whose forward axis the shots follow.
playerWeaponsManager& addFireWeapons(engine::SceneObject& character, engine::Transform& aim);

}  // namespace content
