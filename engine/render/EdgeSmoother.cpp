/*
 * Draws into a framebuffer with four samples a pixel and resolves them to one by a blit. `Begin`
 * makes the buffers when the size or the context has changed, and binds them. `End` resolves into
 * the given target, or into `resolved` on the way to the window, and relies on the size and
 * framebuffer of the `Begin` before it.
 */
#include "engine/render/EdgeSmoother.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

gpu::Handle Attach(GLenum attachment, GLenum format, Int2 size) {
    gpu::Handle buffer = gpu::Generate<glGenRenderbuffers, glDeleteRenderbuffers>();
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, 4, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
    return buffer;
}

}  // namespace

void EdgeSmoother::Begin(Int2 newSize) {
    // The exchange runs first, so `size` is up to date whichever test asks for new buffers. The
    // handle reads as empty once its context is lost.
    if (std::exchange(size, newSize) != newSize || !framebuffer) {
        framebuffer = gpu::Generate<glGenFramebuffers, glDeleteFramebuffers>();
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
        color = Attach(GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
        depth = Attach(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size);
        resolved = std::make_unique<RenderTexture>(size);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glViewport(0, 0, size.x, size.y);
}

void EdgeSmoother::End(RenderTexture* target) {
    RenderTexture& into = target ? *target : *resolved;
    // The blit obeys the scissor, so one left on would cut the picture.
    gpu::SetScissor({});
    into.BindAsTarget();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Name());
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    target ? into.BindAsTarget() : into.CopyToWindow();
}

}  // namespace engine
