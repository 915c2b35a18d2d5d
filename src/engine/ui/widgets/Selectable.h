#pragma once
// Base of the widgets the player operates (button, slider, dropdown, input field): the
// interactable switch and the colour tint of its target graphic for the normal, hovered,
// pressed and disabled states.
#include "engine/content/ContentRead.h"
#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace ng {

struct ColorBlock {
    Color normal{1.0f};
    Color highlighted{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressed{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};

    static void Describe(RecordFields<ColorBlock>& f) {
        f("normal", &ColorBlock::normal)("highlighted", &ColorBlock::highlighted)(
            "pressed", &ColorBlock::pressed)("disabled", &ColorBlock::disabled);
    }
};

class Selectable : public Component, public PointerHandler {
  public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;  // none: the graphic on this object
    ColorBlock colors;

    // Its own switch and every panel group above it.
    bool IsInteractable() const;
    bool hovered() const { return hovered_; }
    bool pressed() const { return pressed_; }

    // Called by the interface at every layout: refresh the tint and anything derived from state.
    virtual void RefreshVisuals();

    unsigned handledPointerEvents() const override {
        return kPointerEnter | kPointerExit | kPointerDown | kPointerUp | kPointerClick;
    }
    void OnPointerEnter(PointerEvent&) override { hovered_ = true; }
    void OnPointerExit(PointerEvent&) override { hovered_ = false; }
    void OnPointerDown(PointerEvent&) override { pressed_ = IsInteractable(); }
    void OnPointerUp(PointerEvent&) override { pressed_ = false; }
    void OnDeactivate() override;

  protected:
    Graphic* ResolvedTarget() const;

  private:
    bool hovered_ = false;
    bool pressed_ = false;
};

}  // namespace ng
