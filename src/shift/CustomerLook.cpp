#include "shift/CustomerLook.h"

#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"

namespace ng {

void CustomerLook::OnCreate() {
    const std::pair<std::string_view, const Color*> zones[] = {{"Skin", &skinColor},   {"Shirt", &shirtColor},
                                                               {"Pants", &pantsColor}, {"Hair", &hairColor},
                                                               {"Shoes", &shoeColor},  {"Hat", &hatColor}};
    for (MeshRenderer* renderer : object().GetComponentsInChildren<MeshRenderer>(true)) {
        const std::string& zone = renderer->object().name();
        for (const auto& [name, color] : zones)
            if (zone == name) renderer->material()->SetColor("_Color", *color);
        if (zone == "Hat") renderer->object().SetActive(wearsHat);
    }
}

}  // namespace ng
