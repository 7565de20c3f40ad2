/*
 * Measures what the UI draws in screen pixels and returns a line of text for each layout fault.
 * LayoutProblems flattens the sorted canvases into a list in drawing order, reduces it to the
 * visible labels and enabled buttons, and checks each label against its rect and panel on the way.
 * The surviving items are then tested against the screen, against pictures drawn later, and
 * against each other. The helpers above it hold the geometry and hierarchy tests, and a position
 * in the entry list stands for depth: a higher index is drawn on top.
 */
#include "tests/support/ui_layout_check.h"

#include <algorithm>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/world.h"
#include "engine/render/text/text_layout.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_tree_walk.h"

namespace sc::test {
namespace {

// Tolerance in the comparisons, so that rounding or edges that just touch are not reported.
constexpr float kSlack = 1.0f;  // pixels

struct Item {
  const GameObject* object;
  UiRect box;  // what is drawn: a button's rect, a label's text
  // An index into the entry list, not into the items, because skipped graphics still count as
  // possible covers.
  size_t entry;  // its place in the drawing order
  bool label;
  bool round;  // a disc: measured by its inscribed circle
};

// Buttons drawn as discs.
bool IsRound(const Graphic& g) {
  const auto* image = dynamic_cast<const UiImage*>(&g);
  if (!image || !image->sprite) return false;
  const std::string& name = image->sprite->name;
  // Matches any part of the sprite's name, so the choice of shape depends on how sprites are
  // named.
  for (const char* round : {"disc", "circle", "round", "fire_button"})
    if (name.find(round) != std::string::npos) return true;
  return false;
}

float Right(const UiRect& r) { return r.x + r.width; }
float Top(const UiRect& r) { return r.y + r.height; }
bool Empty(const UiRect& r) { return r.width <= 0.0f || r.height <= 0.0f; }

bool BoxesOverlap(const UiRect& a, const UiRect& b) {
  // The shared span must exceed the slack on both axes. A box ending at x = 100 and another
  // starting at 99 share one pixel, which does not count.
  return std::min(Right(a), Right(b)) - std::max(a.x, b.x) > kSlack &&
         std::min(Top(a), Top(b)) - std::max(a.y, b.y) > kSlack;
}

bool Inside(const UiRect& inner, const UiRect& outer) {
  return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack && Right(inner) <= Right(outer) + kSlack &&
         Top(inner) <= Top(outer) + kSlack;
}

// The box test is a cheap first filter and settles the case of two plain boxes. Discs need the
// finer test, since the corners of their boxes are empty.
bool Overlap(const Item& a, const Item& b) {
  if (!BoxesOverlap(a.box, b.box)) return false;
  if (!a.round && !b.round) return true;
  const Item& disc = a.round ? a : b;
  const Item& other = a.round ? b : a;
  const Vector2 centre(disc.box.x + disc.box.width * 0.5f, disc.box.y + disc.box.height * 0.5f);
  const float radius = std::min(disc.box.width, disc.box.height) * 0.5f;
  if (other.round) {
    const Vector2 c(other.box.x + other.box.width * 0.5f, other.box.y + other.box.height * 0.5f);
    // Two discs overlap when their centres are closer than the sum of their radii, less the slack.
    return glm::length(centre - c) + kSlack < radius + std::min(other.box.width, other.box.height) * 0.5f;
  }
  // The point of the box closest to the disc's centre decides. A disc in a 100x100 box at the
  // origin has centre (50, 50) and radius 50; a label starting at (90, 90) is about 56.6 away, so
  // they are clear although their boxes overlap.
  const Vector2 nearest(std::clamp(centre.x, other.box.x, Right(other.box)),
                        std::clamp(centre.y, other.box.y, Top(other.box)));
  return glm::length(centre - nearest) + kSlack < radius;
}

std::string Describe(const UiRect& r) {
  return fmt::format("[{:.0f},{:.0f} {:.0f}x{:.0f}]", r.x, r.y, r.width, r.height);
}

std::string PathOf(const GameObject* g) {
  std::string path = g->name();
  // The loop stops before the topmost ancestor, so a button in a panel on a root canvas reads
  // "Panel/Button". An object without a parent gives its own name.
  for (const GameObject* p = g->parent(); p && p->parent(); p = p->parent()) path = p->name() + "/" + path;
  return path;
}

bool IsAncestor(const GameObject* maybeAncestor, const GameObject* g) {
  // Starts at the parent, so an object is not its own ancestor. Callers that must skip the object
  // itself compare it separately.
  for (const GameObject* p = g->parent(); p; p = p->parent())
    if (p == maybeAncestor) return true;
  return false;
}

// The text's own box inside its rect, placed by its alignment.
UiRect TextBox(const Text& text, const UiRect& rect, float pixelSize) {
  // A wrap width of 0 stands for text that is not wrapped, which may then come out wider than its
  // rect.
  const Vector2 size = MeasureText(text.text, pixelSize, text.bold, text.wrap ? rect.width : 0.0f);
  // The alignment value is read as a cell in a 3 by 3 grid: 5 gives column 2 and row 1, so right
  // and middle. Reordering that enum would break this.
  const int a = static_cast<int>(text.alignment);
  const int column = a % 3, row = a / 3;  // left, centre, right; upper, middle, lower
  UiRect box{rect.x, rect.y, size.x, size.y};
  box.x = column == 0 ? rect.x : column == 1 ? rect.x + (rect.width - size.x) * 0.5f : Right(rect) - size.x;
  // Screen y grows upwards here, so upper text hangs from the top edge and lower text starts at
  // rect.y.
  box.y = row == 0 ? Top(rect) - size.y : row == 1 ? rect.y + (rect.height - size.y) * 0.5f : rect.y;
  return box;
}

}  // namespace

std::vector<std::string> LayoutProblems(World& world) {
  std::vector<std::string> problems;
  auto* ui = world.FindService<UiSystem>();
  // A world without a UI service has nothing to check and yields an empty list.
  if (!ui) return problems;
  std::vector<UiGraphicEntry> entries;
  WalkCanvases(ui->SortedCanvases(), entries);
  const UiRect screen{0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)};

