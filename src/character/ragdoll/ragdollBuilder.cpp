/*
 * Builds a physics ragdoll on eleven humanoid bones and hands it to the ragdoll component.
 * createRagdoll runs the whole path: collect the bones, check them, measure the body's axes, fill
 * one record per bone, strip old physics parts, add new ones and share out the mass. Removal and
 * the collider switch then work from those records, with the plain transform list as removal's
 * fallback when there are no records. Axes must be measured before the records are filled, and
 * records filled before parts are added.
 */
#include "src/character/ragdoll/ragdollBuilder.h"

#include "engine/animation/animator.h"
#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/characterJoint.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "src/character/ragdoll/ragdollActivator.h"
#include "src/character/body/ragdollBodyShapes.h"

void ragdollBuilder::getCharacterBones() {
    engine::Animator* anim = animator.get();
    if (!anim) {
        engine::Debug::log("WARNING: animator not assigned for the ragdoll builder\n", this);
        return;
    }
    // Reached with an animator only; without one the old bone references and the list stay
    // untouched.
    bonesTransforms.clear();
    using engine::HumanBodyBones;
    pelvis = anim->getBoneTransform(HumanBodyBones::Hips);
    leftHips = anim->getBoneTransform(HumanBodyBones::LeftUpperLeg);
    leftKnee = anim->getBoneTransform(HumanBodyBones::LeftLowerLeg);
    rightHips = anim->getBoneTransform(HumanBodyBones::RightUpperLeg);
    rightKnee = anim->getBoneTransform(HumanBodyBones::RightLowerLeg);
    leftArm = anim->getBoneTransform(HumanBodyBones::LeftUpperArm);
    leftElbow = anim->getBoneTransform(HumanBodyBones::LeftLowerArm);
    rightArm = anim->getBoneTransform(HumanBodyBones::RightUpperArm);
    rightElbow = anim->getBoneTransform(HumanBodyBones::RightLowerArm);
    middleSpine = anim->getBoneTransform(HumanBodyBones::Chest);
    head = anim->getBoneTransform(HumanBodyBones::Head);
    // A bone the skeleton lacks is listed as null, so the list has eleven entries even when some
    // are missing; checkAllBonesFound is what catches the gap.
    addBonesTransforms();
}

void ragdollBuilder::addBonesTransforms() {
    bonesTransforms = {pelvis,    leftHips, leftKnee,   rightHips,   rightKnee, leftArm,
                       leftElbow, rightArm, rightElbow, middleSpine, head};
}

bool ragdollBuilder::checkAllBonesFound() const {
    // Tests the bone references themselves, not `bonesTransforms`, so the answer holds whether
    // that list is filled or cleared.
    for (const Transform* bone : {pelvis.get(), leftHips.get(), leftKnee.get(), rightHips.get(),
                                  rightKnee.get(), leftArm.get(), leftElbow.get(), rightArm.get(),
                                  rightElbow.get(), middleSpine.get(), head.get()})
        if (!bone) return false;
    return true;
}

void ragdollBuilder::updateRagdollActivatorParts() {
    ragdollActivator* ragdoll = mainRagdollActivator.get();
    if (!ragdoll) return;
    // The link to this builder goes in first, because the three calls after it fill their lists
    // from it.
    ragdoll->mainRagdollBuilder = this;
    ragdoll->setBodyColliderList();
    ragdoll->setBodyRigidbodyList();
    ragdoll->setBodyParts();
    engine::Debug::log("Ragdoll Activator components assigned and updated", this);
}

namespace {

constexpr const char* kMissingBones =
    "WARNING: not all bones necessary for the ragdoll of the new player has been found, assign "
    "them manually on the top part to make sure all of them are configured correctly\n";

// With `everyOne` the loop repeats until the object has no joint, body or collider left; without
// it one of each goes at most. A bone with two colliders takes two passes, and a third finds
// nothing and returns.
void destroyBuiltParts(Transform& bone, bool everyOne) {
    SceneObject& o = bone.sceneObject();
    do {
        auto* joint = o.getComponent<engine::CharacterJoint>();
        auto* body = o.getComponent<Rigidbody>();
        auto* collider = o.getComponent<Collider>();
        if (!joint && !body && !collider) return;
        // The joint goes before the body it hangs on.
        if (joint) engine::Object::destroyImmediate(joint);
        if (body) engine::Object::destroyImmediate(body);
        if (collider) engine::Object::destroyImmediate(collider);
    } while (everyOne);
}

}  // namespace

