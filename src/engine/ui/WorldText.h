#pragma once
// A text label at a point of the 3D scene, drawn centred on that point's place on screen over
// the scene (under the screen-space canvases), at a fixed size on screen; hidden behind the camera.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/text/TextLayout.h"

namespace ng {

class UiDrawBuilder;

class WorldText : public Component {
  public:
    std::string text;
    float fontSize = 18.0f;  // canvas units of a 1280×720 reference
    Color color{1.0f};
    bool richText = true;
    glm::vec3 offset{0.0f};  // from the object's position, world units

    void OnActivate() override;
    void OnDeactivate() override;

    // Where the label's centre falls in the window, or false when behind the camera.
    static bool Project(const glm::mat4& viewProjection, glm::ivec2 screen, const glm::vec3& world,
                        glm::vec2& windowPoint);
    void Build(UiDrawBuilder& builder, const glm::mat4& viewProjection, glm::ivec2 screen, float scale);

  private:
    TextLayout layout_;
    std::vector<StyledChar> styled_;
};

}  // namespace ng