  std::vector<Item> items;
  for (size_t i = 0; i < entries.size(); ++i) {
    const UiGraphicEntry& e = entries[i];
    const Graphic* g = e.graphic.get();
    if (!g || g->drawnColor(e.context.alpha).a <= 0.01f) continue;
    UiRect rect = e.context.geometry.ScreenBounds();
    const auto* text = dynamic_cast<const Text*>(g);
    const Button* button = g->GetComponent<Button>();
    if (text && text->text.empty()) continue;
    // A picture that is not an enabled button never becomes an item, but it can still act as a
    // cover, a panel or an overlay below.
    if (!text && (!button || !button->isActiveAndEnabled())) continue;
    UiRect box = rect;
    // The font size is in canvas units; the length of the transform's y axis scales it to pixels.
    if (text) box = TextBox(*text, rect, text->fontSize * glm::length(e.context.geometry.toScreen.ay));
    if (e.context.clip && Empty(Intersect(box, *e.context.clip))) continue;
    // Under a later graphic that takes touches and covers it whole (a dim, an opaque page).
    bool covered = false;
    for (size_t j = i + 1; j < entries.size() && !covered; ++j) {
      const UiGraphicEntry& over = entries[j];
      if (!over.catchesTouches || !over.graphic) continue;
      const GameObject* o = &over.graphic->gameObject();
      // A graphic's own object and its descendants do not hide it, so a button is still checked
      // when its child picture fills it.
      if (o == &g->gameObject() || IsAncestor(&g->gameObject(), o)) continue;
      UiRect cover = over.context.geometry.ScreenBounds();
      if (over.context.clip) cover = Intersect(cover, *over.context.clip);
      // Only the part on the screen has to be covered, and one graphic must cover it alone; two
      // that each hide half do not count. An ancestor is not a cover, as it is the background the
      // item sits on.
      covered = Inside(Intersect(box, screen), cover) && !IsAncestor(o, &g->gameObject());
    }
    if (covered) continue;
    if (text) {
      // Uses the full text box, before the clip is applied below, so text that is too large is
      // reported even where a clip would cut it off.
      if (box.width > rect.width + kSlack || box.height > rect.height + kSlack)
        problems.push_back(fmt::format("text of {} \"{}\" {} overflows its rect {}", PathOf(&g->gameObject()),
                                       text->text, Describe(box), Describe(rect)));
      // The panel it sits on: the nearest picture above it.
      for (const GameObject* p = g->gameObject().parent(); p; p = p->parent()) {
        const auto* panel = p->GetComponent<UiImage>();
        // Disabled pictures are passed over and the search goes on upwards. The first enabled one
        // ends it, whether or not the text fits.
        if (!panel || !panel->isActiveAndEnabled()) continue;
        const auto* panelRect = p->GetComponent<RectTransform>();
        if (!panelRect) break;
        const UiRect pr = panelRect->geometry().ScreenBounds();
        if (!Inside(box, pr))
          problems.push_back(fmt::format("text of {} {} leaves its panel {} {}", PathOf(&g->gameObject()),
                                         Describe(box), PathOf(p), Describe(pr)));
        break;
      }
    }
    // From here on only the visible part counts, so a scrolled list does not report rows that
    // reach beyond its clip area.
    if (e.context.clip) box = Intersect(box, *e.context.clip);
    items.push_back({&g->gameObject(), box, i, text != nullptr, !text && IsRound(*g)});
  }

