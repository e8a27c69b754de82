/*
 * Puts the player and the bandits into one shared faction table as mutual enemies, then writes the
 * player's faction name and index on his member component. The table is found or made first, then
 * both factions get their index, and only then are the relations written, since each one stores
 * the other side's index.
 */
#include "content/player/playerFaction.h"

#include <string>

#include "engine/core/sceneObject.h"
#include "src/ai/characterFactionManager.h"
#include "src/ai/factionSystem.h"

namespace content {
namespace {

using engine::SceneObject;
using relation = factionSystem::relationInfo::relationType;

// An existing table is taken first, by instance and then by object name, so a new one is made only
// when both lookups fail.
factionSystem& levelFactionTable() {
    if (factionSystem* table = factionSystem::Instance()) return *table;
    if (SceneObject* holder = SceneObject::find(factionSystem::mainManagerName))
        if (auto* table = holder->getComponent<factionSystem>()) return *table;
    return SceneObject::create(factionSystem::mainManagerName).addComponent<factionSystem>();
}

int factionIndex(factionSystem& table, const std::string& name) {
    if (!table.checkIfFactionExists(name))
        table.factionList.push_back({name, false, false, false, {}});
    return table.getFactionIndex(name);
}

// `own` counts `other` an enemy, unless the table already says what it thinks of it.
void makeEnemy(factionSystem& table, int own, const std::string& other, int otherIndex) {
    // A relation already listed is kept, even a friendly one; only a missing entry becomes an
    // enemy.
    auto& relations = table.factionList[static_cast<size_t>(own)].relationWithFactions;
    for (const auto& r : relations)
        if (r.factionName == other) return;
    relations.push_back({other, otherIndex, relation::enemy});
}

}  // namespace

void addPlayerFaction(SceneObject& player) {
    factionSystem& table = levelFactionTable();
    const int own = factionIndex(table, kPlayerFaction);
    const int bandits = factionIndex(table, kBanditFaction);
    makeEnemy(table, own, kBanditFaction, bandits);
    makeEnemy(table, bandits, kPlayerFaction, own);
    table.getFactionStringList();
    if (auto* member = player.getComponent<characterFactionManager>()) {
        member->factionName = kPlayerFaction;
        member->factionIndex = own;
    }
}

}  // namespace content
