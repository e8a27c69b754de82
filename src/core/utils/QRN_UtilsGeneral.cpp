// The general utilities of the helper class: slow-motion factors, vector maths, scene loading
// through the loading screen, preference deletion and scene searches.
#include <algorithm>
#include <cmath>

#include "engine/audio/audioSource.h"
#include "engine/core/debug.h"
#include "engine/core/objectQueries.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/io/application.h"
#include "engine/io/preferences.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/render/screen.h"
#include "engine/ui/eventSystem.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/powers/timeControl/timeBullet.h"

namespace {

// v / |v|, or the zero vector for a vector of length 0.00001 or less.
Vector3 normalizedOrZero(const Vector3& v) {
    // The length is tested before the division, so a zero vector cannot produce NaN components.
    // ClampMagnitude and getAngle rely on this.
    const float length = v.magnitude();
    return length > 0.00001f ? v / length : Vector3::zero();
}

}  // namespace

// Returns the reciprocal of the time scale, not a frame time: a scale of 0.25 gives 4. A scale of
// 0 gives 1, which avoids a division by zero while time is stopped.
float QRN_Utils::getCurrentDeltaTime() {
    const float scale = engine::Time::timeScale();
    return scale > 0 ? 1.0f / scale : 1.0f;
}

// Works from the fixed step rather than the scale: a step of 0.005 gives 200 * 0.02 = 4. If the
// step stays at 0.02 the result is about 1, whatever the scale.
float QRN_Utils::getCurrentScaleTime() {
    if (engine::Time::timeScale() == 1.0f) return 1.0f;
    return (1.0f / engine::Time::fixedDeltaTime()) * 0.02f;
}

// Sets the pitch once, so it must be called again after the time scale changes. A null source is
// ignored.
void QRN_Utils::checkAudioSourcePitch(AudioSource* audioSourceToCheck) {
    if (audioSourceToCheck) audioSourceToCheck->setPitch(engine::Time::timeScale());
}

void QRN_Utils::activateTimeBulletXSeconds(float timeBulletDuration, float timeScale) {
    timeBullet* bulletTime = engine::findObjectOfType<timeBullet>();
    if (!bulletTime) return;
    // A duration of zero or less switches the state with no time limit passed on; a scale of
    // exactly 1 then passes false, and other scales pass true.
    if (timeBulletDuration > 0)
        bulletTime->activateTimeBulletXSeconds(timeBulletDuration, timeScale);
    else
        bulletTime->setBulletTimeState(timeScale != 1.0f, timeScale);
}

