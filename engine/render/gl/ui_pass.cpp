// The interface part of a frame: the draw list's quads and texts, back to front, over the
// cameras' image.
#include <algorithm>
#include <cmath>

#include "engine/render/gl/gl_renderer.h"
#include "engine/render/text/font.h"
#include "engine/render/text/font_library.h"
#include "engine/render/text/text_layout.h"

namespace sc::gl {

void GlRenderer::AppendText(const UiText& t, RenderStats& stats) {
  Font* font = FontLibrary::Get(t.bold);
  if (!font || t.text.empty() || t.pixelSize <= 0) return;
  const TextLayout layout = LayoutText(*font, t.text, t.pixelSize, t.rect, t.alignment, t.wrap);
  const float scale = t.pixelSize / FontAtlas::kBakeSize;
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
}

void GlRenderer::DrawUi(const UiDrawList& list, int width, int height, RenderStats& stats) {
  if (list.order.empty()) return;
  uiMesh_.Clear();
  uiCommands_.clear();
  auto push = [&](UiCommand c) {
    c.indexCount = static_cast<uint32_t>(uiMesh_.indices.size()) - c.firstIndex;
    if (c.indexCount == 0) return;
    if (!uiCommands_.empty()) {
      UiCommand& last = uiCommands_.back();
      const bool sameClip = last.clipped == c.clipped &&
                            (!c.clipped || (last.clip.x == c.clip.x && last.clip.y == c.clip.y &&
                                            last.clip.width == c.clip.width && last.clip.height == c.clip.height));
      if (last.texture == c.texture && last.text == c.text && last.bold == c.bold && sameClip &&
          (!c.text || (last.outline == c.outline && last.outlineColor == c.outlineColor)) &&
          last.firstIndex + last.indexCount == c.firstIndex) {
        last.indexCount += c.indexCount;
        return;
      }
    }
    uiCommands_.push_back(c);
  };

  for (const UiDrawList::Item& item : list.order) {
    UiCommand c{};
    c.firstIndex = static_cast<uint32_t>(uiMesh_.indices.size());
    if (item.kind == UiDrawList::Item::Kind::Quad) {
      if (item.index >= list.quads.size()) continue;
      const UiQuad& q = list.quads[item.index];
      const GLuint tex = texturesUi_.Get(q.image);
      AppendUiQuad(q, tex ? q.image->width : 0, tex ? q.image->height : 0, uiMesh_);
      c.texture = tex ? tex : white_;
      c.clipped = q.clip.has_value();
      if (q.clip) c.clip = *q.clip;
      ++stats.uiQuads;
    } else {
      if (item.index >= list.texts.size()) continue;
      const UiText& t = list.texts[item.index];
      AppendText(t, stats);
      c.text = true;
      c.bold = t.bold;  // the atlas texture is bound after layout has baked its glyphs
      c.outlineColor = t.outlineColor;
      if (t.outline) {
        // Outline width on screen, in the atlas's distance units (limited by its padding).
        const float px = std::clamp(t.pixelSize * 0.08f, 1.0f, 4.0f);
        const float atlasPx = px * FontAtlas::kBakeSize / t.pixelSize;
        c.outline = std::min(atlasPx * FontAtlas::kPixelDistanceScale / 255.0f, 0.45f);
      }
      c.clipped = t.clip.has_value();
      if (t.clip) c.clip = *t.clip;
    }
    push(c);
  }
  if (uiCommands_.empty()) return;
  // Glyphs baked while laying out are in the atlases now.
  const GLuint regular = FontTexture(false), bold = FontTexture(true);
  for (UiCommand& c : uiCommands_)
    if (c.text) c.texture = c.bold ? bold : regular;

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
    p.Set("uText", c.text ? 1.0f : 0.0f);
    p.Set("uOutline", c.text ? c.outline : 0.0f);
    p.Set("uOutlineColor", c.outlineColor);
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
