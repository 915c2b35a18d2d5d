#pragma once
// The same idea for components: the first component of T created registers itself; a later
// one, while the first lives, removes its whole scene object. Derived classes that override
// OnCreate or OnDestroyed call these first.
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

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
