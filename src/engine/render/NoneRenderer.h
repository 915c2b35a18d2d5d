#pragma once
// The renderer for tests and headless runs: it does all of the CPU side (culling, sorting, volume
// blending, the features' passes) and draws nothing. Command lists are counted, and with tracing
// on their names are kept per frame, so tests can see which passes ran and in what order.
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace ng {

class NoneRenderer : public Renderer {
  public:
    void SetTracing(bool on) { tracing_ = on; }
    // Names of the command lists executed in the last frame, in order (with tracing on).
    const std::vector<std::string>& executedLists() const { return executed_; }
    int blitsLastFrame() const { return blits_; }

  protected:
    void BeginBackendFrame() override;
    RenderContext& context() override { return context_; }

  private:
    class CountingContext : public RenderContext {
      public:
        explicit CountingContext(NoneRenderer& owner) : owner_(owner) {}
        void ExecuteCommandList(const CommandList& list) override;

      private:
        NoneRenderer& owner_;
    };

    CountingContext context_{*this};
    bool tracing_ = false;
    std::vector<std::string> executed_;
    int blits_ = 0;
};

}  // namespace ng
