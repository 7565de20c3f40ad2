/*
 * Draws a frame with OpenGL: each active camera in depth order, then the interface on top.
 * Initialize() builds the shader programs, buffers and textures, and RenderFrame() does nothing
 * until that has succeeded. Within a frame, the sky and image effects are drawn as full-screen
 * passes without vertex data. bound_ follows the program in use, so code that calls Use() on a
 * program must update it too. All of it, Shutdown() included, needs the GL context to be current.
 */
#include "engine/render/gl/gl_renderer.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cstring>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/color_adjust_effect.h"
#include "engine/render/color_tint_effect.h"
#include "engine/render/gl/shader_sources.h"
#include "engine/render/render_settings.h"
#include "engine/render/screen_bleed_effect.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/text/font.h"
#include "engine/render/text/font_library.h"

namespace sc::gl {

GlRenderer::~GlRenderer() { Shutdown(); }

// Starts by releasing an earlier setup, so it can be called again, for example with a new context.
// ready_ is set only at the very end; after a failure RenderFrame() draws nothing.
bool GlRenderer::Initialize(std::string& error) {
  Shutdown();
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  if (!version) {
    error = "no current OpenGL context";
    return false;
  }
  // An ES context's version string starts with "OpenGL ES", a desktop one with the version number.
  dialect_ = std::strncmp(version, "OpenGL ES", 9) == 0 ? GlslDialect::Es300 : GlslDialect::Core330;

  if (!FontLibrary::Available(error)) return false;

  struct ProgramSource {
    Program id;
    const char* name;
    const char* vs;
    const char* fs;
    const char* defines;
  };
  const auto surface = [](const char* body) { return std::string(shaders::kSurfaceCommon) + body; };
  // These strings must outlive the table below, which keeps only their c_str() pointers.
  const std::string lit = surface(shaders::kLitFragment), unlit = surface(shaders::kUnlitFragment),
                    xray = surface(shaders::kXRayFragment);
  // One mesh vertex shader serves nine programs: lit, unlit and x-ray, each plain, skinned and
  // instanced, told apart by the defines.
  const ProgramSource sources[] = {
      {kLit, "lit", shaders::kMeshVertex, lit.c_str(), ""},
      {kLitSkinned, "lit skinned", shaders::kMeshVertex, lit.c_str(), "#define SKINNED 1\n"},
      {kLitInstanced, "lit instanced", shaders::kMeshVertex, lit.c_str(), "#define INSTANCED 1\n"},
      {kUnlit, "unlit", shaders::kMeshVertex, unlit.c_str(), ""},
      {kUnlitSkinned, "unlit skinned", shaders::kMeshVertex, unlit.c_str(), "#define SKINNED 1\n"},
      {kUnlitInstanced, "unlit instanced", shaders::kMeshVertex, unlit.c_str(), "#define INSTANCED 1\n"},
      {kXRay, "x-ray", shaders::kMeshVertex, xray.c_str(), ""},
      {kXRaySkinned, "x-ray skinned", shaders::kMeshVertex, xray.c_str(), "#define SKINNED 1\n"},
      {kXRayInstanced, "x-ray instanced", shaders::kMeshVertex, xray.c_str(), "#define INSTANCED 1\n"},
      {kSprite, "sprite", shaders::kSpriteVertex, shaders::kSpriteFragment, ""},
      {kSky, "sky", shaders::kFullscreenVertex, shaders::kSkyFragment, ""},
      {kPost, "image effects", shaders::kFullscreenVertex, shaders::kPostFragment, ""},
      {kUi, "interface", shaders::kUiVertex, shaders::kUiFragment, ""},
  };
  for (const ProgramSource& s : sources)
    if (!programs_[s.id].Build(dialect_, s.name, s.vs, s.fs, s.defines, error)) return false;
  for (Program p : {kLitSkinned, kUnlitSkinned, kXRaySkinned}) {
    const GLuint block = glGetUniformBlockIndex(programs_[p].id(), "Bones");
    // Binding point 0 is where the skinned programs look for their bone matrices. A program
    // without the block is passed over.
    if (block != GL_INVALID_INDEX) glUniformBlockBinding(programs_[p].id(), block, 0);
  }
  // Uniform values stay with their program, so pointing the samplers at texture unit 0 once is
  // enough.
  for (auto& p : programs_) {
    p.Use();
    p.Set("uTex", 0);
    p.Set("uSource", 0);
  }

  // A single white texel stands in where there is no real texture, as in FontTexture():
  // multiplying by white changes nothing.
  const uint8_t white[4] = {255, 255, 255, 255};
  white_ = CreateTexture(1, 1, GL_RGBA8, GL_RGBA, white, false);
  // Has no attributes; it is there because a core profile context refuses to draw without a vertex
  // array bound.
  glGenVertexArrays(1, &emptyVao_);
  glGenBuffers(1, &boneUbo_);
  glBindBuffer(GL_UNIFORM_BUFFER, boneUbo_);
  // Reserves room for the largest skeleton, 64 bytes per matrix, without filling it.
  glBufferData(GL_UNIFORM_BUFFER, SkinnedMeshRenderer::kMaxBones * sizeof(Matrix4), nullptr, GL_DYNAMIC_DRAW);
  glBindBuffer(GL_UNIFORM_BUFFER, 0);

  glGenBuffers(1, &instanceVbo_);
  glGenVertexArrays(1, &spriteVao_);
  glGenBuffers(1, &spriteVbo_);
  glBindVertexArray(spriteVao_);
  // glVertexAttribPointer records the buffer bound at the time of the call, so the buffer must be
  // bound before the attributes are described.
  glBindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
  const auto stride = static_cast<GLsizei>(sizeof(SpriteVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(SpriteVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(SpriteVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(SpriteVertex, color)));

  glGenVertexArrays(1, &uiVao_);
  glGenBuffers(1, &uiVbo_);
  glGenBuffers(1, &uiIbo_);
  glBindVertexArray(uiVao_);
  glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
  // The index buffer binding is part of the vertex array's state, so uiVao_ has to be bound first
  // and the array released only afterwards.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, uiIbo_);
  const auto uiStride = static_cast<GLsizei>(sizeof(UiVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, uiStride, reinterpret_cast<const void*>(offsetof(UiVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, uiStride, reinterpret_cast<const void*>(offsetof(UiVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, uiStride, reinterpret_cast<const void*>(offsetof(UiVertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, uiStride, reinterpret_cast<const void*>(offsetof(UiVertex, glyph)));
  glEnableVertexAttribArray(4);
  glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, uiStride,
                        reinterpret_cast<const void*>(offsetof(UiVertex, outlineColor)));
  glBindVertexArray(0);
  uiAtlas_ = UiAtlas();  // a fresh texture: everything is copied in again
  uiAtlasTexture_ = CreateTexture(UiAtlas::kSize, UiAtlas::kSize, GL_RGBA8, GL_RGBA, nullptr, false);

  for (bool bold : {false, true}) FontLibrary::Get(bold)->BakeCommonGlyphs();

  // GL keeps an error until it is read, so one check here covers the setup calls above.
  const GLenum err = glGetError();
  if (err != GL_NO_ERROR) {
    error = "OpenGL error " + std::to_string(err) + " while setting up the renderer";
    return false;
  }
  ready_ = true;
  return true;
}

// A non-zero white_ marks an Initialize() that failed part way, so its leftovers are released as
// well. Names are zeroed after deletion, which makes a repeated call harmless.
void GlRenderer::Shutdown() {
  if (!ready_ && !white_) return;
  for (auto& p : programs_) p.Release();
  meshes_.Release();
  textures3d_.Release();
  texturesUi_.Release();
  auto delTex = [](GLuint& t) {
    if (t) glDeleteTextures(1, &t);
    t = 0;
  };
  delTex(white_);
  delTex(uiAtlasTexture_);
  delTex(effectTexture_);
  for (GLuint& t : fontTextures_) delTex(t);
  // Back to 0, which FontTexture() takes as nothing uploaded yet.
  fontVersions_ = {};
  effectWidth_ = effectHeight_ = 0;
  auto delVao = [](GLuint& v) {
    if (v) glDeleteVertexArrays(1, &v);
    v = 0;
  };
  auto delBuf = [](GLuint& b) {
    if (b) glDeleteBuffers(1, &b);
    b = 0;
  };
  delVao(emptyVao_);
  delVao(spriteVao_);
  delVao(uiVao_);
  delBuf(boneUbo_);
  delBuf(spriteVbo_);
  delBuf(instanceVbo_);
  delBuf(uiVbo_);
  delBuf(uiIbo_);
  bound_ = nullptr;
  ready_ = false;
}

// Sets the state it depends on afresh, as the last frame's passes leave theirs behind. The stats
// are cleared even when nothing is drawn, so they never show an older frame.
void GlRenderer::RenderFrame(int width, int height, const UiDrawList& ui, RenderStats& stats) {
  stats = RenderStats();
  if (!ready_ || width <= 0 || height <= 0) return;
  bound_ = nullptr;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  // Scissor and write masks also limit glClear; a depth mask left off by the sky or effect pass
  // would keep the old depth values.
  glDisable(GL_SCISSOR_TEST);
  glDepthMask(GL_TRUE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(0, 0, 0, 1);
  glClearDepthf(1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glFrontFace(GL_CW);  // left-handed: fronts wind clockwise on screen
  glCullFace(GL_BACK);
  glDepthFunc(GL_LEQUAL);

  for (Camera* cam : Camera::allCameras()) {
    DrawCamera(*cam, width, height, stats);
    ++stats.cameras;
  }
  // The interface after every camera, whatever their depths, with no depth test: panels always
  // cover the first-person view, the held weapon included.
  DrawUi(ui, width, height, stats);

  meshes_.Collect();
  textures3d_.Collect();
  texturesUi_.Collect();
  uiAtlas_.Collect();
  glBindVertexArray(0);
  glUseProgram(0);
  bound_ = nullptr;
}

void GlRenderer::DrawSky(const Camera& cam) {
  ShaderProgram& p = programs_[kSky];
  p.Use();
  bound_ = &p;
  // Only the rotation is used, without the camera's position, so the sky stays put however far the
  // camera moves. The inverse leads from screen positions back to world directions.
  const Matrix4 rot = glm::mat4_cast(glm::conjugate(glm::normalize(cam.transform().rotation())));
  p.Set("uInvViewRotProj", glm::inverse(cam.projectionMatrix() * rot));
  const auto rgb = [](const Color& c) { return Vector3(c.r, c.g, c.b); };
  p.Set("uTop", rgb(RenderSettings::skyTopColor));
  p.Set("uHorizon", rgb(RenderSettings::skyHorizonColor));
  p.Set("uGround", rgb(RenderSettings::skyGroundColor));
  glDisable(GL_DEPTH_TEST);
  // The sky writes no depth, so whatever is drawn later covers it at any distance.
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

// Copies the camera's viewport out of the framebuffer and draws it back through one shader pass
// that handles all three effects together. It has to run after the camera's own drawing, since it
// works on the pixels already there.
void GlRenderer::ApplyEffects(Camera& cam, int x, int y, int w, int h, RenderStats& stats) {
  GameObject& go = cam.gameObject();
  auto* tint = go.GetComponent<ColorTintEffect>();
  auto* bleed = go.GetComponent<ScreenBleedEffect>();
  auto* adjust = go.GetComponent<ColorAdjustEffect>();
  const bool tintOn = tint && tint->isActiveAndEnabled();
  const bool bleedOn = bleed && bleed->isActiveAndEnabled();
  const bool adjustOn = adjust && adjust->isActiveAndEnabled();
  if (!(tintOn || bleedOn || adjustOn) || effectsBroken_) return;

  if (!effectTexture_ || effectWidth_ < w || effectHeight_ < h) {
    if (effectTexture_) glDeleteTextures(1, &effectTexture_);
    // The texture only grows, so cameras with different viewports can share it: after 1280x720, a
    // 640x1000 viewport makes it 1280x1000.
    effectWidth_ = std::max(w, effectWidth_);
    effectHeight_ = std::max(h, effectHeight_);
    effectTexture_ = CreateTexture(effectWidth_, effectHeight_, GL_RGB8, GL_RGB, nullptr, false);
  }
  glBindTexture(GL_TEXTURE_2D, effectTexture_);
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, x, y, w, h);
  // After a failed copy, effectsBroken_ skips the effects from then on, so the message is not
  // logged every frame.
  if (glGetError() != GL_NO_ERROR) {
    Log::Error("render: the framebuffer cannot be copied for image effects; they are switched off");
    effectsBroken_ = true;
    return;
  }
  ShaderProgram& p = programs_[kPost];
  p.Use();
  bound_ = &p;
  // The copy fills the texture's corner; scale the full-screen uvs onto it.
  p.Set("uAdjust", adjustOn ? Vector4(1, adjust->saturation, adjust->brightness, adjust->contrast) : Vector4(0));
  // An effect that is off gets neutral values, here a white tint, so the single shader can run
  // whichever effects are on.
  p.Set("uAdjustTint", adjustOn ? adjust->tint : Color::White());
  p.Set("uTint", tintOn ? Color(tint->color.r, tint->color.g, tint->color.b, math::Clamp01(tint->strength))
                        : Color(1, 1, 1, 0));
  p.Set("uBleedColor", bleedOn ? bleed->color : Color::Black());
  p.Set("uBleed", bleedOn ? Vector3(bleed->PulseAt(Time::unscaledTime), bleed->innerRadius,
                                    static_cast<float>(w) / static_cast<float>(h))
                          : Vector3(0));
  // A 640 pixel wide copy in a 1280 pixel wide texture gives 0.5, so the unused part is not
  // sampled.
  p.Set("uUvScale", Vector2(static_cast<float>(w) / effectWidth_, static_cast<float>(h) / effectHeight_));
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  ++stats.effectPasses;
  ++stats.drawCalls;
}

// Uploads the font's atlas on first use and again when its version changes; otherwise it returns
// the texture it has. Slot 0 is regular, slot 1 bold.
GLuint GlRenderer::FontTexture(bool bold) {
  Font* font = FontLibrary::Get(bold);
  const size_t i = bold ? 1 : 0;
  if (!font) return white_;
  const FontAtlas& a = font->atlas();
  // The version is stored plus one, so an atlas at version 0 is recorded as 1 and differs from the
  // 0 of an empty slot.
  if (!fontTextures_[i] || fontVersions_[i] != a.version + 1) {
    if (!fontTextures_[i]) {
      fontTextures_[i] = CreateTexture(a.width, a.height, GL_R8, GL_RED, a.pixels.data(), false);
    } else {
      glBindTexture(GL_TEXTURE_2D, fontTextures_[i]);
      // Rows are packed bytes. The default alignment of 4 would read a 510 byte row as 512 and
      // skew the image.
      glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
      // Writes into the existing storage, so the atlas must keep the size it had at the first
      // upload.
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, a.width, a.height, GL_RED, GL_UNSIGNED_BYTE, a.pixels.data());
    }
    fontVersions_[i] = a.version + 1;
  }
  return fontTextures_[i];
}

}  // namespace sc::gl
