// Shared by the fuzz targets of the save sections the course's player does not carry (the bank,
// the vendor, the appearance and the options): the target gives the section and the live system
// it serves, and they join the course's save hub in every level the input meets, so the slot
// saved once a process holds the section's file, and a load reads it as the game reads any
// section of a slot.
//
// The live system and its section are made afresh for each input, in an object kept across the
// level's rebuild (a level starts them with the other objects it creates): the hub's load hands
// the bent file to the new system before its first frame, the system sets itself up from it as
// a level's own does, and then the target checks it holds only what a save of the game can give.
// The next save, from the level built again, must be written whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/sceneObject.h"
#include "src/save/system/saveGameInfo.h"
#include "tests/fuzz/courseSlotSection.h"

namespace fuzz {

struct joinedSection {
    // The hub's name of the section, which is also its file's.
    const char* name;
    // Puts the live system and its section on `holder`, and returns the section.
    std::function<saveGameInfo&(engine::SceneObject& holder)> make;
    // What no save of the game can give the live system made last.
    std::function<void()> requireAsTheGameSaves;
};

// The object holding the live system and its section made last, kept across level rebuilds.
inline engine::Ref<engine::SceneObject>& joinedHolder() {
    static engine::Ref<engine::SceneObject> holder;
    return holder;
}

// Joins `section` to the hub of the current level's player, in place of the one joined before.
inline void joinToHub(courseSlot& course, const char* name, saveGameInfo& section) {
    saveGameSystem* hub = course.saves();
    require(hub != nullptr);
    for (saveGameSystem::saveInfo& entry : hub->saveInfoList)
        if (entry.Name == name) {
            entry.mainSaveGameInfo = &section;
            return;
        }
    hub->saveInfoList.push_back({name, true, true, name, false, &section});
}

// Makes the section and its system afresh and joins the section to the current level's hub.
inline saveGameInfo& joinAfresh(courseSlot& course, const joinedSection& joined) {
    if (engine::SceneObject* old = joinedHolder().get()) engine::Object::destroyImmediate(old);
    engine::SceneObject& fresh = engine::SceneObject::create(std::string("Fuzz ") + joined.name);
    engine::Object::dontDestroyOnLoad(&fresh);
    joinedHolder() = &fresh;
    saveGameInfo& section = joined.make(fresh);
    joinToHub(course, joined.name, section);
    return section;
}

// One input: the course's slot 0 as saved with the joined section, the section's file replaced
// by the bytes, is loaded, played a second and saved again, the loaded system with it.
inline int loadJoinedSectionOfCourseSlot(const joinedSection& joined, const std::uint8_t* data,
                                         std::size_t size) {
    quietLog();
    static courseSlot& course = [&joined]() -> courseSlot& {
        courseSlot& built = unsavedCourse();
        joinAfresh(built, joined);
        // The system sets itself up from its starting content before the save.
        built.step(2);
        require(built.save(0));
        built.keepFolder();
        return built;
    }();
    course.restoreFolder();
    require(engine::Files::writeAtomic(
        course.file(joined.name), std::string_view(reinterpret_cast<const char*>(data), size)));
    saveGameInfo& section = joinAfresh(course, joined);
    const engine::Ref<saveGameInfo> loaded(&section);
    if (!course.load(0, course.nextLoadBuildsAgain())) return 0;
    engine::SceneObject* player = course.player();
    require(player != nullptr);
    requirePlayerAsTheGameSaves(*player);
    joined.requireAsTheGameSaves();
    course.step(60);
    require(course.player() != nullptr && loaded);
    joined.requireAsTheGameSaves();
    joinToHub(course, joined.name, *loaded);
    require(course.save(0));
    std::string reason;
    require(!saveFileStore::isDamaged(course.file(joined.name), &reason));
    return 0;
}

}  // namespace fuzz
