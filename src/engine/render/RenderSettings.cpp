/*
 * Keeps one static pointer to the most recently activated RenderSettings, which current() returns;
 * deactivation and destruction clear it only while it still points at that object.
 */
#include "engine/render/RenderSettings.h"

namespace ng {
namespace {

RenderSettings*& Active() {
    static RenderSettings* active = nullptr;
    return active;
}

}  // namespace

RenderSettings::~RenderSettings() {
    if (Active() == this) Active() = nullptr;
}

void RenderSettings::OnActivate() {
    Active() = this;
}

void RenderSettings::OnDeactivate() {
    if (Active() == this) Active() = nullptr;
}

const RenderSettings& RenderSettings::current() {
    static const RenderSettings defaults;
    return Active() ? *Active() : defaults;
}

}  // namespace ng
