#include "content/scenes/levelCuts.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/scenes/levelElements.h"
#include "engine/core/behaviour.h"
#include "engine/core/debug.h"
#include "engine/core/objectQueries.h"
#include "engine/core/ref.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "src/combat/melee/slicing/cutRecord.h"
#include "src/combat/melee/slicing/surfaceToSlice.h"
#include "src/save/sceneElements/elementOnScene.h"
#include "src/save/sections/saveElementsOnSceneInfo.h"

namespace content {
namespace {

using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;

// The stats' layout: the amount "Cuts" (how many), then five amounts per cut (the piece it cut,
// its plane's normal and distance), then seven per piece left (its place and turn); three yes/no
// stats per piece left (lying loose, gone, at rest).
constexpr std::size_t kAmountsPerCut = 5;
constexpr std::size_t kAmountsPerPiece = 7;
constexpr std::size_t kStatesPerPiece = 3;
// The most cuts a save may hold for one object: far above what a player makes on one.
constexpr int kMostCuts = 256;
constexpr std::size_t kMostAmounts =
    1 + kMostCuts * kAmountsPerCut + (2 * kMostCuts + 1) * kAmountsPerPiece;
constexpr std::size_t kMostStates = (2 * kMostCuts + 1) * kStatesPerPiece;

std::size_t amountsFor(std::size_t cuts, std::size_t pieces) {
    return 1 + cuts * kAmountsPerCut + pieces * kAmountsPerPiece;
}

// The name of the amount at `index` when the stats hold `cuts` cuts.
std::string amountName(std::size_t index, std::size_t cuts) {
    if (index == 0) return "Cuts";
    static const char* const cutFields[] = {"Piece", "Normal X", "Normal Y", "Normal Z",
                                            "Distance"};
    static const char* const pieceFields[] = {"X",      "Y",      "Z",     "Turn X",
                                              "Turn Y", "Turn Z", "Turn W"};
    const std::size_t i = index - 1;
    if (i < cuts * kAmountsPerCut)
        return "Cut " + std::to_string(i / kAmountsPerCut + 1) + " " +
               cutFields[i % kAmountsPerCut];
    const std::size_t j = i - cuts * kAmountsPerCut;
    return "Piece " + std::to_string(j / kAmountsPerPiece + 1) + " " +
           pieceFields[j % kAmountsPerPiece];
}

std::string stateName(std::size_t index) {
    static const char* const fields[] = {" Loose", " Away", " Resting"};
    return "Piece " + std::to_string(index / kStatesPerPiece + 1) + fields[index % kStatesPerPiece];
}

// Beside the cut record, on its holder: lays the element's stats out for the cuts the record
// holds (a cut adds stats), reads them before a save, and makes a load's cuts again at the next
// frame, once the load has handed every stat its value (the stats are not laid out anew while
// the load walks through them).
class CutsKept : public engine::Behaviour {
  public:
    engine::Ref<cutRecord> record;
    engine::Ref<elementOnScene> element;
    std::string name;

    // Stats for the record as it stands.
    void layOutForRecord() {
        const cutRecord* r = record.get();
        if (!r) return;
        layOut(amountsFor(r->cuts().size(), r->piecesLeft().size()),
               r->piecesLeft().size() * kStatesPerPiece, r->cuts().size());
    }

    // Before the load hands the element its stats: as many stats as its record holds values, so
    // none of them is dropped; the values are read at the next frame.
    void sizeForTheLoad() {
        const auto* section = engine::findObjectOfType<saveElementsOnSceneInfo>();
        const elementOnScene* e = element.get();
        if (!section || !section->persistanceInfoList || !e) return;
        const auto& records = *section->persistanceInfoList;
        const int index =
            saveElementsOnSceneInfo::getElementOnSceneIndex(records, e->elementID, e->elementScene);
        if (index < 0) return;
        const auto& saved = records[static_cast<std::size_t>(index)];
        const std::size_t amounts = std::min(saved.floatValueStatList.size(), kMostAmounts);
        const std::size_t states = std::min(saved.boolValueStatList.size(), kMostStates);
        const float count = saved.floatValueStatList.empty() ? 0 : saved.floatValueStatList[0];
        const auto cuts = static_cast<std::size_t>(
            std::clamp(std::isfinite(count) ? count : 0.0f, 0.0f, float(kMostCuts)));
        layOut(amounts, states, cuts);
        loadedAmounts.assign(amounts, 0.0f);
        loadedStates.assign(states, false);
        loaded = true;
    }

