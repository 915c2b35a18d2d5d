#pragma once
// A clickable element: a click (press and release on it) while interactable calls onClick.
#include "engine/core/ListenerList.h"
#include "engine/ui/widgets/Selectable.h"

namespace ng {

class Button : public Selectable {
  public:
    ListenerList<> onClick;

    void OnPointerClick(PointerEvent&) override;
};

}  // namespace ng
