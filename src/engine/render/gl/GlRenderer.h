#pragma once
// The OpenGL renderer (3.3 core, or ES 3.0 on phones) on the window's context. Each camera draws
// into its own colour and depth images at its scaled size; the result is copied to a
// screen-sized image that also takes the interface overlay, and that image goes to the window.
#include <memory>
#include <string>

#include "engine/render/Renderer.h"

namespace ng {

class Shader;
class Window;

class GlRenderer : public Renderer {
  public:
    // Linked shader programs are kept in the folder `programCache` for the next start (empty: not kept).
    explicit GlRenderer(Window& window, std::string programCache = {});
    ~GlRenderer() override;

    bool CaptureFrame(Image& out) override;
    const std::string& startupError() const override;

    // Builds every pass of the shader on the current context (desktop or ES); false with the
    // driver's message. Content checks run it on both kinds of context.
    static bool CheckShader(const Shader& shader, std::string& error);

  protected:
    void BeginBackendFrame() override;
    void DrawShadows(const ShadowView& shadow, const std::vector<DrawItem>& casters,
                     const std::vector<DrawRun>& runs) override;
    void BeginCamera(const CameraView& view) override;
    void DrawOpaques(const CameraView& view) override;
    void DrawSky(const CameraView& view) override;
    void DrawOutline(const CameraView& view) override;
    void DrawTransparents(const CameraView& view) override;
    void SceneSent(const CameraView& view) override;
    void EndCamera(const CameraView& view) override;
    void EndBackendFrame(const UiDrawList* ui) override;
    RenderContext& context() override;

  private:
    struct State;
    std::unique_ptr<State> gl_;
    Window& window_;
};

}  // namespace ng
