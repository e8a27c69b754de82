// What every UI event carries: the event system and whether a handler used the event.
#pragma once

namespace engine {

class EventSystem;
class SceneObject;

class BaseEventData {
  public:
    explicit BaseEventData(EventSystem* system = nullptr) : eventSystem(system) {}
    virtual ~BaseEventData() = default;

    EventSystem* eventSystem;
    bool used() const { return used_; }
    void use() { used_ = true; }
    void reset() { used_ = false; }
    SceneObject* selectedObject() const;

  private:
    bool used_ = false;
};

}  // namespace engine
