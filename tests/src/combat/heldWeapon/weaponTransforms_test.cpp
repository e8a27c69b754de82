// The weapon's stored transforms: copying named lists into the shared store and pasting them
// back, the store belonging to one weapon at a time, new lists from a parent's descendants, and
// the group shifts.
#include <gtest/gtest.h>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/heldWeapon/objectTransformData.h"
#include "src/combat/heldWeapon/weaponTransformData.h"
#include "src/combat/heldWeapon/weaponTransformInfoSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::SceneObject;
using engine::Transform;
using engine::Vector3;

// SetUp builds a small tree, Rifle > Hand Positions > Grip > Aim, and lets the tool collect one
// list from it, so each test begins with the poses of Grip and Aim listed but not yet copied. The
// tests then copy into the store, spoil the scene poses and paste, or change the lists and offsets
// directly. The store carries the ID of the weapon it belongs to, and pasting depends on that ID
// matching the tool's.
class WeaponTransforms : public testing_support::SceneFixture {
  protected:
    // Owned by the fixture; the tool only points to it.
    weaponTransformData store;
    weaponTransformInfoSystem* tool = nullptr;
    Transform* positions = nullptr;
    Transform* grip = nullptr;
    Transform* aim = nullptr;

    void SetUp() override {
        SceneObject& weapon = object("Rifle");
        tool = &weapon.addComponent<weaponTransformInfoSystem>();
        tool->mainWeaponTransformData = &store;
        tool->weaponID = 3;
        positions = &object("Hand Positions", &weapon.transform()).transform();
        grip = &object("Grip", positions).transform();
        // Aim hangs under Grip rather than beside it, so the list is right only if the search goes
        // below the direct children. It also means that moving Grip carries Aim along in the world
        // while Aim's local position stays the same.
        aim = &object("Aim", &grip->sceneObject().transform()).transform();
        grip->setLocalPosition({0.1f, 0.2f, 0.3f});
        aim->setLocalPosition({0, 1, 0});
        // The children must exist by now, because the list is filled from the tree when
        // addNewList() runs. No name is set, so the list takes the parent's.
        tool->newListToAddParent = positions;
        tool->addNewList();
    }
};

TEST_F(WeaponTransforms, CopyAndPasteRestoreTheLocalPoses) {
    ASSERT_EQ(tool->weaponsTransformInfoList.size(), 1u);
    EXPECT_EQ(tool->weaponsTransformInfoList[0].Name, "Hand Positions");
    // Every transform below the parent, depth first, the parent left out.
    ASSERT_EQ(tool->weaponsTransformInfoList[0].objectTransformInfoList.size(), 2u);
    EXPECT_TRUE(
        log.contains("No name for the list used, using the name of the parent, called "
                     "Hand Positions"));
    // The store poses as weapon 5's with four entries. Were they kept, the count after copying
    // would be at least 5 instead of 1.
    store.weaponID = 5;
    store.objectsTransformInfoList.resize(4);
    tool->copyTransformValuesToBuffer();
    // Another weapon's poses are forgotten first; copying twice keeps one entry per list.
    tool->copyTransformValuesToBuffer();
    EXPECT_EQ(store.weaponID, 3);
    ASSERT_EQ(store.objectsTransformInfoList.size(), 1u);
    ASSERT_EQ(store.objectsTransformInfoList[0].objectTransformInfoList.size(), 2u);
    // The log gives the local position first and the local rotation as Euler angles second, with
    // seven decimals.
    EXPECT_TRUE(
        log.contains("Copied transform values of Grip: (0.1000000, 0.2000000, "
                     "0.3000000)_(0.0000000, 0.0000000, 0.0000000)"));

    // The pose is spoiled on purpose, so the old position can only come back from the store.
    grip->setLocalPosition({5, 5, 5});
    grip->setLocalRotation(engine::Quaternion::euler(0, 90, 0));
    tool->pasteTransformValuesToBuffer();
    EXPECT_EQ(grip->localPosition(), Vector3(0.1f, 0.2f, 0.3f));
    EXPECT_EQ(tool->numberOfElements, 2);
    EXPECT_TRUE(
        log.contains("Pasted transform values to Aim: (0.0000000, 1.0000000, "
                     "0.0000000)_(0.0000000, 0.0000000, 0.0000000)"));

    // Pasting another weapon's store only warns.
    store.weaponID = 5;
    // Spoiled again: the position staying at 5, 5, 5 shows that nothing of the foreign store was
    // applied.
    grip->setLocalPosition({5, 5, 5});
    tool->pasteTransformValuesToBuffer();
    EXPECT_EQ(grip->localPosition(), Vector3(5, 5, 5));
    EXPECT_TRUE(
        log.contains("WARNING: You are trying to use the stored positions from another "
                     "weapon, make sure to make a note of the positions of this weapon "
                     "before pasting the new values."));
    // Cleaning does not ask whose poses they are. The store is marked as weapon 5's here, and it
    // still ends up empty with the owner at -1.
    tool->cleanPositionsOnScriptable();
    EXPECT_EQ(store.weaponID, -1);
    EXPECT_TRUE(store.objectsTransformInfoList.empty());
}

