/*
 * Binds text names to the members of five scare components: fields, some with bounds, and
 * operations that can be called by name. The member pointers follow a renamed member, but the text
 * names are separate and must be kept in step with whatever refers to them.
 */
#include "scares/ScareTypes.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/content/Registry.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "scares/JumpScareObject.h"
#include "scares/LightFlicker.h"
#include "scares/LightSwitch.h"
#include "scares/ShadowGuy.h"
#include "scares/SkyRotator.h"

namespace ng {
namespace {

// The low end of 0 admits an empty list, in which case the scare tests its own position instead.
constexpr Bound kLookPoints{0.0, 64.0, "points"};
constexpr Bound kScareDistance{0.0, 10000.0, "metres"};
constexpr Bound kSwitchedParts{0.0, 64.0, "parts"};
// A factor from 0 to 1 can dim the ambient light or leave it alone, but not brighten it.
constexpr Bound kAmbientFactor{0.0, 1.0, "of the ambient light"};

}  // namespace

void RegisterScareTypes(TypeRegistry& registry) {
    // Customer::EnableScare compares this type name as text, so changing it here alone would leave
    // the staying customer's scare disabled. InvokeReaction is virtual, so calling it through this
    // pointer on a ShadowGuy runs the ShadowGuy version.
    registry.Add<JumpScareObject>("JumpScareObject")
        .Field("reactionName", &JumpScareObject::reactionName)
        .Field("eventInvoked", &JumpScareObject::eventInvoked)
        .Field("needsToBeClose", &JumpScareObject::needsToBeClose)
        .Field("closeDistance", &JumpScareObject::closeDistance, kScareDistance)
        .Field("checkPointColliders", &JumpScareObject::checkPointColliders)
        .Field("reversed", &JumpScareObject::reversed)
        .Field("hasToBeInTheBox", &JumpScareObject::hasToBeInTheBox)
        .Field("boxOffset", &JumpScareObject::boxOffset, bounds::kPosition)
        .Field("boxSize", &JumpScareObject::boxSize, bounds::kColliderSize)
        .Field("points", &JumpScareObject::points, kLookPoints)
        .Operation("InvokeReaction", &JumpScareObject::InvokeReaction);
    // The base type is named as the second argument, and only what the figure adds is listed.
    // ShadowGuy::InvokeReaction passes the text "Explode" to CallLater, so the two spellings have
    // to agree.
    registry.Add<ShadowGuy, JumpScareObject>("ShadowGuy")
        .Field("invokeWhenSeen", &ShadowGuy::invokeWhenSeen)
        .Field("shadowParticles", &ShadowGuy::shadowParticles)
        .Operation("Explode", &ShadowGuy::Explode)
        .Operation("ReturnToNormal", &ShadowGuy::ReturnToNormal);
    // rotationFloat is both the starting angle and the running one, as SkyRotator adds to it each
    // frame.
    registry.Add<SkyRotator>("SkyRotator")
        .Field("skyMat", &SkyRotator::skyMat)
        .Field("rotationFloat", &SkyRotator::rotationFloat);
    // No bounds are given for these fields; LightFlicker itself orders the ends of its time ranges
    // and raises the burst count to at least one.
    registry.Add<LightFlicker>("LightFlicker")
        .Field("flickerLight", &LightFlicker::flickerLight)
        .Field("glow", &LightFlicker::glow)
        .Field("steadySeconds", &LightFlicker::steadySeconds)
        .Field("minFlickers", &LightFlicker::minFlickers)
        .Field("maxFlickers", &LightFlicker::maxFlickers)
        .Field("outSeconds", &LightFlicker::outSeconds)
        .Field("backSeconds", &LightFlicker::backSeconds)
        .Field("outFactor", &LightFlicker::outFactor)
        .Field("seed", &LightFlicker::seed);
    // Only the inputs and the two operations are registered; the off state and the restore records
    // stay private to the switch.
    registry.Add<LightSwitch>("LightSwitch")
        .Field("lights", &LightSwitch::lights, kSwitchedParts)
        .Field("glows", &LightSwitch::glows, kSwitchedParts)
        .Field("unlitGlass", &LightSwitch::unlitGlass)
        .Field("ambient", &LightSwitch::ambient)
        .Field("ambientWhenOff", &LightSwitch::ambientWhenOff, kAmbientFactor)
        .Operation("TurnOff", &LightSwitch::TurnOff)
        .Operation("TurnOn", &LightSwitch::TurnOn);
}

}  // namespace ng