void ragdollBuilder::getCharacterBonesFromEditor() {
    getCharacterBones();
    // Without an animator getCharacterBones has already warned, so a second message is skipped.
    if (animator && !checkAllBonesFound()) {
        engine::Debug::log(kMissingBones, this);
        // The list goes but the bones that were found stay assigned, leaving just the gaps to fill
        // by hand.
        bonesTransforms.clear();
    }
}

void ragdollBuilder::makeBoneTree() {
    using namespace ragdoll_shapes;
    // These four tables run in the bone order of ragdoll_shapes, which differs from
    // `bonesTransforms`: here the right hips follow the left hips, there the left knee does. An
    // entry moved in one table must move in the others.
    static const char* const names[BoneCount] = {
        "pelvis",   "left hips", "right hips", "left knee",   "right knee", "middle Spine",
        "left arm", "right arm", "left elbow", "right elbow", "head"};
    Transform* transforms[BoneCount] = {pelvis.get(),     leftHips.get(),  rightHips.get(),
                                        leftKnee.get(),   rightKnee.get(), middleSpine.get(),
                                        leftArm.get(),    rightArm.get(),  leftElbow.get(),
                                        rightElbow.get(), head.get()};
    const float scales[BoneCount] = {hipsScale,      upperLegsScale, upperLegsScale, lowerLegsScale,
                                     lowerLegsScale, spineScale,     upperArmsScale, upperArmsScale,
                                     lowerArmsScale, lowerArmsScale, headScale};
    const float masses[BoneCount] = {
        hipsMassPercentage,      upperLegsMassPercentage, upperLegsMassPercentage,
        lowerLegsMassPercentage, lowerLegsMassPercentage, spineMassPercentage,
        upperArmsMassPercentage, upperArmsMassPercentage, lowerArmsMassPercentage,
        lowerArmsMassPercentage, headMassPercentage};
    // Uses the world axes createRagdoll has just stored, so calling this earlier would give joints
    // the axes of the previous build.
    const BodyAxes world{worldRight, worldUp, worldForward};
    bones.clear();
    for (int b = 0; b < BoneCount; ++b) {
        const BoneShape& shape = boneShapes()[size_t(b)];
        boneParts part;
        part.name = names[b];
        part.boneTransform = transforms[b];
        part.parent = shape.parent;
        // An empty type marks the pelvis, spine and head, whose boxes and sphere createRagdoll
        // adds after the limbs.
        part.colliderType = shape.capsule ? "capsule" : "";
        part.axis = worldAxis(world, shape.twist);
        part.swingAxis = worldAxis(world, shape.swing);
        part.limits = Vector2(shape.lowTwist, shape.highTwist);
        part.swingLimit = shape.swing1;
        part.scale = scales[b];
        // A percentage for now; createRagdoll replaces it with the final mass.
        part.mass = masses[b];
        // The parent's record must already be in `bones`, so the shape table has to list parents
        // before their children.
        if (shape.parent >= 0) bones[size_t(shape.parent)].children.push_back(b);
        bones.push_back(part);
    }
}

