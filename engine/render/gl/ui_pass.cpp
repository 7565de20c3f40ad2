// The interface part of a frame: the draw list's quads and texts, back to front, over the
// cameras' image. Pictures and glyphs come from one atlas page and share one vertex stream, so
// a run of items draws at once; a draw ends only where the texture (a picture too large for the
// page) or the clip rect changes, and the items keep their order.
#include <algorithm>
#include <cmath>

#include "engine/render/gl/gl_renderer.h"
#include "engine/render/text/font.h"
#include "engine/render/text/font_library.h"
#include "engine/render/text/text_layout.h"

namespace sc::gl {
namespace {

// Moves the uvs appended from `firstVertex` on from the picture's own 0..1 onto the page.
void MapUvs(UiMesh& mesh, size_t firstVertex, const UiAtlas::Region& r) {
  for (size_t i = firstVertex; i < mesh.vertices.size(); ++i) mesh.vertices[i].uv = UiAtlas::PageUv(r, mesh.vertices[i].uv);
}

}  // namespace

// Appends the text's glyphs; false when the face cannot be drawn.
bool GlRenderer::AppendText(const UiText& t, bool atlas, RenderStats& stats) {
  Font* font = FontLibrary::Get(t.bold);
  if (!font || t.text.empty() || t.pixelSize <= 0) return false;
  const size_t firstVertex = uiMesh_.vertices.size();
  const TextLayout layout = LayoutText(*font, t.text, t.pixelSize, t.rect, t.alignment, t.wrap);
  const float scale = t.pixelSize / FontAtlas::kBakeSize;
  float outline = 0.0f;
  if (t.outline) {
    // Outline width on screen, in the atlas's distance units (limited by its padding).
    const float px = std::clamp(t.pixelSize * 0.08f, 1.0f, 4.0f);
    const float atlasPx = px * FontAtlas::kBakeSize / t.pixelSize;
    outline = std::min(atlasPx * FontAtlas::kPixelDistanceScale / 255.0f, 0.45f);
  }
  for (const TextLayout::Glyph& g : layout.glyphs) {
    const AtlasGlyph* ag = font->Glyph(g.codepoint);
    if (!ag) continue;  // blank (space) or not bakeable
    const FontAtlas& a = font->atlas();
    const float w = static_cast<float>(ag->width) * scale, h = static_cast<float>(ag->height) * scale;
    const float left = g.x + ag->xOffset * scale;
    const float top = g.baseline - ag->yOffset * scale;
    const Vector2 uv0(static_cast<float>(ag->x) / a.width, static_cast<float>(ag->y) / a.height);
    const Vector2 uv1(static_cast<float>(ag->x + ag->width) / a.width, static_cast<float>(ag->y + ag->height) / a.height);
    AppendUiRect(UiRect{left, top - h, w, h}, uv0, uv1, t.color, uiMesh_);
    ++stats.uiGlyphs;
  }
  for (size_t i = firstVertex; i < uiMesh_.vertices.size(); ++i) {
    uiMesh_.vertices[i].glyph = Vector2(1.0f, outline);
    uiMesh_.vertices[i].outlineColor = t.outlineColor;
  }
  // The glyphs' face area is fixed, so the page uvs hold before the new glyphs are copied in.
  if (atlas)
    if (auto area = UiAtlas::GlyphArea(t.bold ? 1 : 0, font->atlas())) MapUvs(uiMesh_, firstVertex, *area);
  return true;
}

void GlRenderer::DrawUi(const UiDrawList& list, int width, int height, RenderStats& stats) {
  if (list.order.empty()) return;
  uiMesh_.Clear();
  uiCommands_.clear();
  auto push = [&](UiCommand c, const std::optional<UiRect>& clip) {
    c.indexCount = static_cast<uint32_t>(uiMesh_.indices.size()) - c.firstIndex;
    if (c.indexCount == 0) return;
    c.clipped = clip.has_value();
    if (clip) c.clip = *clip;
    uiCommands_.push_back(c);
  };

  for (const UiDrawList::Item& item : list.order) {
    UiCommand c{};
    c.firstIndex = static_cast<uint32_t>(uiMesh_.indices.size());
    const size_t firstVertex = uiMesh_.vertices.size();
    if (item.kind == UiDrawList::Item::Kind::Quad) {
      if (item.index >= list.quads.size()) continue;
      const UiQuad& q = list.quads[item.index];
      const std::optional<UiAtlas::Region> placed = uiAtlasOn_ ? uiAtlas_.Place(q.image) : std::nullopt;
      if (placed) {
        AppendUiQuad(q, q.image->width, q.image->height, uiMesh_);
        MapUvs(uiMesh_, firstVertex, *placed);
        c.texture = uiAtlasTexture_;
      } else if (const GLuint tex = texturesUi_.Get(q.image)) {
        AppendUiQuad(q, q.image->width, q.image->height, uiMesh_);
        c.texture = tex;
      } else {
        AppendUiQuad(q, 0, 0, uiMesh_);
        if (uiAtlasOn_)
          for (size_t i = firstVertex; i < uiMesh_.vertices.size(); ++i) uiMesh_.vertices[i].uv = UiAtlas::WhiteUv();
        c.texture = uiAtlasOn_ ? uiAtlasTexture_ : white_;
      }
      ++stats.uiQuads;
      push(c, q.clip);
    } else {
      if (item.index >= list.texts.size()) continue;
      const UiText& t = list.texts[item.index];
      Font* font = FontLibrary::Get(t.bold);
      const bool inAtlas = uiAtlasOn_ && font && UiAtlas::GlyphArea(t.bold ? 1 : 0, font->atlas());
      if (!AppendText(t, inAtlas, stats)) continue;
      c.texture = inAtlas ? uiAtlasTexture_ : 0;  // 0: the face's own texture, known after layout
      c.bold = t.bold;
      push(c, t.clip);
    }
  }
  if (uiCommands_.empty()) return;
  // Glyphs baked while laying out are in the faces' atlases now.
  for (UiCommand& c : uiCommands_)
    if (!c.texture) c.texture = FontTexture(c.bold);
  if (uiAtlasOn_) {
    for (int face : {0, 1})
      if (Font* font = FontLibrary::Get(face == 1)) uiAtlas_.SyncGlyphs(face, font->atlas());
    glBindTexture(GL_TEXTURE_2D, uiAtlasTexture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (const UiAtlas::Upload& u : uiAtlas_.TakeUploads())
      glTexSubImage2D(GL_TEXTURE_2D, 0, u.region.x, u.region.y, u.region.width, u.region.height, GL_RGBA,
                      GL_UNSIGNED_BYTE, u.rgba.data());
  }
  // Neighbours with one texture and clip are one draw.
  size_t merged = 0;
  for (size_t i = 1; i < uiCommands_.size(); ++i) {
    UiCommand& last = uiCommands_[merged];
    const UiCommand& c = uiCommands_[i];
    const bool sameClip = last.clipped == c.clipped &&
                          (!c.clipped || (last.clip.x == c.clip.x && last.clip.y == c.clip.y &&
                                          last.clip.width == c.clip.width && last.clip.height == c.clip.height));
    if (last.texture == c.texture && sameClip && last.firstIndex + last.indexCount == c.firstIndex)
      last.indexCount += c.indexCount;
    else
      uiCommands_[++merged] = c;
  }
  uiCommands_.resize(merged + 1);

  ShaderProgram& p = programs_[kUi];
  p.Use();
  bound_ = &p;
  p.Set("uScreen", Vector2(static_cast<float>(width), static_cast<float>(height)));
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
  glBindVertexArray(uiVao_);
  glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(uiMesh_.vertices.size() * sizeof(UiVertex)),
               uiMesh_.vertices.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(uiMesh_.indices.size() * sizeof(uint32_t)),
               uiMesh_.indices.data(), GL_STREAM_DRAW);
  glActiveTexture(GL_TEXTURE0);
  for (const UiCommand& c : uiCommands_) {
    if (c.clipped) {
      const int x0 = static_cast<int>(std::floor(c.clip.x)), y0 = static_cast<int>(std::floor(c.clip.y));
      const int x1 = static_cast<int>(std::ceil(c.clip.x + c.clip.width));
      const int y1 = static_cast<int>(std::ceil(c.clip.y + c.clip.height));
      glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
    } else {
      glScissor(0, 0, width, height);
    }
    glBindTexture(GL_TEXTURE_2D, c.texture);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(c.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<size_t>(c.firstIndex) * sizeof(uint32_t)));
    ++stats.drawCalls;
    stats.uiTriangles += static_cast<int>(c.indexCount / 3);
  }
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
}

}  // namespace sc::gl
