#pragma once
// Shows and hides a scene object from an authored listener list: a story answer that brings the
// gift onto the counter, a note that appears on the window. The target defaults to the
// switch's own object; a hidden object's components still take the call.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ng {

class SceneObject;

class ObjectSwitch : public Component {
  public:
    Ref<SceneObject> target;  // none: this object

    void Show() { Set(true); }
    void Hide() { Set(false); }

  private:
    void Set(bool shown);
};

}  // namespace ng
