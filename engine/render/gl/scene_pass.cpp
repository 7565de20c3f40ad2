// The 3D part of a frame: one camera's sky, opaque meshes, decals, then blended meshes and
// particles back to front, then the camera's image effects, then the overlay queue (marks that
// must stand out of the picture: neither the effects nor the fog touch them). A wireframe camera
// draws the meshes' edge lists with GL_LINES instead of their triangles.
#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/decal.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/skinned_mesh_renderer.h"

namespace sc::gl {
namespace {

// Packs the fog into one vector: mode, start, end, density. Mode 0 means no fog; linear fog from
// 10 to 50 with density 0.01 gives {1, 10, 50, 0.01}.
Vector4 FogParams() {
  if (!RenderSettings::fog) return Vector4(0.0f);
  const float mode = RenderSettings::fogMode == FogMode::Linear        ? 1.0f
                     : RenderSettings::fogMode == FogMode::Exponential ? 2.0f
                                                                       : 3.0f;
  return {mode, RenderSettings::fogStartDistance, RenderSettings::fogEndDistance, RenderSettings::fogDensity};
}

Vector3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }

}  // namespace

// Sets what stays the same for all draws of one camera pass. Uniform values belong to a program,
// so this runs after each switch to another one, with p already in use.
void GlRenderer::SetFrameUniforms(ShaderProgram& p, const Camera& cam) {
  p.Set("uViewProj", cam.viewProjectionMatrix());
  p.Set("uCameraPos", cam.transform().position());
  p.Set("uFogColor", RenderSettings::fogColor);
  p.Set("uFogParams", overlayPass_ ? Vector4(0.0f) : FogParams());
  const Light* sun = Light::Sun();
  // Negated to point from the surface towards the light. Without a sun the direction is a valid
  // placeholder and the black colour below cancels its light.
  p.Set("uLightDir", sun ? -math::Normalize(sun->direction()) : math::kUp);
  p.Set("uLightColor", sun ? Rgb(sun->color) * sun->intensity : Vector3(0.0f));
  p.Set("uAmbient", Rgb(RenderSettings::ambientLight));
}