TEST_F(WeaponTransforms, MissingTransformsAreSkippedAndNamesStayUnique) {
    tool->copyTransformValuesToBuffer();
    // A transform gone from the list: its pose is not applied, but it is counted.
    tool->weaponsTransformInfoList[0].objectTransformInfoList[0] = nullptr;
    // Grip has lost its place in the list but still exists in the scene, so its position has to
    // stay as set here.
    grip->setLocalPosition({5, 5, 5});
    aim->setLocalPosition({7, 7, 7});
    tool->pasteTransformValuesToBuffer();
    EXPECT_EQ(tool->numberOfElements, 2);
    EXPECT_EQ(grip->localPosition(), Vector3(5, 5, 5));
    // The empty place keeps its index, so Aim still gets its own pose from the second entry. If
    // the list closed up, Aim would receive Grip's 0.1, 0.2, 0.3.
    EXPECT_EQ(aim->localPosition(), Vector3(0, 1, 0));

    tool->newListToAddName = "Hand Positions";
    // The parent is a different one, so it is the name alone that makes the list a duplicate.
    tool->newListToAddParent = grip;
    tool->addNewList();
    EXPECT_EQ(tool->weaponsTransformInfoList.size(), 1u);
    EXPECT_TRUE(
        log.contains("WARNING: A list called 'Hand Positions' already exists! Configure "
                     "a new list name and set a parent to get the child transform data."));
    // Without a parent there are no descendants to collect, and the call answers with a warning.
    tool->newListToAddParent = nullptr;
    tool->addNewList();
    EXPECT_TRUE(
        log.contains("WARNING: Please, configure a list name and set a parent to get "
                     "it's child transform data."));
    // An empty list needs no parent. It goes to the end, so the index of the first list stays 0.
    tool->addNewEmptyList();
    EXPECT_EQ(tool->weaponsTransformInfoList.back().Name, "New List");
    EXPECT_EQ(tool->getListIndex("Hand Positions"), 0);
    // The search is case-sensitive and gives -1 when nothing matches.
    EXPECT_EQ(tool->getListIndex("hand positions"), -1);
    auto& list = tool->weaponsTransformInfoList[0].objectTransformInfoList;
    // Index 5 is outside a list of two and has to be ignored; index 1 below is the last valid one.
    tool->removeElementFromWeaponsTransformInfoList(list, 5);
    EXPECT_EQ(list.size(), 2u);
    tool->removeElementFromWeaponsTransformInfoList(list, 1);
    EXPECT_EQ(list.size(), 1u);
}