    void update() override {
        // The bodies of the pieces laid out a frame ago are in the physics world now.
        for (const engine::Ref<engine::Rigidbody>& body : toRest)
            if (body) body->sleep();
        toRest.clear();
        if (!loaded) return;
        loaded = false;
        makeTheLoadsCuts();
        layOutForRecord();
    }

  private:
    std::vector<float> loadedAmounts, savedAmounts;
    std::vector<bool> loadedStates, savedStates;
    bool loaded = false;
    // Loose pieces laid out at rest, put to sleep at the next frame.
    std::vector<engine::Ref<engine::Rigidbody>> toRest;

    void layOut(std::size_t amounts, std::size_t states, std::size_t cuts) {
        elementOnScene* e = element.get();
        if (!e) return;
        engine::Ref<CutsKept> self(this);
        engine::Ref<elementOnScene> owner(e);
        e->statInfoList.clear();
        for (std::size_t i = 0; i < amounts; ++i) {
            elementOnScene::statInfo stat;
            stat.Name = amountName(i, cuts);
            stat.statIsAmount = true;
            stat.eventToGetFloatStat.addListener([self, owner, i] {
                if (!self || !owner) return;
                if (i == 0) self->readRecord();
                const auto& values = self->savedAmounts;
                owner->setCurrentFloatValueToSave(i < values.size() ? values[i] : 0.0f);
            });
            stat.eventToInitializeFloatStat.addListener([self, i](float value) {
                if (self && i < self->loadedAmounts.size()) self->loadedAmounts[i] = value;
            });
            e->statInfoList.push_back(std::move(stat));
        }
        for (std::size_t i = 0; i < states; ++i) {
            elementOnScene::statInfo stat;
            stat.Name = stateName(i);
            stat.statIsAmount = false;
            stat.eventToGetBoolStat.addListener([self, owner, i] {
                if (!self || !owner) return;
                const auto& values = self->savedStates;
                owner->setCurrentBoolValueToSave(i < values.size() && values[i]);
            });
            stat.eventToInitializeBoolStat.addListener([self, i](bool value) {
                if (self && i < self->loadedStates.size()) self->loadedStates[i] = value;
            });
            e->statInfoList.push_back(std::move(stat));
        }
        e->useStats = true;
    }

    // What a save keeps: the cuts, then each piece left, in the stats' layout.
    void readRecord() {
        // Saved again before the load's cuts are made (on the load's own frame): the load's
        // values, which the stats are laid out for, rather than the whole object.
        if (loaded) {
            savedAmounts = loadedAmounts;
            savedStates = loadedStates;
            return;
        }
        savedAmounts.clear();
        savedStates.clear();
        const cutRecord* r = record.get();
        if (!r) return;
        savedAmounts.push_back(static_cast<float>(r->cuts().size()));
        for (const cutRecord::cutInfo& cut : r->cuts())
            savedAmounts.insert(savedAmounts.end(), {static_cast<float>(cut.piece), cut.normal.x,
                                                     cut.normal.y, cut.normal.z, cut.distance});
        for (int number : r->piecesLeft()) {
            const SceneObject* piece = r->pieces()[static_cast<std::size_t>(number)].get();
            const bool there = piece && piece->activeSelf();
            const Vector3 at = there ? piece->transform().position() : Vector3();
            const Quaternion turn = there ? piece->transform().rotation() : Quaternion::identity();
            savedAmounts.insert(savedAmounts.end(),
                                {at.x, at.y, at.z, turn.x, turn.y, turn.z, turn.w});
            const auto* body = there ? piece->getComponent<engine::Rigidbody>() : nullptr;
            savedStates.push_back(body != nullptr);
            savedStates.push_back(!there);
            // A loose piece come to rest stays at rest where it is laid: woken, one that lay
            // wedged would slide on.
            savedStates.push_back(body && body->isSleeping());
        }
    }

