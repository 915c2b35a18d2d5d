/*
 * Switching off records each thing it changes, and switching on plays those records back and
 * empties them. The off_ flag makes a repeated call in the same direction do nothing, which keeps
 * the records and the stored ambient intensity true.
 */
#include "scares/LightSwitch.h"

#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"

namespace ng {
namespace {

// One colour channel above zero is enough to count as glowing.
bool Glows(const Material& material) {
    const Color emission = material.GetColor("_EmissionColor");
    return emission.r > 0.0f || emission.g > 0.0f || emission.b > 0.0f;
}

}  // namespace

void LightSwitch::TurnOff() {
    // A second pass would store the dimmed ambient value as the lit one: with a factor of 0.3, 1.0
    // would be remembered as 0.3 and the full light lost.
    if (off_) return;
    off_ = true;
    for (const Ref<Light>& light : lights)
        if (Light* l = light.get(); l && l->enabled()) {
            l->SetEnabled(false);
            switchedOff_.push_back(light);
        }
    if (unlitGlass)
        for (const Ref<MeshRenderer>& glow : glows)
            if (MeshRenderer* renderer = glow.get())
                for (std::size_t slot = 0; slot < renderer->materials.size(); ++slot) {
                    std::shared_ptr<Material>& material = renderer->materials[slot];
                    // Glass that is already unlit is passed over, so a renderer listed twice is
                    // recorded once, with its lit material.
                    if (!material || material == unlitGlass || !Glows(*material)) continue;
                    darkened_.push_back({glow, slot, material});
                    material = unlitGlass;
                }
    if (RenderSettings* settings = ambient.get()) {
        litAmbient_ = settings->ambientIntensity;
        settings->ambientIntensity = litAmbient_ * ambientWhenOff;
    }
}

void LightSwitch::TurnOn() {
    if (!off_) return;
    off_ = false;
    for (const Ref<Light>& light : switchedOff_)
        if (Light* l = light.get()) l->SetEnabled(true);
    switchedOff_.clear();
    // The slot is checked again because the renderer's material list may have become shorter while
    // the power was off.
    for (const DarkenedGlow& glow : darkened_)
        if (MeshRenderer* renderer = glow.renderer.get(); renderer && glow.slot < renderer->materials.size())
            renderer->materials[glow.slot] = glow.lit;
    darkened_.clear();
    if (RenderSettings* settings = ambient.get()) settings->ambientIntensity = litAmbient_;
}

}  // namespace ng
