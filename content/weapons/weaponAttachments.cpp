/*
 * Gives a pistol its attachment places and binds what the scope, the silencer and the quick
 * magazine change when switched on or off. addPistolAttachments comes first: it creates the
 * component and sets the manager reference that addPistolQuickMagazine reads back for its own
 * listeners. Place records are put together as locals, copied into the component's list, and given
 * their listeners only there. Numeric bonuses are added on activation and taken off by the same
 * amount on deactivation, so the two events have to stay paired.
 */
#include "content/weapons/weaponAttachments.h"

#include <type_traits>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/render/primitiveMesh.h"
#include "src/combat/attachments/weaponAttachmentSystem.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"

namespace content {

using engine::Quaternion;
using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

namespace {

// Creates an empty child that only marks a position and rotation in the parent's space. The scene
// holds the object; callers store the address of its transform.
Transform& pose(const std::string& name, Transform& parent, Vector3 position,
                Quaternion rotation = Quaternion::identity()) {
    SceneObject& o = SceneObject::create(name, &parent);
    o.transform().setLocalPosition(position);
    o.transform().setLocalRotation(rotation);
    return o.transform();
}

// Position and scale are set after parenting, so both count in the weapon's space. The box starts
// inactive because no attachment has been chosen while the places are being set up.
SceneObject& part(const std::string& name, Transform& parent, Vector3 position, Vector3 size) {
    SceneObject& mesh = engine::PrimitiveMesh::createObject(engine::PrimitiveType::Cube, name);
    mesh.transform().setParent(&parent, false);
    mesh.transform().setLocalPosition(position);
    mesh.transform().setLocalScale(size);
    mesh.setActive(false);
    return mesh;
}

}  // namespace

weaponAttachmentSystem& addPistolAttachments(IKWeaponSystem& held, bool unlocked) {
    playerWeaponsManager* manager = held.weaponsManager.get();
    playerWeaponSystem* firearm = held.weaponSystemManager.get();
    Transform& weapon = held.transform();
    Transform* weaponsParent = manager ? manager->weaponsParent.get() : weapon.parent();

    // The pistol is held up before the eyes while its attachments are edited, and the camera
    // looks at it from behind and above.
    IKWeaponSystem::IKWeaponInfo& third = held.thirdPersonWeaponInfo;
    third.hasAttachments = true;
    // Both poses hang from the weapons parent, not from the pistol. If they were children of the
    // weapon they would move along with it, and it could never arrive at its own edit pose.
    third.editAttachmentPosition = &pose("Pistol Edit Attachment Position", *weaponsParent,
                                         Vector3(0, 0.25f, 0.5f), Quaternion::euler(0, -30, 0));
    third.attachmentCameraPosition =
        &pose("Pistol Attachment Camera Position", *weaponsParent, Vector3(0.1f, 0.35f, 0.05f),
              Quaternion::euler(15, 0, 0));
    held.firstPersonWeaponInfo.hasAttachments = true;
    // First person shares the third-person edit transform, so moving that one object changes the
    // edit pose for both views.
    held.firstPersonWeaponInfo.editAttachmentPosition = third.editAttachmentPosition;

    SceneObject& object = SceneObject::create("Pistol Attachments", &weapon);
    auto& attachments = object.addComponent<weaponAttachmentSystem>();

    weaponAttachmentSystem::attachmentPlace sight;
    sight.Name = "Sight";
    sight.noAttachmentText = "Iron Sights";
    sight.attachmentPlaceTransform = &pose("Pistol Sight Place", weapon, Vector3(0, 0.1f, 0));
    attachmentInfo scope;
    scope.Name = "Scope";
    scope.attachmentEnabled = unlocked;
    scope.attachmentGameObject =
        &part("Pistol Scope", weapon, Vector3(0, 0.1f, 0), Vector3(0.04f, 0.04f, 0.16f));
    scope.useAttachmentHoverInfo = true;
    scope.attachmentHoverInfo = "Narrows the aim view and hits harder";
    attachmentInfo redDot;
    redDot.Name = "Red Dot";
    redDot.attachmentEnabled = unlocked;
    redDot.attachmentGameObject =
        &part("Pistol Red Dot", weapon, Vector3(0, 0.09f, 0), Vector3(0.03f, 0.03f, 0.05f));
    // The order counts: the listeners below find the scope by its index, 0, in this list. The red
    // dot gets no listeners here, so it changes no figures.
    sight.attachmentPlaceInfoList = {scope, redDot};

    weaponAttachmentSystem::attachmentPlace muzzle;
    muzzle.Name = "Muzzle";
    muzzle.attachmentPlaceTransform =
        &pose("Pistol Muzzle Place", weapon, Vector3(0, 0.03f, 0.16f));
    attachmentInfo silencer;
    silencer.Name = "Silencer";
    silencer.attachmentEnabled = unlocked;
    silencer.attachmentGameObject =
        &part("Pistol Silencer", weapon, Vector3(0, 0.03f, 0.2f), Vector3(0.035f, 0.035f, 0.12f));
    muzzle.attachmentPlaceInfoList = {silencer};

    // The sight is place 0 and the muzzle place 1, and the bindings below rely on those indices.
    // The list takes copies, so later changes to the local records would not reach it.
    attachments.attachmentInfoList = {sight, muzzle};
    // Room for the magazine place, so that adding it moves none of the bound records.
    attachments.attachmentInfoList.reserve(3);

    // The callbacks are bound on the stored records (a copied list keeps only scene bindings).
    // They change the figures through the weapons manager, on the weapon being configured.
    attachmentInfo& storedScope = attachments.attachmentInfoList[0].attachmentPlaceInfoList[0];
    IKWeaponSystem* aimHolder = &held;
    // Read once, before any listener can change it, and captured by value: taking the scope off
    // puts back the aim view the weapon had at this moment.
    const float plainFov = held.aimFovValue;
    // The view angle is set outright, but the damage multiplier is an increment: +0.5 here and
    // -0.5 on deactivation. Two activations in a row would add 1.0, and a single deactivation
    // would then leave 0.5 behind.
    storedScope.activateEvent.addListener([manager, aimHolder] {
        aimHolder->aimFovValue = kScopeAimFov;
        manager->setUsingSightState(true);
        manager->weaponStatIncreaseDamageMultiplierStat(kScopeExtraDamageMultiplier);
    });
    storedScope.deactivateEvent.addListener([manager, aimHolder, plainFov] {
        aimHolder->aimFovValue = plainFov;
        manager->setUsingSightState(false);
        manager->weaponStatIncreaseDamageMultiplierStat(-kScopeExtraDamageMultiplier);
    });
    attachmentInfo& storedSilencer = attachments.attachmentInfoList[1].attachmentPlaceInfoList[0];
    storedSilencer.activateEvent.addListener([manager] { manager->setSilencerState(true); });
    storedSilencer.deactivateEvent.addListener([manager] { manager->setSilencerState(false); });
    attachments.weaponsManager = manager;
    attachments.weaponSystem = firearm;
    // Handed to the held weapon last, when the places, the listeners and the references to the
    // manager and the firearm are all in place.
    held.setWeaponAttachmentSystem(&attachments);
    return attachments;
}

// Growing the place list moves the records: their bound callbacks must move with them.
static_assert(std::is_nothrow_move_constructible_v<weaponAttachmentSystem::attachmentPlace>);

// The place's name is the guard against adding it twice: when "Magazine" is already listed, its
// index comes back and nothing is created. After addPistolAttachments the list holds the sight and
// the muzzle, so the first call returns 2.
int addPistolQuickMagazine(weaponAttachmentSystem& attachments) {
    for (size_t i = 0; i < attachments.attachmentInfoList.size(); ++i)
        if (attachments.attachmentInfoList[i].Name == "Magazine") return static_cast<int>(i);
    IKWeaponSystem* held = attachments.IKWeaponManager.get();
    playerWeaponsManager* manager = attachments.weaponsManager.get();
    // Without a held weapon to refer to, the place and its mesh hang from the attachment
    // component's own object.
    Transform& weapon = held ? held->transform() : attachments.transform();
    weaponAttachmentSystem::attachmentPlace magazine;
    magazine.Name = "Magazine";
    magazine.noAttachmentText = "Standard Magazine";
    magazine.attachmentPlaceTransform =
        &pose("Pistol Magazine Place", weapon, Vector3(0, -0.08f, -0.02f));
    attachmentInfo quick;
    quick.Name = "Quick Magazine";
    quick.attachmentEnabled = true;
    quick.attachmentGameObject = &part("Pistol Quick Magazine", weapon, Vector3(0, -0.1f, -0.02f),
                                       Vector3(0.035f, 0.08f, 0.05f));
    quick.useAttachmentHoverInfo = true;
    quick.attachmentHoverInfo = "Reloads twice as fast";
    magazine.attachmentPlaceInfoList = {quick};
    // The third record fits the room reserved for three, so the sight and muzzle records keep
    // their addresses. The listeners are bound after this copy, on the stored record, for the same
    // reason as the scope's.
    attachments.attachmentInfoList.push_back(magazine);
    attachmentInfo& stored = attachments.attachmentInfoList.back().attachmentPlaceInfoList[0];
    stored.activateEvent.addListener([manager] {
        // This stat too takes an increment: +1 on activation and -1 on deactivation cancel out.
        manager->weaponStatIncreaseExtraReloadSpeedStat(kQuickMagazineExtraReloadSpeed);
    });
    stored.deactivateEvent.addListener([manager] {
        manager->weaponStatIncreaseExtraReloadSpeedStat(-kQuickMagazineExtraReloadSpeed);
    });
    return static_cast<int>(attachments.attachmentInfoList.size()) - 1;
}

}  // namespace content