    void refuse(const std::string& why) {
        engine::Debug::logWarning("WARNING: the save's record of the cuts made on " + name + " " +
                                  why +
                                  "; the cuts are not made again and it lies as the "
                                  "level builds it");
    }

    // The load's cuts made again on the whole, and its pieces laid where the save found them.
    void makeTheLoadsCuts() {
        cutRecord* r = record.get();
        if (!r) return;
        const std::vector<float>& values = loadedAmounts;
        if (values.empty()) return refuse("holds no count of them");
        const float count = values[0];
        if (count == 0) return;  // saved whole
        if (!(count >= 1 && count <= kMostCuts && count == std::round(count)))
            return refuse("gives a count of them that the game never saves");
        const auto cuts = static_cast<std::size_t>(count);
        if (values.size() < amountsFor(cuts, 0))
            return refuse("holds too few values for its " + std::to_string(cuts) + " cut(s)");
        std::vector<cutRecord::cutInfo> made;
        for (std::size_t k = 0; k < cuts; ++k) {
            const float* v = &values[1 + k * kAmountsPerCut];
            const Vector3 normal(v[1], v[2], v[3]);
            if (v[0] != std::round(v[0]) || std::fabs(normal.magnitude() - 1) > 0.01f)
                return refuse("gives cut " + std::to_string(k + 1) + " no plane the game saves");
            made.push_back({static_cast<int>(v[0]), normal, v[4]});
        }
        const int left = cutRecord::piecesLeftAfter(made, r->isCharacter());
        if (left < 0) return refuse("cuts a piece that no cut before it made");
        const auto pieces = static_cast<std::size_t>(left);
        if (values.size() < amountsFor(cuts, pieces) ||
            loadedStates.size() < pieces * kStatesPerPiece)
            return refuse("holds too few values for the " + std::to_string(pieces) +
                          " piece(s) its cuts leave");
        if (!r->cuts().empty()) return;  // made already: the level was not built again
        if (!r->makeAgain(made)) return refuse("does not fit the object as the level builds it");
        const std::vector<int> numbers = r->piecesLeft();
        for (std::size_t j = 0; j < numbers.size() && j < pieces; ++j) {
            SceneObject* piece = r->pieces()[static_cast<std::size_t>(numbers[j])].get();
            if (!piece) continue;
            if (loadedStates[j * kStatesPerPiece + 1]) {
                SceneObject::destroy(piece);
                continue;
            }
            const float* v = &values[amountsFor(cuts, j)];
            piece->transform().setPosition(Vector3(v[0], v[1], v[2]));
            const Quaternion turn(v[3], v[4], v[5], v[6]);
            const float size =
                std::sqrt(turn.x * turn.x + turn.y * turn.y + turn.z * turn.z + turn.w * turn.w);
            if (size > 0.5f && std::isfinite(size))
                piece->transform().setRotation(turn.normalized());
            const bool loose = loadedStates[j * kStatesPerPiece];
            auto* body = piece->getComponent<engine::Rigidbody>();
            if (loose && !body)
                body = &piece->addComponent<engine::Rigidbody>();
            else if (!loose && body)
                engine::Object::destroy(body);
            if (loose && body && loadedStates[j * kStatesPerPiece + 2]) toRest.emplace_back(body);
        }
    }
};

}  // namespace

void makeCutsPersistent(surfaceToSlice& whole, const std::string& name, const std::string& area) {
    SceneObject& holder = SceneObject::create(name + " Cuts");
    auto& record = holder.addComponent<cutRecord>();
    record.whole = &whole;
    whole.cutsRecord = &record;
    elementOnScene& element = makeLevelObjectPersistent(holder, name, {}, area);
    auto& kept = holder.addComponent<CutsKept>();
    kept.record = &record;
    kept.element = &element;
    kept.name = name;
    kept.layOutForRecord();
    engine::Ref<CutsKept> keptRef(&kept);
    record.eventOnCut.addListener([keptRef] {
        if (keptRef) keptRef->layOutForRecord();
    });
    element.useEventObjectObjectActiveWithoutDelay = true;
    element.eventObjectObjectActiveWithoutDelay.addListener([keptRef] {
        if (keptRef) keptRef->sizeForTheLoad();
    });
    // Set out after the load was applied, it takes the load's record now.
    takeSavedState(element);
}

}  // namespace content
