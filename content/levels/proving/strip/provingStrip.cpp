#include "content/levels/proving/strip/provingStrip.h"

#include <cmath>
#include <limits>
#include <string>

#include "content/scenes/levelKit.h"
#include "content/scenes/playerTemplate.h"
#include "engine/core/behaviour.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/vector3.h"
#include "engine/physics/boxCollider.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/damage/applyHealOnArea.h"
#include "src/combat/health/health.h"
#include "src/mobile/survival/SurvivalStats.h"

namespace content {
namespace {

using engine::SceneObject;
using engine::Vector3;

const Vector3 kStripCentre(5, 0, -2.5f), kStripSize(22, 2, 3);

// Journals a heal on the strip: the player's health as he stepped on it hurt, and once it is
// whole again. The plate forgets whoever it has made whole, and its trigger tells it only of
// those who step on: a player hurt while he stays on it (by hunger, say) is handed to it again.
class StripHealNote : public engine::Behaviour {
  public:
    std::vector<std::string>* journal = nullptr;
    engine::Ref<applyHealOnArea> plate;

    void update() override {
        health* life = playerHealth();
        if (!life || !journal) return;
        if (applyHealOnArea* heal = plate.get()) {
            const Vector3 in = life->transform().position() - kStripCentre;
            const bool onPlate =
                std::abs(in.x) <= kStripSize.x / 2 && std::abs(in.z) <= kStripSize.z / 2;
            // The plate takes each object once, so asking every frame adds him once.
            if (onPlate && life->getCurrentHealthAmount() < life->getMaxHealthAmount() &&
                !life->isDead())
                heal->setObjectToCheckManually(&life->sceneObject());
            if (onPlate && !life->isDead()) feed(life->sceneObject());
        }
        // The heal starts as his body touches the plate's volume, a little outside the strip.
        const Vector3 at = life->transform().position() - kStripCentre;
        const bool near = std::abs(at.x) <= kStripSize.x / 2 + kReach &&
                          std::abs(at.z) <= kStripSize.z / 2 + kReach;
        const float now = life->getCurrentHealthAmount(), whole = life->getMaxHealthAmount();
        if (!near) {
            arrivedWith_ = now;
        } else if (arrivedWith_ < whole && now >= whole) {
            journal->push_back(timeStamp() + "strip: the healing plate heals the player" +
                               format(", health %.0f", arrivedWith_) + format(" to %.0f", now));
            arrivedWith_ = now;
        }
    }

  private:
    static constexpr float kReach = 1.5f;

    // The strip's canteen: a player back on it hungry or thirsty enough to be hurt by it is fed
    // and watered, as the ground's stations run for hours of its clock.
    void feed(SceneObject& player) {
        auto* stats = player.getComponent<Varnhold::SurvivalStats>();
        if (!stats) return;
        using Stage = Varnhold::SurvivalStats::СтадияПараметра;
        if (stats->Голод.ТекущаяСтадия == Stage::Белый &&
            stats->Жажда.ТекущаяСтадия == Stage::Белый)
            return;
        const float hunger = stats->Голод.ТекущееЗначение, thirst = stats->Жажда.ТекущееЗначение;
        stats->ВосстановитьПараметрПоНазванию("Голод", stats->Голод.МаксимальноеЗначение);
        stats->ВосстановитьПараметрПоНазванию("Жажда", stats->Жажда.МаксимальноеЗначение);
        journal->push_back(timeStamp() + "strip: the canteen feeds and waters the player" +
                           format(", hunger %.0f", hunger) + format(" and thirst %.0f", thirst) +
                           format(" to %.0f", stats->Голод.ТекущееЗначение) +
                           format(" and %.0f", stats->Жажда.ТекущееЗначение));
    }
    // His health as he last stood off the strip; none until he has left it once.
    float arrivedWith_ = std::numeric_limits<float>::infinity();

    health* playerHealth() {
        if (!player_) {
            for (auto* manager : engine::findObjectsOfType<playerComponentsManager>())
                if (manager->sceneObject().layer() == kPlayerCharacterLayer)
                    player_ = manager->sceneObject().getComponent<health>();
        }
        return player_.get();
    }
    engine::Ref<health> player_;
};

}  // namespace

void buildStripStation(std::vector<std::string>& journal) {
    SceneObject& volume = SceneObject::create("Strip Healing Plate");
    volume.setLayer(kTriggerVolumeLayer);
    volume.transform().setPosition(kStripCentre + Vector3(0, 1, 0));
    auto& trigger = volume.addComponent<engine::BoxCollider>(kStripSize);
    trigger.setIsTrigger(true);
    // Twenty every half second: a player at death's door is whole in under three seconds.
    auto& heal = volume.addComponent<applyHealOnArea>();
    heal.useEffectRate = true;
    heal.effectRate = 0.5f;
    heal.effectAmount = 20;
    heal.layerToAffect = 1 << kPlayerCharacterLayer;
    heal.mainCollider = &trigger;
    heal.setEffectActiveState(true);
    auto& note = volume.addComponent<StripHealNote>();
    note.journal = &journal;
    note.plate = &heal;
    journal.push_back("proving: the arrival strip heals a hurt player who stands on it");
}

}  // namespace content
