#pragma once
// Shows a tall content rectangle through a viewport, scrolled vertically by dragging or by the
// mouse wheel. verticalNormalizedPosition is 1 at the top of the content and 0 at its bottom;
// content that fits the viewport stays at the top. The content should be anchored to the
// viewport's top (a VerticalLayout with fitHeight sizes it to its lines). Whatever is drawn
// under the viewport is clipped to it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/PointerHandler.h"

namespace ng {

class UiRect;

class ScrollView : public Component, public PointerHandler {
  public:
    Ref<UiRect> content;
    Ref<UiRect> viewport;  // none: this element's own rectangle
    float verticalNormalizedPosition = 1.0f;
    float scrollSensitivity = 40.0f;  // canvas units per wheel step
    bool clipContent = true;

    // How far the content reaches beyond the viewport (canvas units, 0 when it fits).
    float scrollRange() const;
    const UiRect* ViewportRect() const;

    unsigned handledPointerEvents() const override { return kPointerDrag | kPointerScroll; }
    void OnPointerDrag(PointerEvent& event) override;
    void OnPointerScroll(PointerEvent& event) override;

    // The interface places the content after it has been sized.
    void PositionContent();

  private:
    float Scale() const;
};

}  // namespace ng
