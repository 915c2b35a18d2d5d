#include "player/Interactable.h"

#include "core/Layers.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "player/DisplayNameTable.h"
#include "player/GrabObject.h"

namespace ng {

void Interactable::OnStart() {
    object().SetLayer(Layer::Interactable);
    SecondStart();
    // Last, so that a shown name set in SecondStart passes through unchanged.
    interactableName = GetName(interactableName);
}

void Interactable::Press() {
    if (canInteract) PressVirtual();
}
void Interactable::Release() {
    if (canInteract) ReleaseVirtual();
}
void Interactable::Drag() {
    if (canInteract) DragVirtual();
}
void Interactable::StartUse() {
    if (canInteract) StartUseVirtual();
}
void Interactable::Use() {
    if (canInteract) UseVirtual();
}
void Interactable::StopUse() {
    if (canInteract) StopUseVirtual();
}

std::string Interactable::GetName(const std::string& name) {
    return std::string(DisplayNameTable::ShownName(name));
}

void Interactable::GetChildMeshes() {
    allObjectMeshes.clear();
    for (MeshRenderer* renderer : object().GetComponentsInChildren<MeshRenderer>(true))
        allObjectMeshes.emplace_back(renderer);
}

void Interactable::SetMeshesLayer(int layerID) {
    for (const Ref<MeshRenderer>& entry : allObjectMeshes) {
        MeshRenderer* renderer = entry.get();
        if (!renderer) continue;
        SceneObject& carrier = renderer->object();
        // A part that is an interactable of its own keeps its own highlight; grab objects a
        // station has attached to this one light up with it.
        if (!carrier.GetComponent<Interactable>() || carrier.GetComponent<GrabObject>())
            carrier.SetLayer(layerID);
    }
    if (!noOutline) object().SetLayer(layerID);
}

}  // namespace ng