void GlRenderer::DrawCamera(Camera& cam, int fbWidth, int fbHeight, RenderStats& stats) {
  // Rounds the camera's rectangle to pixels and cuts it to the framebuffer. With a width of 800, a
  // camera at 400.4 that is 500 wide gets x = 400 and w = 400; one wholly outside ends with no
  // area and is skipped.
  const int x = std::clamp(static_cast<int>(std::lround(cam.pixelX())), 0, fbWidth);
  const int y = std::clamp(static_cast<int>(std::lround(cam.pixelY())), 0, fbHeight);
  const int w = std::clamp(static_cast<int>(std::lround(cam.pixelWidth())), 0, fbWidth - x);
  const int h = std::clamp(static_cast<int>(std::lround(cam.pixelHeight())), 0, fbHeight - y);
  if (w <= 0 || h <= 0) return;
  bound_ = nullptr;  // frame uniforms are per camera
  glViewport(x, y, w, h);
  glEnable(GL_SCISSOR_TEST);
  // glClear ignores the viewport but obeys the scissor, so this keeps one camera's clear out of
  // another's rectangle.
  glScissor(x, y, w, h);
  // Depth clears obey the depth mask too, so it has to be on before the switch.
  glDepthMask(GL_TRUE);
  switch (cam.clearFlags) {
    case CameraClearFlags::Skybox:
      glClear(GL_DEPTH_BUFFER_BIT);
      DrawSky(cam);
      ++stats.drawCalls;
      break;
    case CameraClearFlags::SolidColor:
      glClearColor(cam.backgroundColor.r, cam.backgroundColor.g, cam.backgroundColor.b, 1.0f);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    // Keeps the colours already in the rectangle, so this camera draws on top of them with fresh
    // depth.
    case CameraClearFlags::Depth:
      glClear(GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClearFlags::Nothing:
      break;
  }

  // Gather what this camera sees.
  opaque_.clear();
  transparent_.clear();
  overlay_.clear();
  // Items refer to batches by index, so the lists and the batches are emptied together.
  batches_.clear();
  const Vector3 eye = cam.transform().position();
  for (Renderer* r : Renderer::All()) {
    if (!r->isVisible()) continue;
    const Bounds b = r->worldBounds();
    // Only renderers this camera rejects count as culled; hidden ones and those without a drawable
    // mesh appear in neither count.
    if (!cam.IsVisible(b, r->gameObject().layer())) {
      ++stats.renderersCulled;
      continue;
    }
    const GpuMesh* g = meshes_.Get(r->drawnMesh(), cam.wireframe);
    if (!g) continue;
    ++stats.renderersDrawn;
    Gather(*r, *g, math::Distance(b.center, eye));
  }
  // Grouping by shader within a queue saves program switches. The order by distance is not needed
  // here, since the depth test settles what is in front.
  std::stable_sort(opaque_.begin(), opaque_.end(), [](const MeshItem& a, const MeshItem& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    return a.material->shader < b.material->shader;
  });
  // Queue first, then farthest first: items at 12 and 5 in one queue draw in that order. The
  // sub-meshes of a renderer share one distance, and the stable sort keeps them in sequence.
  const auto backToFront = [](const MeshItem& a, const MeshItem& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    return a.distance > b.distance;
  };
  std::stable_sort(transparent_.begin(), transparent_.end(), backToFront);
  std::stable_sort(overlay_.begin(), overlay_.end(), backToFront);

  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  for (const MeshItem& item : opaque_) DrawMeshItem(item, cam, stats);

  // Decals blend over the opaque surfaces, so these must be drawn first. The pass may leave
  // blending off and depth writes on, which is why both are set again below.
  DrawDecals(cam, stats);

  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // Blended surfaces are still tested against depth but do not write it, so one cannot hide
  // another that is drawn later.
  glDepthMask(GL_FALSE);
  for (const MeshItem& item : transparent_) DrawMeshItem(item, cam, stats);
  DrawParticles(cam, stats);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);

  ApplyEffects(cam, x, y, w, h, stats);
  if (!overlay_.empty()) {
    // Still tested against the scene's depth, so what stands in front hides them.
    overlayPass_ = true;
    // Forces the first overlay item to set its frame uniforms again, now with zero fog; a program
    // still counted as bound would keep the fogged values. The reset after the loop does the same
    // the other way round.
    bound_ = nullptr;
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const MeshItem& item : overlay_) DrawMeshItem(item, cam, stats);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    overlayPass_ = false;
    bound_ = nullptr;
  }
  glDisable(GL_SCISSOR_TEST);
}

// Turns each sub-mesh into a draw item and sorts it into the overlay, transparent or opaque list.
// The overlay test comes first, so a high queue wins over transparency.
void GlRenderer::Gather(Renderer& r, const GpuMesh& g, float distance) {
  const Mesh& m = *r.drawnMesh();
  const auto* instanced = dynamic_cast<const InstancedMeshRenderer*>(&r);
  const size_t parts = m.subMeshes.empty() ? 1 : m.subMeshes.size();
  for (size_t s = 0; s < parts; ++s) {
    // With fewer materials than sub-meshes the last one is reused: of two materials, sub-mesh 2
    // takes index 1.
    const Material* mat = r.sharedMaterials[std::min(s, r.sharedMaterials.size() - 1)].get();
    if (!mat) continue;
    MeshItem item{&r, mat, &g, 0, g.indexCount, s, mat->queue(), distance};
    if (!m.subMeshes.empty()) {
      item.firstIndex = static_cast<GLsizei>(m.subMeshes[s].firstIndex);
      item.indexCount = static_cast<GLsizei>(m.subMeshes[s].indexCount);
    }
    if (instanced) {
      // A batch is drawn with a single model matrix, so only renderers with equal transforms can
      // share one.
      const Matrix4& model = r.transform().localToWorldMatrix();
      const auto same = [&](const InstanceBatch& b) {
        return b.mesh == &g && b.subMesh == s && b.material == mat && b.model == model;
      };
      const auto found = std::find_if(batches_.begin(), batches_.end(), same);
      const auto& add = instanced->instances();
      if (found != batches_.end()) {
        // Joins the instances to the existing batch and adds no item, so the batch keeps the
        // distance of its first renderer.
        found->instances.insert(found->instances.end(), add.begin(), add.end());
        continue;
      }
      // An index rather than a pointer, because batches_ may reallocate as it grows.
      item.batch = static_cast<int>(batches_.size());
      batches_.push_back({&g, s, mat, model, add});
    }
    (item.queue >= render_queue::kOverlay ? overlay_ : mat->transparent() ? transparent_ : opaque_).push_back(item);
  }
}

