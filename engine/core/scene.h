// A loaded scene: name, build index, and its root objects in creation order.
#pragma once

#include <string>
#include <vector>

namespace engine {

class SceneObject;

class Scene {
  public:
    Scene(std::string name, int buildIndex, int handle)
        : name_(std::move(name)), buildIndex_(buildIndex), handle_(handle) {}

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    int handle() const { return handle_; }
    bool isLoaded() const { return loaded_; }
    std::vector<SceneObject*> rootObjects() const;
    int rootCount() const { return static_cast<int>(rootObjects().size()); }

  private:
    friend class SceneManagerState;
    std::string name_;
    int buildIndex_;
    int handle_;
    bool loaded_ = true;
};

}  // namespace engine
