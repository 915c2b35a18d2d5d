#pragma once
// The fuse box: every press turns the lights back on through the story's reactions
// ("TurnOnLights" with the day, then plain), and once the game has ended it starts the final
// cut-scene. Only its two parts are outlined.
#include "engine/core/Ref.h"
#include "player/Interactable.h"

namespace ng {

class MeshRenderer;

class ElectricBox : public Interactable {
  public:
    bool gameEnded = false;
    Ref<MeshRenderer> objectOne;
    Ref<MeshRenderer> objectTwo;

    void SetGameEnded(bool b) { gameEnded = b; }

  protected:
    void SecondStart() override { allObjectMeshes = {objectOne, objectTwo}; }
    void PressVirtual() override;
};

}  // namespace ng