void GlRenderer::DrawMeshItem(const MeshItem& item, const Camera& cam, RenderStats& stats) {
  const Material& mat = *item.material;
  auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(item.renderer);
  const InstanceBatch* batch = item.batch >= 0 ? &batches_[static_cast<size_t>(item.batch)] : nullptr;
  Program id = kLit;
  // Skinning takes precedence over instancing. Decal materials fall to the default and use the
  // unlit programs.
  switch (mat.shader) {
    case ShaderKind::Lit:
      id = skinned ? kLitSkinned : batch ? kLitInstanced : kLit;
      break;
    case ShaderKind::XRay:
      id = skinned ? kXRaySkinned : batch ? kXRayInstanced : kXRay;
      break;
    default:
      id = skinned ? kUnlitSkinned : batch ? kUnlitInstanced : kUnlit;
      break;
  }
  ShaderProgram& p = programs_[id];
  // The lists are drawn in sorted order, so neighbours often share a program and skip this step.
  if (bound_ != &p) {
    p.Use();
    bound_ = &p;
    SetFrameUniforms(p, cam);
  }
  if (skinned) {
    skinned->ComputeSkinMatrices(skin_);
    // Without bones the object's own matrix takes slot 0. This path sets no uModel, so the
    // placement has to come from the buffer.
    if (skin_.empty()) skin_.push_back(skinned->transform().localToWorldMatrix());
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, boneUbo_);
    // glBufferBindBase's indexed bind also sets the general target, so this writes to boneUbo_. It
    // does not resize the buffer: the matrices must fit the storage it already has.
    glBufferSubData(GL_UNIFORM_BUFFER, 0, static_cast<GLsizeiptr>(skin_.size() * sizeof(Matrix4)), skin_.data());
  } else {
    const Matrix4& model = batch ? batch->model : item.renderer->transform().localToWorldMatrix();
    p.Set("uModel", model);
    // The inverse transpose keeps normals perpendicular under uneven scale: a scale of (2, 1, 1)
    // gives (0.5, 1, 1).
    p.Set("uNormalMatrix", glm::transpose(glm::inverse(glm::mat3(model))));
  }
  p.Set("uColor", mat.color);
  p.Set("uEmission", mat.emission);
  p.Set("uUseVertexColor", mat.vertexColors ? 1.0f : 0.0f);
  p.Set("uDoubleSided", mat.doubleSided ? 1.0f : 0.0f);
  const GLuint tex = textures3d_.Get(mat.texture);
  p.Set("uUseTexture", tex ? 1.0f : 0.0f);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, tex ? tex : white_);

  if (mat.doubleSided)
    glDisable(GL_CULL_FACE);
  else
    glEnable(GL_CULL_FACE);
  const bool decal = mat.shader == ShaderKind::Decal;
  // A decal lies on another surface, so the negative offset pulls its depth towards the camera to
  // prevent flicker between the two.
  if (decal) {
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(-1.0f, -2.0f);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
  }
  GLenum mode = GL_TRIANGLES;
  GLsizei first = item.firstIndex, count = item.indexCount;
  // Falls back to triangles when the mesh has no edge list or no range for this sub-mesh.
  if (cam.wireframe && item.mesh->lineVao && item.subMesh < item.mesh->lineRanges.size()) {
    mode = GL_LINES;
    first = static_cast<GLsizei>(item.mesh->lineRanges[item.subMesh].firstIndex);
    count = static_cast<GLsizei>(item.mesh->lineRanges[item.subMesh].indexCount);
    glBindVertexArray(item.mesh->lineVao);
  } else {
    glBindVertexArray(item.mesh->vao);
  }
  // GL takes a byte offset into the bound index buffer: first index 300 becomes 1200.
  const auto* indices = reinterpret_cast<const void*>(static_cast<size_t>(first) * sizeof(uint32_t));
  int copies = 1;
  if (batch) {
    copies = static_cast<int>(batch->instances.size());
    static_assert(sizeof(MeshInstance) == 6 * sizeof(float), "instances are uploaded as they are");
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(batch->instances.size() * sizeof(MeshInstance)),
                 batch->instances.data(), GL_STREAM_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshInstance));
    glEnableVertexAttribArray(6);
    glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshInstance, position)));
    // A divisor of 1 advances the attribute once per instance instead of once per vertex. Slots 6
    // and 7 follow the mesh layout, which uses 0 to 5.
    glVertexAttribDivisor(6, 1);
    glEnableVertexAttribArray(7);
    glVertexAttribPointer(7, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offsetof(MeshInstance, cosTurn)));
    glVertexAttribDivisor(7, 1);
    glDrawElementsInstanced(mode, count, GL_UNSIGNED_INT, indices, copies);
    // The mesh's vertex array serves plain draws too.
    glDisableVertexAttribArray(6);
    glDisableVertexAttribArray(7);
  } else {
    glDrawElements(mode, count, GL_UNSIGNED_INT, indices);
  }
  if (decal) {
    glDisable(GL_POLYGON_OFFSET_FILL);
    // Transparent materials are drawn in passes that already blend without depth writes, so that
    // state is left as it is for the next item.
    if (!mat.transparent()) {
      glDisable(GL_BLEND);
      glDepthMask(GL_TRUE);
    }
  }
  ++stats.drawCalls;
  // Counts every copy: 36 indices in 10 instances are 120 triangles, while 24 line indices in one
  // copy are 12 lines.
  if (mode == GL_TRIANGLES)
    stats.triangles += item.indexCount / 3 * copies;
  else
    stats.lines += count / 2 * copies;
}

