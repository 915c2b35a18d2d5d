#pragma once
// Everything the player can look at and operate: a shown name, a switch for interaction, the
// renderers that follow the highlight, and six operations that the player's interaction driver
// calls. Each operation is a gate over a virtual hook; derived classes override the hooks and do
// their start-up in SecondStart (they have no start step of their own).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace ng {

class MeshRenderer;

class Interactable : public Component {
  public:
    // Authored either as an English key of the display-name table or as the text to show;
    // translated once at start. Empty: highlighted, but no hover text.
    std::string interactableName;
    bool canInteract = true;
    // Leaves the object's own scene object on its layer; only the listed renderers follow.
    bool noOutline = false;
    std::vector<Ref<MeshRenderer>> allObjectMeshes;

    void Press();
    void Release();
    void Drag();
    void StartUse();
    void Use();
    void StopUse();

    void SetCanInteract(bool b) { canInteract = b; }
    bool isInteractable() const { return canInteract; }
    // Stored as given: no table lookup.
    void SetInteractableName(std::string newName) { interactableName = std::move(newName); }
    static std::string GetName(const std::string& name);

    // Every renderer on this object and below it, inactive ones included, in hierarchy order.
    void GetChildMeshes();
    // Moves the listed renderers that are not part of another kind of interactable, and (unless
    // noOutline) this object itself, to `layerID`.
    void SetMeshesLayer(int layerID);

    void OnStart() final;

  protected:
    virtual void SecondStart() {}
    virtual void PressVirtual() {}
    virtual void ReleaseVirtual() {}
    virtual void DragVirtual() {}
    virtual void UseVirtual() {}
    virtual void StopUseVirtual() {}
    virtual void StartUseVirtual() {}
};

}  // namespace ng
