#pragma once
// The same idea for components: the first component of T created registers itself; a later
// one, while the first lives, removes its whole scene object. Derived classes that override
// OnCreate or OnDestroyed call these first.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace ng {

template <class T>
class ComponentSingleton : public Component {
  public:
    // The registered component, or null; never creates one.
    static T* Instance() { return instance.get(); }

    void OnCreate() override {
        if (instance) {
            object().scene().Destroy(&object());
            return;
        }
        instance = Ref<T>(static_cast<T*>(this));
    }

    void OnDestroyed() override {
        if (instance.get() == this) instance.reset();
    }

  protected:
    static inline Ref<T> instance;
};

}  // namespace ng