  for (const Item& it : items)
    if (!Inside(it.box, screen))
      problems.push_back(
          fmt::format("{} {} leaves the screen {}", PathOf(it.object), Describe(it.box), Describe(screen)));
  // No picture drawn later lies over part of a label (one over all of it hides it, as above).
  for (const Item& it : items) {
    if (!it.label) continue;
    for (size_t j = it.entry + 1; j < entries.size(); ++j) {
      const UiGraphicEntry& over = entries[j];
      const auto* image = dynamic_cast<const UiImage*>(over.graphic.get());
      if (!image || image->drawnColor(over.context.alpha).a <= 0.01f) continue;
      const GameObject* o = &image->gameObject();
      // A picture above or below the label in the hierarchy belongs to the same element, so it is
      // not an intruder.
      if (IsAncestor(o, it.object) || IsAncestor(it.object, o)) continue;
      // A button's own pictures (a meter ring round its caption) belong with its label.
      const Button* owner = it.object->GetComponentInParent<Button>();
      // The null check matters: without it, a label and a picture that both lie outside any button
      // would compare equal and be skipped.
      if (owner && owner == o->GetComponentInParent<Button>()) continue;
      UiRect r = over.context.geometry.ScreenBounds();
      if (over.context.clip) r = Intersect(r, *over.context.clip);
      if (BoxesOverlap(it.box, r))
        problems.push_back(fmt::format("text of {} {} lies under {} {}", PathOf(it.object), Describe(it.box), PathOf(o),
                                       Describe(r)));
    }
  }
  for (size_t i = 0; i < items.size(); ++i) {
    // Starting at i + 1 visits each pair once, so an overlap is reported in one line and an item
    // is not compared with itself.
    for (size_t j = i + 1; j < items.size(); ++j) {
      const Item& a = items[i];
      const Item& b = items[j];
      // Ancestry is tested in both directions because the pair is ordered by drawing, not by
      // hierarchy.
      if (a.object == b.object || IsAncestor(a.object, b.object) || IsAncestor(b.object, a.object)) continue;
      if (Overlap(a, b))
        problems.push_back(fmt::format("{} {} overlaps {} {}", PathOf(a.object), Describe(a.box), PathOf(b.object),
                                       Describe(b.box)));
    }
  }
  return problems;
}

}  // namespace sc::test
