// A set-up tool on a fire weapon: named lists of the weapon's helper transforms (hand targets,
// aim and keep positions), whose local poses it copies into a shared store and pastes back, so
// that positions set up for one weapon survive rebuilding its object. It also shifts the
// weapon's groups of position transforms and aligns the keep positions with the weapon. Nothing
// here runs in play unless an action bound by a designer calls it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class weaponTransformData;

class weaponTransformInfoSystem : public engine::Behaviour {
  public:
    struct weaponsTransformInfo {
        std::string Name;
        std::vector<Ref<Transform>> objectTransformInfoList;
    };

    std::vector<weaponsTransformInfo> weaponsTransformInfoList;
    Ref<weaponTransformData> mainWeaponTransformData;
    int weaponID = 0;
    // Input of addNewList.
    std::string newListToAddName;
    Ref<Transform> newListToAddParent;
    std::string currentListName;
    // Poses visited by the last paste.
    int numberOfElements = 0;
    // The weapon object; when unset, the firearm's found among the children.
    Ref<Transform> mainWeaponTransform;
    std::vector<Ref<Transform>> mainWeaponPositionsParentThirdPerson;
    std::vector<Ref<Transform>> mainWeaponPositionChildsThirdPerson;
    Vector3 currentOffsetParentThirdPerson;
    std::vector<Ref<Transform>> mainWeaponPositionsParentFirstPerson;
    std::vector<Ref<Transform>> mainWeaponPositionChildsFirstPerson;
    Vector3 currentOffsetParentFirstPerson;

    // The lists' local poses into the store, which first forgets another weapon's poses.
    void copyTransformValuesToBuffer();
    // The store's poses onto the lists; refused, with a warning, for another weapon's store.
    void pasteTransformValuesToBuffer();
    void cleanPositionsOnScriptable();
    // The index of the store's entry of exactly that name; -1 when none (or no store).
    int getListIndex(const std::string& listName) const;
    // A list of every transform below `newListToAddParent`, named `newListToAddName` (or the
    // parent's name); a missing parent or a name already used is a warning.
    void addNewList();
    void addNewEmptyList();
    void removeElementFromWeaponsTransformInfoList(std::vector<Ref<Transform>>& list, int index);
    void getMainWeaponPositionChildsThirdPerson();
    void getMainWeaponPositionChildsFirstPerson();
    // Moves the collected third-person group, and the weapon with it, by the offset in world
    // axes.
    void setCurrentOffsetParentOnThirdPerson();
    void setCurrentOffsetParentOnThirdPersonWithOffsetValue(Vector3 newOffset);
    // Moves the collected first-person group only.
    void setCurrentOffsetParentOnFirstPerson();
    // The held weapon's third- and first-person keep positions take the weapon's pose.
    void adjustDrawKeepPositionToWeaponPosition();
    void checkMainWeaponTransformNull();
};
