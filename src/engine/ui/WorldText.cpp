/*
 * Registers the label with the interface while it is active. Build projects the object's position
 * plus offset to a window point, then styles, lays out and draws the text around it, refilling
 * styled_ and layout_ each time it draws.
 */
#include "engine/ui/WorldText.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/text/Font.h"
#include "engine/text/Utf8.h"
#include "engine/ui/InterfaceModule.h"
#include "engine/ui/UiDrawBuilder.h"

namespace ng {

void WorldText::OnActivate() {
    if (InterfaceModule* ui = InterfaceModule::Find()) ui->AddWorldText(this);
}

void WorldText::OnDeactivate() {
    if (InterfaceModule* ui = InterfaceModule::Find()) ui->RemoveWorldText(this);
}

bool WorldText::Project(const glm::mat4& viewProjection, glm::ivec2 screen, const glm::vec3& world,
                        glm::vec2& windowPoint) {
    const glm::vec4 clip = viewProjection * glm::vec4(world, 1.0f);
    // With w at or below zero the point is not in front of the camera, and dividing would mirror
    // it onto the screen.
    if (clip.w <= 1e-5f) return false;
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    // Normalised y points up and window y down: (0, 0.5) on 1280x720 lands at (640, 180).
    windowPoint = {(ndc.x * 0.5f + 0.5f) * float(screen.x), (0.5f - ndc.y * 0.5f) * float(screen.y)};
    return true;
}

void WorldText::Build(UiDrawBuilder& builder, const glm::mat4& viewProjection, glm::ivec2 screen,
                      float scale) {
    glm::vec2 at;
    if (text.empty() || !Project(viewProjection, screen, transform().position() + offset, at)) return;
    TextLayoutSettings settings;
    // A tiny scale still gives one pixel: 18 * 0.02 rounds to 0 and becomes 1.
    settings.pixelSize = std::max(1, int(std::lround(fontSize * scale)));
    settings.wrap = false;
    settings.alignment = TextAnchor::MiddleCenter;
    const std::u32string codes = DecodeUtf8(text);
    styled_ = richText ? ParseRichText(codes, color) : PlainStyledText(codes, color);
    Font& font = Font::Default();
    LayOutText(font, styled_, settings, layout_);
    // In a box of no size, centred alignment centres the block on the point.
    builder.AddText(layout_, font.atlas(), at, 1.0f);
}

}  // namespace ng
