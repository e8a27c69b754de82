/*
 * Records cuts as they happen and replays a stored list of them on a whole object. Pieces are
 * known by their position in pieceList, with cutAgain running parallel to it, so entries are
 * appended and never erased: removing one would shift the numbers that stored cuts refer to.
 * During a replay the slicing helpers note their cuts here as usual, and those notes supply the
 * pieces that later cuts in the list go through.
 */
#include "src/combat/melee/slicing/cutRecord.h"

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/melee/slicing/simpleSliceSystem.h"
#include "src/combat/melee/slicing/sliceSystemUtils.h"
#include "src/combat/melee/slicing/surfaceToSlice.h"

namespace {
// Point (3, 2, 0) with normal (0, 4, 0) gives the unit normal (0, 1, 0) and distance 2. The point
// itself is not kept: makeAgain uses normal * distance, here (0, 2, 0), which lies on the same
// plane.
cutRecord::cutInfo planeOf(int piece, Vector3 point, Vector3 normal) {
    const Vector3 unit = normal.normalized();
    return {piece, unit, Vector3::dot(unit, point)};
}
}  // namespace

// A marker flagged as a character but without slice data counts as a plain object.
bool cutRecord::isCharacter() const {
    const surfaceToSlice* marker = whole.get();
    return marker && marker->objectIsCharacter && marker->getMainSimpleSliceSystem();
}

void cutRecord::startPieces() {
    if (!pieceList.empty()) return;
    SceneObject* object = nullptr;
    if (surfaceToSlice* marker = whole.get()) {
        object = &marker->sceneObject();
        if (isCharacter()) {
            simpleSliceSystem* data = marker->getMainSimpleSliceSystem();
            object = data->objectToSlice ? data->objectToSlice.get() : &data->sceneObject();
        }
    }
    // Added even when null, so that number 0 stays reserved for the whole and the first cut's
    // pieces start at 1.
    pieceList.emplace_back(object);
    cutAgain.push_back(false);
}

int cutRecord::pieceNumberOf(const SceneObject& object) const {
    // A piece that has been cut again no longer matches, so a second cut noted on it is ignored.
    for (std::size_t i = 0; i < pieceList.size(); ++i)
        if (pieceList[i].get() == &object && !cutAgain[i]) return static_cast<int>(i);
    return -1;
}

std::vector<int> cutRecord::piecesLeft() const {
    std::vector<int> left;
    // A character's model lies where his ragdoll left it.
    if (isCharacter() && !cutList.empty()) left.push_back(0);
    // Starts at 1 because the whole is not a piece left by a cut; an uncut object gives an empty
    // list.
    for (std::size_t i = 1; i < pieceList.size(); ++i)
        if (!cutAgain[i]) left.push_back(static_cast<int>(i));
    return left;
}

// Plays the numbering through without touching any object. Cuts through 0 and then 1 make pieces 1
// to 4 and leave 2, 3 and 4, so the result is 3; two cuts through 0, or a first cut through 1,
// give -1. On a character two cuts give 3, the model and two limbs, and the part numbers are not
// checked.
int cutRecord::piecesLeftAfter(const std::vector<cutInfo>& cuts, bool character) {
    if (character) return cuts.empty() ? 0 : static_cast<int>(cuts.size()) + 1;
    std::vector<bool> cut(1, false);
    for (const cutInfo& c : cuts) {
        if (c.piece < 0 || static_cast<std::size_t>(c.piece) >= cut.size() ||
            cut[static_cast<std::size_t>(c.piece)])
            return -1;
        cut[static_cast<std::size_t>(c.piece)] = true;
        cut.push_back(false);
        cut.push_back(false);
    }
    int left = 0;
    for (std::size_t i = 1; i < cut.size(); ++i)
        if (!cut[i]) ++left;
    return left;
}

void cutRecord::noteObjectCut(SceneObject& cutObject, Vector3 point, Vector3 normal,
                              SceneObject& above, SceneObject& below) {
    startPieces();
    const int piece = pieceNumberOf(cutObject);
    if (piece < 0) return;
    cutAgain[static_cast<std::size_t>(piece)] = true;
    cutList.push_back(planeOf(piece, point, normal));
    // The order fixes the numbers: the first cut makes `above` piece 1 and `below` piece 2, and a
    // replay has to number them alike.
    for (SceneObject* made : {&above, &below}) {
        pieceList.emplace_back(made);
        cutAgain.push_back(false);
    }
    eventOnCut.invoke();
}

void cutRecord::noteSever(int part, Vector3 point, Vector3 normal, SceneObject& limb) {
    startPieces();
    // `part` is no index into pieceList, and the model is not marked as cut again, so it can lose
    // further parts.
    cutList.push_back(planeOf(part, point, normal));
    pieceList.emplace_back(&limb);
    cutAgain.push_back(false);
    eventOnCut.invoke();
}

bool cutRecord::makeAgain(const std::vector<cutInfo>& cuts) {
    startPieces();
    const bool character = isCharacter();
    SceneObject* object = pieceList.front().get();
    // The whole list is checked before the first cut. A helper that fails later also gives false,
    // but the cuts made before it remain.
    if (!cutList.empty() || !object || piecesLeftAfter(cuts, character) < 0) return false;
    // A cut drops a character into his ragdoll before it severs him: his model lies off his
    // root, limp, as it did.
    if (character && !cuts.empty())
        applyDamage::pushCharacterWithoutForceAndPauseGetUp(&whole->sceneObject());
    for (const cutInfo& c : cuts) {
        const Vector3 point = c.normal * c.distance;
        if (character) {
            if (!sliceSystemUtils::severCharacterPart(object, c.piece, point, c.normal, this))
                return false;
            continue;
        }
        // The check above ensures that the number refers to a piece made by an earlier cut in the
        // list, which the helpers have noted by now.
        SceneObject* piece = pieceList[static_cast<std::size_t>(c.piece)].get();
        surfaceToSlice* marker = piece ? piece->getComponent<surfaceToSlice>() : nullptr;
        SceneObject* above = nullptr;
        SceneObject* below = nullptr;
        if (!marker || !sliceSystemUtils::cutObjectInOwnSpace(
                           piece, point, c.normal, marker->getCrossSectionMaterial(), above, below))
            return false;
        sliceSystemUtils::slicedPiecesSettings settings;
        settings.activateRigidbodiesOnNewObjects = false;
        settings.madeAgain = true;
        sliceSystemUtils::setUpSlicedPieces(*marker, *piece, *above, *below,
                                            piece->transform().position(), settings);
    }
    return true;
}
