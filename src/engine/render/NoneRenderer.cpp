/*
 * Clears its records as each frame begins, then counts the blits in every command list it is
 * given, keeping list names only while tracing is on.
 */
#include "engine/render/NoneRenderer.h"

namespace ng {

void NoneRenderer::BeginBackendFrame() {
    executed_.clear();
    blits_ = 0;
}

void NoneRenderer::CountingContext::ExecuteCommandList(const CommandList& list) {
    if (owner_.tracing_) owner_.executed_.push_back(list.name());
    for (const RenderCommand& c : list.commands())
        if (c.type == RenderCommand::Type::Blit) {
            ++owner_.blits_;
            ++owner_.stats_.passes;
        }
}

}  // namespace ng