float QRN_Utils::distance(const Vector3& positionA, const Vector3& positionB) {
    const float dx = positionA.x - positionB.x;
    const float dy = positionA.y - positionB.y;
    const float dz = positionA.z - positionB.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

float QRN_Utils::Abs(float f) {
    return std::fabs(f);
}

// Compares squared lengths, so a vector already in range costs no square root. With max 2, (3, 4,
// 0) has 25 > 4 and becomes (0.6, 0.8, 0) * 2 = (1.2, 1.6, 0). A zero vector stays zero even with
// a positive min, as it has no direction to stretch.
Vector3 QRN_Utils::ClampMagnitude(const Vector3& v, float max, float min) {
    const float squared = v.sqrMagnitude();
    if (squared > max * max) return normalizedOrZero(v) * max;
    if (squared < min * min) return normalizedOrZero(v) * min;
    return v;
}

// Takes the angle from the sine alone, so the result lies between 0 and 90 degrees: vectors 120
// degrees apart give 60, and opposite ones give 0. Swapping the arguments changes nothing, and a
// zero vector gives 0.
float QRN_Utils::getAngle(const Vector3& v1, const Vector3& v2) {
    const Vector3 crossed = Vector3::cross(normalizedOrZero(v1), normalizedOrZero(v2));
    // Rounding can take the length of the cross product of two unit vectors just past 1.
    const float sine = std::min(crossed.magnitude(), 1.0f);
    // Without the cap above, asin would return NaN for an input past 1. The factor turns radians
    // into degrees.
    return std::asin(sine) * 57.29578f;
}

// Finds the launch velocity that carries a body from origin to target under gravity, by splitting
// the path into a flat part and a part along up. For a level target 20 metres away with gravity
// 9.81, the flight takes 1 second, the flat speed is 20 and the upward speed 4.905.
Vector3 QRN_Utils::getParableSpeed(Vector3 origin, Vector3 target, Vector3 cameraDirection,
                                   Transform* cameraDirectoinTransform,
                                   bool objectiveFoundOnRaycast,
                                   bool useMaxDistanceWhenNoSurfaceFound,
                                   float maxDistanceWhenNoSurfaceFound) {
    if (!objectiveFoundOnRaycast) {
        // This vector is a marker for "no target", so callers must test for it before using the
        // result as a velocity.
        if (!useMaxDistanceWhenNoSurfaceFound) return Vector3(-1, -1, -1);
        // The direction is not normalized here, so its length scales the distance.
        target = origin + cameraDirection * maxDistanceWhenNoSurfaceFound;
    }

    // Heights are measured along the up axis of the given frame (the world's when none).
    const Vector3 up = cameraDirectoinTransform ? cameraDirectoinTransform->up() : Vector3::up();
    auto heightIn = [&](const Vector3& v) {
        return cameraDirectoinTransform ? cameraDirectoinTransform->inverseTransformDirection(v).y
                                        : v.y;
    };

    const Vector3 heading = target - origin;
    const float height = heightIn(heading);
    const Vector3 flat = heading - up * height;
    const float flatDistance = flat.magnitude();

    // A straight-line speed of 20 metres per second; a target at the origin needs no throw.
    const float flightTime = heading.magnitude() / 20.0f;
    // Also protects the divisions by flightTime below.
    if (flightTime <= 0) return Vector3::zero();

    const float flatSpeed = flatDistance / flightTime;
    // Solves height = v * t - g * t * t / 2 for v. Only the strength of gravity is used, and it is
    // taken to pull against up.
    const float verticalSpeed =
        height / flightTime + flightTime * engine::Physics::gravity().magnitude() * 0.5f;

    // A target straight above or below has no flat direction, so the division is skipped.
    Vector3 velocity = flatDistance > 0.00001f ? flat / flatDistance * flatSpeed : Vector3::zero();
    // Removes any remainder along up, so that verticalSpeed alone sets that part.
    velocity = velocity - up * heightIn(velocity);
    return velocity + up * verticalSpeed;
}

Vector2 QRN_Utils::getScreenResolution() {
    const engine::Resolution current = engine::Screen::currentResolution();
    return Vector2(static_cast<float>(current.width), static_cast<float>(current.height));
}

void QRN_Utils::setSelectedGameObjectOnUI(bool ignoreCheckGamepad, bool isUsingGamepad,
                                          SceneObject* newGameObject, bool showDebugPrint) {
    engine::EventSystem* events = engine::EventSystem::current();
    // The old selection is cleared in every case; a new one follows only under the conditions
    // below.
    if (events) events->setSelectedGameObject(nullptr);
    if (isUsingGamepad && !ignoreCheckGamepad && newGameObject) {
        if (events) events->setSelectedGameObject(newGameObject);
        if (showDebugPrint) engine::Debug::log("enabling " + newGameObject->name());
    }
    if (showDebugPrint) {
        if (newGameObject)
            engine::Debug::log("setting new UI element as selected " + newGameObject->name());
        else
            engine::Debug::log("removing UI element as selected");
    }
}

// With a load screen, the requested index is stored in the preferences and the load screen's scene
// is loaded in its place. For scene 3 in a build of 6, with the last scene as load screen, 3 is
// stored and scene 5 loads.
void QRN_Utils::loadScene(int newSceneIndex, bool useLoadScreen, int loadScreenScene,
                          const std::string& sceneToLoadAsyncPrefsName,
                          bool useLastSceneIndexAsLoadScreen,
                          bool checkLoadingScreenSceneConfigured,
                          const std::string& loadingScreenSceneName) {
    int sceneToLoad = newSceneIndex;
    if (useLoadScreen) {
        if (useLastSceneIndexAsLoadScreen) {
            const int count = engine::SceneManager::sceneCountInBuildSettings();
            loadScreenScene = count > 0 ? count - 1 : -1;
        }
        bool loadScreenConfigured = true;
        if (checkLoadingScreenSceneConfigured) {
            const std::string name = getSceneNameFromIndex(loadScreenScene);
            // An empty name is accepted. A different name leaves sceneToLoad as requested, so that
            // scene loads directly and no preference is written.
            loadScreenConfigured = name.empty() || name == loadingScreenSceneName;
        }
        if (loadScreenConfigured) {
            // Written before the load begins, so the value is in place when the load screen's
            // scene starts.
            engine::Preferences::setInt(sceneToLoadAsyncPrefsName, newSceneIndex);
            sceneToLoad = loadScreenScene;
        }
    }

    // A negative index ends the call silently, while one that is too large logs a warning.
    if (sceneToLoad < 0) return;
    // An index past the build's scenes (a stale or damaged stored value) loads nothing.
    if (sceneToLoad >= engine::SceneManager::sceneCountInBuildSettings()) {
        engine::Debug::logWarning("WARNING: the scene with build index " +
                                  std::to_string(sceneToLoad) +
                                  " is not in the build; no scene was loaded");
        return;
    }
    engine::SceneManager::loadScene(sceneToLoad);
}

std::string QRN_Utils::getSceneNameFromIndex(int sceneIndex) {
    std::string name = engine::SceneManager::sceneNameFromBuildIndex(sceneIndex);
    // The path without its folders and without the file extension.
    if (const auto slash = name.find_last_of("/\\"); slash != std::string::npos)
        name = name.substr(slash + 1);
    // Folders are cut first, so a dot in a folder name is not taken for the extension. Only the
    // last dot counts, so "Menu.v2.unity" gives "Menu.v2", and a leading dot is kept.
    if (const auto dot = name.find_last_of('.'); dot != std::string::npos && dot > 0)
        name = name.substr(0, dot);
    return name;
}

void QRN_Utils::deletePlayerPrefByName(const std::string& newName) {
    if (engine::Preferences::hasKey(newName)) engine::Preferences::deleteKey(newName);
}

std::string QRN_Utils::getRandomString(int length) {
    static constexpr char characters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    const int count = engine::Random::range(length, 2 * length);
    std::string text;
    // The 36 matches the 26 letters and 10 digits and must change with them. Index 36 is the
    // terminating null, so this relies on range leaving out its upper bound.
    for (int i = 0; i < count; ++i) text += characters[engine::Random::range(0, 36)];
    return text;
}

void QRN_Utils::removeNullGameObjectsFromList(std::vector<Ref<SceneObject>>& listToCheck) {
    // Runs from the back because erase shifts only later elements, which have already been
    // checked. The remaining entries keep their order.
    for (std::size_t i = listToCheck.size(); i-- > 0;)
        if (!listToCheck[i]) listToCheck.erase(listToCheck.begin() + static_cast<long>(i));
}

std::vector<SceneObject*> QRN_Utils::activeSceneRoots() {
    engine::Scene& scene = engine::SceneManager::activeScene();
    // An unloaded scene gives an empty list, so callers can loop over the result without a
    // separate check.
    if (!scene.isLoaded()) return {};
    return scene.rootObjects();
}
