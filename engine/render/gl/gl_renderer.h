#pragma once
// Draws the world's cameras, their image effects and the interface with OpenGL ES 3.0.
// Needs a current GL context from Initialize to Shutdown.
#include <array>
#include <string>
#include <vector>

#include "engine/render/gl/mesh_cache.h"
#include "engine/render/gl/shader_program.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/instanced_mesh_renderer.h"
#include "engine/render/render_stats.h"
#include "engine/render/ui_atlas.h"
#include "engine/render/ui_mesh.h"
#include "engine/ui/ui_draw_list.h"

namespace sc {
class Camera;
class Material;
class Renderer;
}  // namespace sc

namespace sc::gl {

class GlRenderer {
 public:
  GlRenderer() = default;
  ~GlRenderer();
  GlRenderer(const GlRenderer&) = delete;
  GlRenderer& operator=(const GlRenderer&) = delete;

  bool Initialize(std::string& error);
  void Shutdown();
  bool ready() const { return ready_; }
  GlslDialect dialect() const { return dialect_; }

  // One frame into the default framebuffer of width × height pixels.
  void RenderFrame(int width, int height, const UiDrawList& ui, RenderStats& stats);
  // Off: every interface picture and face draws from its own texture, a draw per change (the
  // reference the atlas is checked against). On by default.
  void SetUiAtlas(bool on) { uiAtlasOn_ = on; }

 private:
  enum Program {
    kLit, kLitSkinned, kLitInstanced, kUnlit, kUnlitSkinned, kUnlitInstanced, kXRay, kXRaySkinned, kXRayInstanced,
    kSprite, kSky, kPost, kUi, kProgramCount
  };
  struct MeshItem {
    Renderer* renderer;
    const Material* material;
    const GpuMesh* mesh;
    GLsizei firstIndex, indexCount;
    size_t subMesh;
    int queue;
    float distance;
    int batch = -1;  // instanced: the index into batches_
  };
  // The instances of every seen instanced renderer with one mesh, sub-mesh, material and transform.
  struct InstanceBatch {
    const GpuMesh* mesh;
    size_t subMesh;
    const Material* material;
    Matrix4 model;
    std::vector<MeshInstance> instances;
  };
  struct SpriteVertex {
    float position[3];
    float uv[2];
    float color[4];
  };
  struct UiCommand {
    GLuint texture;
    bool bold;
    bool clipped;
    UiRect clip;
    uint32_t firstIndex, indexCount;
  };

  void DrawCamera(Camera& cam, int fbWidth, int fbHeight, RenderStats& stats);
  void DrawSky(const Camera& cam);
  void SetFrameUniforms(ShaderProgram& p, const Camera& cam);
  void Gather(Renderer& r, const GpuMesh& g, float distance);
  void DrawMeshItem(const MeshItem& item, const Camera& cam, RenderStats& stats);
  void DrawParticles(const Camera& cam, RenderStats& stats);
  void DrawDecals(const Camera& cam, RenderStats& stats);
  void DrawSprites(const std::vector<SpriteVertex>& verts, GLuint texture, float shape, RenderStats& stats);
  void ApplyEffects(Camera& cam, int x, int y, int w, int h, RenderStats& stats);
  void DrawUi(const UiDrawList& list, int width, int height, RenderStats& stats);
  bool AppendText(const UiText& t, bool atlas, RenderStats& stats);
  GLuint FontTexture(bool bold);

  bool ready_ = false;
  GlslDialect dialect_ = GlslDialect::Es300;
  std::array<ShaderProgram, kProgramCount> programs_;
  MeshCache meshes_;
  TextureCache textures3d_{true};
  TextureCache texturesUi_{false};
  GLuint white_ = 0;
  GLuint emptyVao_ = 0;
  GLuint boneUbo_ = 0;
  GLuint spriteVao_ = 0, spriteVbo_ = 0;
  GLuint instanceVbo_ = 0;
  GLuint uiVao_ = 0, uiVbo_ = 0, uiIbo_ = 0;
  UiAtlas uiAtlas_;
  GLuint uiAtlasTexture_ = 0;
  bool uiAtlasOn_ = true;
  GLuint effectTexture_ = 0;
  int effectWidth_ = 0, effectHeight_ = 0;
  bool effectsBroken_ = false;
  std::array<GLuint, 2> fontTextures_{};
  std::array<uint32_t, 2> fontVersions_{};
  // Per-frame scratch.
  std::vector<MeshItem> opaque_, transparent_, overlay_;
  bool overlayPass_ = false;  // drawing the overlay queue: no fog
  std::vector<InstanceBatch> batches_;
  std::vector<Matrix4> skin_;
  std::vector<SpriteVertex> sprites_;
  UiMesh uiMesh_;
  std::vector<UiCommand> uiCommands_;
  const ShaderProgram* bound_ = nullptr;
};

}  // namespace sc::gl
