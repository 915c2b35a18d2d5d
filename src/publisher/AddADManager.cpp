/*
 * Finds or spawns the manager object, then sends the home page request whether or not that
 * succeeded.
 */
#include "publisher/AddADManager.h"

#include "engine/content/Template.h"
#include "engine/core/Engine.h"
#include "publisher/OpenAD.h"

namespace ng {

void AddADManager::OnCreate() {
    Scene& scene = Engine::current().scene();
    aDManager = scene.Find(kManagerName);
    if (!aDManager) {
        if (const std::shared_ptr<const Template> manager = LoadTemplate(kManagerName)) {
            SceneObject* copy = Spawn(*manager, glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
            if (copy) {
                // The copy needs this exact name, because the next scene's Find looks for it and
                // would otherwise lead to a second spawn.
                copy->SetName(kManagerName);
                scene.KeepAcrossLoads(copy);
                aDManager = copy;
            }
        }
    }
    OpenAD::Instance().YSAD("HomePage", false);
}

}  // namespace ng