// Expects the caller to have put the sprite program in use, set its frame uniforms and bound
// spriteVao_. Each call replaces the whole vertex buffer, so its vertices last for one draw.
void GlRenderer::DrawSprites(const std::vector<SpriteVertex>& verts, GLuint texture, float shape,
                             RenderStats& stats) {
  if (verts.empty()) return;
  ShaderProgram& p = programs_[kSprite];
  p.Set("uUseTexture", texture ? 1.0f : 0.0f);
  p.Set("uShape", shape);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture ? texture : white_);
  glBindBuffer(GL_ARRAY_BUFFER, spriteVbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(SpriteVertex)), verts.data(),
               GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(verts.size()));
  ++stats.drawCalls;
  stats.triangles += static_cast<int>(verts.size() / 3);
}

namespace {
// The vertex type is deduced because SpriteVertex is private to GlRenderer and cannot be named
// here.
template <class V>
void PushQuad(std::vector<V>& out, const Vector3& c, const Vector3& ax, const Vector3& ay, const Color& col) {
  // ax and ay are half-edges from the centre c. Corners 0, 1, 2 and 0, 2, 3 form the two
  // triangles, six vertices in all, and the -ay side gets v = 1.
  const Vector3 p[4] = {c - ax - ay, c + ax - ay, c + ax + ay, c - ax + ay};
  const Vector2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  for (int i : {0, 1, 2, 0, 2, 3})
    out.push_back({{p[i].x, p[i].y, p[i].z}, {uv[i].x, uv[i].y}, {col.r, col.g, col.b, col.a}});
}
}  // namespace

