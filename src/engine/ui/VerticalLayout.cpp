/*
 * Keeps a running distance from the top edge, rewrites each placed child's anchors, pivot,
 * position and size from it, and can take the final total as its own height.
 */
#include "engine/ui/VerticalLayout.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/widgets/Text.h"

namespace ng {

void VerticalLayout::Arrange(UiRect& self, float width, float scale) {
    const float innerWidth = width - padding.x - padding.y;
    float y = padding.z;
    bool first = true;
    for (Transform* child : transform().children()) {
        SceneObject& o = child->object();
        // Skipped children take neither height nor spacing.
        if (!o.activeSelf()) continue;
        UiRect* r = o.GetComponent<UiRect>();
        if (!r) continue;
        if (!first) y += spacing;
        first = false;
        Text* text = o.GetComponent<Text>();
        const float height = text ? text->PreferredHeightAt(innerWidth, scale) : r->sizeDelta.y;
        r->anchorMin = {0.0f, 1.0f};
        r->anchorMax = {1.0f, 1.0f};
        r->pivot = {0.5f, 1.0f};
        // Uneven padding shifts the centre: left 10 and right 30 in a width of 200 give offset -10
        // and width 160, so the child spans 10 to 170.
        r->anchoredPosition = {(padding.x - padding.y) / 2, -y};
        r->sizeDelta = {-(padding.x + padding.y), height};
        y += height;
    }
    y += padding.w;
    if (fitHeight) {
        // Grow from the top edge, whatever the anchors were.
        self.anchorMin.y = self.anchorMax.y = 1.0f;
        self.pivot.y = 1.0f;
        self.sizeDelta.y = y;
    }
}

}  // namespace ng
