#pragma once
// The scene-wide managers (one of each in a scene: the player, the game manager, the screens,
// the sound controller, ...) store themselves in `instance` in their creation step, so every
// other component can reach them from its start step on:
//
//     class GameManager : public SceneInstance<GameManager> { ... };
//     if (GameManager* manager = GameManager::instance.get()) ...
//
// The handle reads none once the manager is destroyed; a reloaded scene's manager takes its
// place. A manager that has its own OnCreate calls SceneInstance<T>::OnCreate() first.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ng {

template <class T>
class SceneInstance : public Component {
  public:
    static inline Ref<T> instance;

    void OnCreate() override { instance = Ref<T>(static_cast<T*>(this)); }
};

}  // namespace ng