TEST_F(WeaponTransforms, GroupShiftsMoveInWorldAxes) {
    Transform& weapon = tool->transform();
    // Turned by 90 degrees, the weapon's own z axis no longer lies along the world's z, so an
    // offset applied in local axes would show up along x.
    weapon.setRotation(engine::Quaternion::euler(0, 90, 0));
    tool->mainWeaponTransform = &weapon;
    tool->mainWeaponPositionsParentThirdPerson = {positions};
    tool->getMainWeaponPositionChildsThirdPerson();
    ASSERT_EQ(tool->mainWeaponPositionChildsThirdPerson.size(), 2u);
    const Vector3 gripBefore = grip->position(), weaponBefore = weapon.position();
    tool->setCurrentOffsetParentOnThirdPersonWithOffsetValue({0, 0, 1});
    // The weapon moves too, and its children with it: the grip moves once with its parent and
    // once by itself.
    EXPECT_EQ(weapon.position(), weaponBefore + Vector3(0, 0, 1));
    EXPECT_NEAR((grip->position() - gripBefore).z, 2, 1e-5f);
    tool->mainWeaponPositionsParentFirstPerson = {grip};
    tool->getMainWeaponPositionChildsFirstPerson();
    // The parent itself is left out, so Grip yields only Aim.
    ASSERT_EQ(tool->mainWeaponPositionChildsFirstPerson.size(), 1u);
    // Measured afresh, because the third-person shift has already moved Aim along with its
    // parents.
    const Vector3 aimBefore = aim->position();
    tool->currentOffsetParentFirstPerson = {1, 0, 0};
    tool->setCurrentOffsetParentOnFirstPerson();
    // Aim moves by exactly 1 this time, as neither Grip nor the weapon above it moves in first
    // person.
    EXPECT_NEAR((aim->position() - aimBefore).x, 1, 1e-5f);
    // The weapon still has only the 1 along z from the third-person shift.
    EXPECT_EQ(weapon.position(), weaponBefore + Vector3(0, 0, 1));
}

TEST_F(WeaponTransforms, TheHeldWeaponCopiesOnePoseAndPastesItElsewhere) {
    SceneObject& character = object("Character");
    auto& manager = character.addComponent<playerWeaponsManager>();
    objectTransformData pose;
    manager.mainObjectTransformData = &pose;
    auto& held = tool->sceneObject().addComponent<IKWeaponSystem>();
    // The held weapon has no pose of its own and reaches the shared one through the manager, so
    // this link must be set before copying or pasting.
    held.weaponsManager = &manager;
    // Pasting before any copy changes nothing.
    held.pasteTransformValuesToBuffer(aim);
    EXPECT_EQ(aim->localPosition(), Vector3(0, 1, 0));
    EXPECT_TRUE(
        log.contains("WARNING: there is no previous transform info saved, make sure to "
                     "press the copy button before the paste button"));
    // A negative turn is chosen to show the wrap in the log: -90 is written as 270.
    grip->setLocalRotation(engine::Quaternion::euler(0, -90, 0));
    held.copyTransformValuesToBuffer(aim);
    held.copyTransformValuesToBuffer(grip);
    // The second copy replaces the first.
    ASSERT_EQ(pose.objectTransformInfoList.size(), 1u);
    // The pose is not tied to the transform it came from. Grip's local values are written as Aim's
    // local values, so Aim ends up 0.1, 0.2, 0.3 away from Grip and not at the same place in the
    // world.
    held.pasteTransformValuesToBuffer(aim);
    EXPECT_EQ(aim->localPosition(), grip->localPosition());
    // The rotations are compared by the angle between them, which allows for rounding and for a
    // quaternion and its negative being the same turn.
    EXPECT_LT(engine::Quaternion::angle(aim->localRotation(), grip->localRotation()), 1e-3f);
    // The pasted turn is written with positive angles.
    EXPECT_TRUE(
        log.contains("Pasted transform values to Aim: (0.1000000, 0.2000000, "
                     "0.3000000)_(0.0000000, 270.0000000, 0.0000000)"));
}

}  // namespace