void GlRenderer::DrawParticles(const Camera& cam, RenderStats& stats) {
  ShaderProgram& p = programs_[kSprite];
  // State is changed only once something is to be drawn, so a camera that sees no particles leaves
  // it alone.
  bool setUp = false;
  const Vector3 right = cam.transform().right(), up = cam.transform().up();
  for (ParticleSystem* ps : ParticleSystem::All()) {
    if (!ps->isActiveAndEnabled() || ps->particles().empty()) continue;
    // A system on layer 3 needs bit value 8 in the mask; the & 31 keeps the shift within the 32
    // bits.
    if (!(cam.cullingMask & (1u << (ps->gameObject().layer() & 31)))) continue;
    sprites_.clear();
    for (const Particle& part : ps->particles()) {
      const float half = ps->SizeOf(part) * 0.5f;
      // Built on the camera's right and up axes, each quad faces the camera. Half the size goes
      // each way, so a size of 2 spans 1 on either side.
      PushQuad(sprites_, part.position, right * half, up * half, ps->ColorOf(part));
    }
    if (!setUp) {
      p.Use();
      // Recorded so that the next mesh item notices the change and puts its own program back in
      // use.
      bound_ = &p;
      SetFrameUniforms(p, cam);
      glDisable(GL_CULL_FACE);
      glBindVertexArray(spriteVao_);
      setUp = true;
    }
    stats.particles += ps->particleCount();
    DrawSprites(sprites_, texturesUi_.Get(ps->texture), 0.0f, stats);
  }
}

void GlRenderer::DrawDecals(const Camera& cam, RenderStats& stats) {
  ShaderProgram& p = programs_[kSprite];
  bool setUp = false;
  for (Decal* d : Decal::All()) {
    if (!d->isActiveAndEnabled()) continue;
    const Transform& t = d->transform();
    const Vector3 ax = t.TransformVector({d->size.x * 0.5f, 0, 0});
    const Vector3 az = t.TransformVector({0, 0, d->size.y * 0.5f});
    // Lifted slightly along the normal, in addition to the polygon offset, to keep the quad off
    // the surface beneath.
    const Vector3 centre = t.position() + math::Normalize(t.up()) * 0.004f;
    // Encloses the quad at any rotation: half-edges (0.5, 0, 0) and (0, 0, 0.5) give (1.01, 0.01,
    // 1.01). The extra 0.01 gives a flat decal some thickness.
    const Bounds b(centre, glm::abs(ax) * 2.0f + glm::abs(az) * 2.0f + Vector3(0.01f));
    if (!cam.IsVisible(b, d->gameObject().layer())) continue;
    if (!setUp) {
      p.Use();
      bound_ = &p;
      SetFrameUniforms(p, cam);
      glDisable(GL_CULL_FACE);
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      glDepthMask(GL_FALSE);
      glEnable(GL_POLYGON_OFFSET_FILL);
      glPolygonOffset(-1.0f, -4.0f);
      glBindVertexArray(spriteVao_);
      setUp = true;
    }
    Color c = d->color;
    // Fades a copy, so the decal's own colour stays unchanged from frame to frame.
    c.a *= d->fade();
    sprites_.clear();
    PushQuad(sprites_, centre, ax, az, c);
    // Particles pass shape 0, so decals use 1 to 3, with 3 for every shape other than Hole and
    // Splat.
    const float shape = d->shape == DecalShape::Hole ? 1.0f : d->shape == DecalShape::Splat ? 2.0f : 3.0f;
    DrawSprites(sprites_, textures3d_.Get(d->texture), shape, stats);
    ++stats.decals;
  }
  // Undone only if it was set. Face culling stays off, which is harmless to meshes because
  // DrawMeshItem sets it for each item.
  if (setUp) {
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
  }
}

}  // namespace sc::gl