bool ragdollBuilder::createRagdoll() {
    using namespace ragdoll_shapes;
    distance = 0;
    direction = 0;
    canBeCreated = true;
    bonesTransforms.clear();
    bones.clear();
    bool built = false;
    if (animator) {
        // Bones assigned by hand are listed as they stand; otherwise the animator overwrites the
        // references.
        if (assignBonesManually)
            addBonesTransforms();
        else
            getCharacterBones();
        if (!checkAllBonesFound()) {
            engine::Debug::log(kMissingBones, this);
            bonesTransforms.clear();
            // This early exit leaves `assignBonesManually` set, so a second try after filling the
            // gap still uses the bones given by hand.
            updateRagdollActivatorParts();
            return false;
        }
        const BodyAxes axes = bodyAxes(*pelvis, *head, *rightElbow, false);
        vectorRight = axes.right;
        vectorUp = axes.up;
        vectorForward = axes.forward;
        const BodyAxes world = toWorld(*pelvis, axes);
        worldRight = world.right;
        worldUp = world.up;
        worldForward = world.forward;
        makeBoneTree();
        // Old parts must go before new ones are added. The records are fresh at this point, so
        // removal takes the branch that destroys at most one part of each kind per bone.
        removeRagdoll();
        for (boneParts& part : bones) {
            Transform& bone = *part.boneTransform;
            if (part.colliderType == "capsule") {
                // With a single child the capsule can be fitted towards it; with none or several,
                // null is passed instead.
                const Transform* onlyChild =
                    part.children.size() == 1 ? bones[size_t(part.children[0])].boneTransform.get()
                                              : nullptr;
                const Transform* parent =
                    part.parent >= 0 ? bones[size_t(part.parent)].boneTransform.get() : nullptr;
                part.boneCollider = &addCapsule(bone, onlyChild, parent, part.scale, 4);
            }
            auto& body = bone.sceneObject().addComponent<Rigidbody>();
            // The percentage stands in as the mass until the last loop sets the real one.
            body.setMass(part.mass);
            part.boneRigidbody = &body;
            if (part.parent >= 0) {
                // The record's offset in the vector is its bone index. This holds because nothing
                // is added to `bones` during the loop.
                const BoneShape& shape = boneShapes()[size_t(&part - bones.data())];
                // The parent's body exists by now, since parents come first in `bones`.
                engine::CharacterJoint& joint =
                    addJoint(bone, *bones[size_t(part.parent)].boneRigidbody, part.axis,
                             part.swingAxis, shape);
                joint.enableProjection = true;
                part.joint = &joint;
            }
        }
        auto torso = addTorsoBoxes(*pelvis, middleSpine.get(), *leftHips, *rightHips, *leftArm,
                                   *rightArm, spineScale);
        bones[Pelvis].boneCollider = torso.first;
        bones[MiddleSpine].boneCollider = torso.second;
        bones[Head].boneCollider = &addHeadSphere(*head, *pelvis, *leftArm, *rightArm);
        for (boneParts& part : bones) {
            // The default percentages add up to 100 over the eleven bones (20 + 2·9 + 2·8 + 10 +
            // 2·7 + 2·6 + 10). With a total of 80 the pelvis gets 16 and an upper leg 7.2.
            const float mass = setSameMassToEachBone ? totalMass : totalMass * part.mass / 100;
            part.boneRigidbody->setMass(mass);
            // Read back from the body, so the record holds the mass the physics really uses.
            part.mass = part.boneRigidbody->mass();
        }
        ragdollAdded = true;
        if (eventOnCreateRagdoll.hasBoundCallbacks()) eventOnCreateRagdoll.invoke();
        built = true;
    }
    updateRagdollActivatorParts();
    // Manual assignment lasts for one build; the next looks the bones up again unless the flag is
    // set anew.
    assignBonesManually = false;
    return built;
}

bool ragdollBuilder::removeRagdoll() {
    if (!animator) return false;
    // With no records, the transform list tells where to look, and those bones are stripped of
    // every joint, body and collider.
    if (bones.empty())
        for (const Ref<Transform>& bone : bonesTransforms)
            if (bone) destroyBuiltParts(*bone, true);
    for (boneParts& part : bones)
        if (part.boneTransform) destroyBuiltParts(*part.boneTransform, false);
    ragdollAdded = false;
    return true;
}

void ragdollBuilder::removeRagdollFromEditor() {
    removeRagdoll();
    // Both lists are emptied before the ragdoll component refreshes, so it does not pick up
    // records of destroyed parts.
    bones.clear();
    bonesTransforms.clear();
    updateRagdollActivatorParts();
}

void ragdollBuilder::setRagdollCollidersState(bool state) {
    if (!animator) return;
    for (boneParts& part : bones)
        if (Collider* collider = part.boneCollider.get()) collider->setEnabled(state);
}

void ragdollBuilder::getAnimator(engine::Animator* newAnimator) {
    // Despite its name this stores the given animator and returns nothing.
    animator = newAnimator;
}

void ragdollBuilder::setRagdollActivator(ragdollActivator* activator) {
    mainRagdollActivator = activator;
}
