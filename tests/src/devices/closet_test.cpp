// Closets: drawers and doors that open and close, contents shown, created once and hidden when
// the closet is closed, and objects stored behind an open door.
#include <gtest/gtest.h>

#include "engine/audio/audioClip.h"
#include "engine/audio/audioSource.h"
#include "src/core/behaviours/detection/simpleActionButton.h"
#include "src/devices/doors/closetSystem.h"
#include "tests/src/devices/devicesScene.h"

namespace {

// Builds closets whose leaves and door entries share one index, so that door(i), content(i) and
// use(i) speak of the same door. build() must run before any of them.
class Closets : public DevicesScene {
  protected:
    closetSystem* closet = nullptr;
    std::vector<SceneObject*> leaves;

    // A closet at x = 5 with `count` doors, each with a prompt and one object behind it.
    void build(closetSystem::doorOpenType type, int count) {
        SceneObject& body = object("Closet");
        body.transform().setPosition(Vector3(5, 0, 0));
        closet = &body.addComponent<closetSystem>();
        closet->openType = type;
        for (int i = 0; i < count; ++i) {
            const std::string name = "Door " + std::to_string(i);
            SceneObject& leaf = object(name, &body.transform());
            leaf.transform().setLocalPosition(Vector3(i, 0, 0));
            auto& prompt = leaf.addComponent<deviceStringAction>();
            prompt.deviceAction = "Open";
            prompt.secondaryDeviceAction = "Close";
            // The open mark is a child of the body and not of the leaf. It would otherwise move
            // along with the door that is heading for it.
            SceneObject& open = object(name + " Open", &body.transform());
            open.transform().setLocalPosition(Vector3(i, 0, 1));
            // One mark serves both kinds of door: 1 unit forward for a sliding drawer and a
            // quarter turn for a rotating door.
            open.transform().setLocalRotation(Quaternion::euler(0, 90, 0));
            SceneObject& content = object(name + " Content", &body.transform());
            // The content starts hidden, so seeing it active later proves that the closet showed
            // it.
            content.setActive(false);
            closetSystem::closetDoorInfo door;
            door.Name = name;
            door.openSpeed = 2;
            door.doorTransform = &leaf.transform();
            door.openedPosition = &open.transform();
            door.rotatedPosition = &open.transform();
            door.objectsInDoor = {&content};
            // The list keeps a copy of this entry. Later changes have to go through door(i), as
            // the local one is gone after the loop.
            closet->closetDoorList.push_back(door);
            leaves.push_back(&leaf);
        }
        // A second pass is needed because every leaf must exist before it can be listed. With two
        // doors each lists the other; with one the list stays empty.
        for (int i = 0; i < count; ++i)
            for (int j = 0; j < count; ++j)
                if (i != j)
                    closet->closetDoorList[i].othersDoors.push_back(&leaves[j]->transform());
        // The step comes after the wiring, so the closet starts with its doors complete.
        step();
    }

