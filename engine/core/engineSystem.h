// A platform service the frame loop drives: input devices, the physics world, animators, the
// renderer. Each is created once per engine on first use (`Engine::system<T>()`) and called at
// its fixed points of the frame.
#pragma once

namespace engine {

class SceneObject;

class EngineSystem {
  public:
    virtual ~EngineSystem() = default;

    // Frame start: poll devices into the frame's state.
    virtual void beginFrame() {}
    // One physics step, after every behaviour's fixedUpdate: step the world, then deliver
    // contacts and triggers.
    virtual void physicsStep(float stepSeconds) {}
    // After the frame's updates and timed tasks: advance animators (root motion, IK).
    virtual void animate() {}
    // After the late updates.
    virtual void render() {}
    // After destruction has taken effect, before the next frame.
    virtual void endFrame() {}
    // Called before a scene object's components are destroyed (children first).
    virtual void onObjectDestroyed(SceneObject& object) {}
    // A single load has destroyed the old scenes' objects and templates and is about to free
    // the assets they made that nothing holds: let go of what was kept for them (caches of
    // shared copies), so those assets go with their scenes.
    virtual void onScenesUnloaded() {}

    // Where this system runs among the others in each phase (lower first).
    virtual int order() const { return 0; }
};

}  // namespace engine
