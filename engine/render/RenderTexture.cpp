/*
 * Gives a texture a colour image, a depth buffer and a framebuffer, all made when it is first
 * bound as a target. Until then, binding it for sampling yields a blank texture and reading it a
 * clear picture.
 */
#include "engine/render/RenderTexture.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace engine {
namespace {

// Turns colour that was multiplied by alpha back into straight alpha: 64 at alpha 128 becomes 127.
// Alpha 0 would divide by zero, and 255 would change nothing.
void DivideByAlpha(Pixel& pixel) {
    if (pixel.a == 0 || pixel.a == 255) return;
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = std::min(*channel * 255 / pixel.a, 255);
}

}  // namespace

RenderTexture::RenderTexture(Int2 size) : Texture(glm::max(size, 1)) {}

void RenderTexture::Create() {
    color = CreateObject();
    // Storage of this kind cannot be resized later, so the size is final.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, Size().x, Size().y);
    depth = gpu::Generate<glGenRenderbuffers, glDeleteRenderbuffers>();
    glBindRenderbuffer(GL_RENDERBUFFER, depth.Name());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, Size().x, Size().y);
    framebuffer = gpu::Generate<glGenFramebuffers, glDeleteFramebuffers>();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.Name(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth.Name());
}

void RenderTexture::BindAsTarget() {
    if (!framebuffer) Create();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glViewport(0, 0, Size().x, Size().y);
}

void RenderTexture::CopyToWindow() {
    BindAsTarget();
    // Only the draw side moves to the window; this texture stays bound as the source of the copy.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, Size().x, Size().y, 0, 0, Size().x, Size().y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void RenderTexture::Bind(int unit, Wrap) {
    glActiveTexture(GL_TEXTURE0 + unit);
    if (color) return glBindTexture(GL_TEXTURE_2D, color.Name());
    if (!blank) blank = std::make_unique<Texture>(Picture({1, 1}));
    blank->Bind(unit);
}

Picture RenderTexture::Read() {
    Picture picture(Size());
    if (!framebuffer) return picture;
    // The framebuffer is still bound after reading, so later drawing goes here until another
    // target is bound.
    BindAsTarget();
    glReadPixels(0, 0, Size().x, Size().y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    std::ranges::for_each(picture.pixels, DivideByAlpha);
    return picture;
}

}  // namespace engine