    // The reference points into the vector and is no longer valid once a door is added to the
    // list.
    closetSystem::closetDoorInfo& door(int i) { return closet->closetDoorList[i]; }
    SceneObject* content(int i) { return door(i).objectsInDoor[0].get(); }
    // The leaf's transform identifies the door. The same call opens a closed door and closes an
    // open one.
    void use(int i) { closet->changeDoorOpenCloseState(&leaves[i]->transform()); }
};

TEST_F(Closets, ADrawerSlidesOpenShowsItsContentsAndHidesThemWhenClosed) {
    build(closetSystem::doorOpenType::translate, 1);
    SceneObject& templ = object("Tin Template");
    // The place is a child of the drawer, so what is created there travels with it.
    SceneObject& place = object("Shelf", &leaves[0]->transform());
    door(0).spawnObjectsInsideAtStart = true;
    door(0).objectToSpawInfoList = {{&templ, &place.transform()}};
    auto* prompt = leaves[0]->getComponent<deviceStringAction>();

    use(0);
    EXPECT_TRUE(content(0)->activeSelf());
    EXPECT_TRUE(door(0).opened);
    EXPECT_EQ(prompt->getDeviceAction(), "Close");
    // The object from build() and the one created from the template make two. The assertion guards
    // the access to index 1 below.
    ASSERT_EQ(door(0).objectsInDoor.size(), 2u);
    SceneObject* tin = door(0).objectsInDoor[1].get();
    EXPECT_EQ(tin->transform().parent(), &place.transform());
    step(40);  // 1 m at 2 m per second
    EXPECT_NEAR(Vector3::distance(leaves[0]->transform().position(), Vector3(5, 0, 1)), 0, 1e-4f);

    // Closing takes time. The contents are checked only after the steps, when the drawer is back
    // at its start.
    use(0);
    step(40);
    EXPECT_NEAR(Vector3::distance(leaves[0]->transform().position(), Vector3(5, 0, 0)), 0, 1e-4f);
    EXPECT_FALSE(content(0)->activeSelf());
    EXPECT_FALSE(tin->activeSelf());
    EXPECT_EQ(prompt->getDeviceAction(), "Open");

    use(0);  // contents are created once only
    step(40);
    EXPECT_EQ(door(0).objectsInDoor.size(), 2u);
    EXPECT_TRUE(tin->activeSelf());
}

// Two doors that list each other: the contents stay shown until both are closed; a door never
// used counts as closed, so closing the one opened hides everything.
TEST_F(Closets, TheContentsHideOnlyWhenEveryDoorIsClosed) {
    build(closetSystem::doorOpenType::rotate, 2);
    use(0);
    step(40);
    EXPECT_TRUE(content(0)->activeSelf());
    EXPECT_TRUE(content(1)->activeSelf());  // the other door's contents show as well
    // A rotation and its negated quaternion are the same turn, so the sign of the dot product is
    // dropped. A value near 1 means that the door has reached the quarter turn.
    EXPECT_GT(std::fabs(Quaternion::dot(leaves[0]->transform().localRotation(),
                                        Quaternion::euler(0, 90, 0))),
              0.99999f);
    // Both doors are open from here on, so closing door 0 first must leave everything visible.
    use(1);
    step(40);
    use(0);
    step(40);
    EXPECT_TRUE(content(0)->activeSelf());  // door 1 is still open
    use(1);
    step(40);
    EXPECT_FALSE(content(0)->activeSelf());
    EXPECT_FALSE(content(1)->activeSelf());

    // Door 1 is closed and stays so, which means that opening and closing door 0 alone is enough
    // to hide both contents again.
    use(0);
    step(40);
    use(0);
    step(40);
    EXPECT_FALSE(content(0)->activeSelf());
    EXPECT_FALSE(content(1)->activeSelf());
}

TEST_F(Closets, ADoorThatCannotCloseSoundsAndHidesItsOwnContentsButStaysOpen) {
    build(closetSystem::doorOpenType::translate, 1);
    closet->useSounds = true;
    auto& speaker = leaves[0]->addComponent<engine::AudioSource>();
    // Only a closing sound is assigned, so the single one-shot counted below comes from the
    // attempt to close and not from the opening.
    door(0).closeSound = engine::AudioClip::create("creak", 48000, 1, 48000);
    // The speaker and the sound were added after the step in build(), so the audio has to be set
    // up by hand.
    door(0).InitializeAudioElements();
    door(0).onlyOneDoor = true;
    door(0).canBeClosed = false;
    use(0);
    step(40);
    // The refused close still plays its sound and hides the contents, while the door keeps its
    // opened state and stays at the open mark, z = 1.
    use(0);
    step(40);
    EXPECT_EQ(speaker.oneShotCount(), 1);
    EXPECT_FALSE(content(0)->activeSelf());
    EXPECT_TRUE(door(0).opened);
    EXPECT_NEAR(leaves[0]->transform().position().z, 1, 1e-4f);
}

TEST_F(Closets, ObjectsAreStoredBehindAnOpenDoorOnce) {
    build(closetSystem::doorOpenType::translate, 2);
    SceneObject& jar = object("Jar");
    SceneObject& jarButton = object("Jar Button");
    // The button stands for the jar: the closet receives the button and finds the object to store
    // through objectToActive.
    jarButton.addComponent<simpleActionButton>().objectToActive = &jar;
    // Storing takes two calls, first choosing the object and then naming the door. The choice
    // outlives the refusal below, as the later call stores the jar without choosing it again.
    closet->setObjectToAddToCloset(&jarButton);
    closet->addObjectToCloset(&leaves[0]->transform());  // closed: refused
    EXPECT_EQ(door(0).objectsInDoor.size(), 1u);
    // Both doors are opened so that the refusal at door 1 further down can only come from the jar
    // being held already.
    use(0);
    use(1);
    step(40);
    closet->addObjectToCloset(&leaves[0]->transform());
    ASSERT_EQ(door(0).objectsInDoor.size(), 2u);
    EXPECT_EQ(jar.transform().parent(), &leaves[0]->transform());  // a drawer carries it
    closet->addObjectToCloset(&leaves[1]->transform());            // already held by the other door
    EXPECT_EQ(door(1).objectsInDoor.size(), 1u);

    // Removal follows the same pattern of choosing first and then naming the door. Only the door
    // that holds the jar lets it go, which brings its list from 2 back to 1.
    closet->setObjectToRemoveFromCloset(&jarButton);
    closet->removeObjectFromCloset(&leaves[1]->transform());  // not behind this door
    EXPECT_EQ(door(0).objectsInDoor.size(), 2u);
    closet->removeObjectFromCloset(&leaves[0]->transform());
    EXPECT_EQ(door(0).objectsInDoor.size(), 1u);
}

}  // namespace
