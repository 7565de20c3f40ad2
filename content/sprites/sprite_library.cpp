/*
 * Turns a picture name into a shared sprite. A fixed table pairs each name with a function that
 * draws its picture, and a lookup runs that function only when the name is first asked for; the
 * finished sprite goes into a cache that later lookups try before the table. Testing for a name or
 * listing the names reads the table alone and draws nothing. Choosing a scope for a gun only works
 * out a name and then takes the same path.
 */
#include "content/sprites/sprite_library.h"

#include <algorithm>
#include <functional>
#include <map>

#include "content/sprites/sprite_drawings.h"
#include "engine/core/log.h"

namespace content {
namespace {

namespace d = drawings;
using Drawing = std::function<d::Drawn()>;

// One row of the table. Only the pointer to the name is kept, so the text must outlive the table,
// as a string literal does.
struct Entry {
  const char* name;
  Drawing draw;
};

// The table wants functions without arguments, so the kind is captured by value here and handed to
// Icon when the row is drawn.
Drawing IconOf(d::IconKind k) {
  return [k] { return d::Icon(k); };
}
Drawing ScopeOf(d::ScopeStyle s) {
  return [s] { return d::Scope(s); };
}

// The table is built on the first call and not changed afterwards, so the row pointers that
// FindEntry gives out stay valid.
const std::vector<Entry>& Entries() {
  using I = d::IconKind;
  using S = d::ScopeStyle;
  // Drawings without parameters go in as they are, the others through a lambda that fixes their
  // arguments. One drawing can serve several names: progress_bg and slider_track are the same Bar
  // at heights 32 and 24.
  static const std::vector<Entry> entries = {
      {"panel", [] { return d::Panel(false); }},
      {"panel_light", [] { return d::Panel(true); }},
      {"button", d::Button},
      {"button_round", d::RoundButton},
      {"circle", [] { return d::Circle(false); }},
      {"circle_outline", [] { return d::Circle(true); }},
      {"glow", d::Glow},
      {"progress_bg", [] { return d::Bar(false, 32); }},
      {"progress_fill", [] { return d::Bar(true, 32); }},
      {"slider_track", [] { return d::Bar(false, 24); }},
      {"slider_fill", [] { return d::Bar(true, 24); }},
      {"slider_handle", d::SliderHandle},
      {"vignette", d::Vignette},
      {"minimap_frame", d::MiniMapFrame},
      {"minimap_marker", d::MiniMapMarker},
      {"minimap_player", d::MiniMapPlayer},
      {"icon_pause", IconOf(I::Pause)},
      {"icon_play", IconOf(I::Play)},
      {"icon_retry", IconOf(I::Retry)},
      {"icon_next", IconOf(I::Next)},
      {"icon_home", IconOf(I::Home)},
      {"icon_xray", IconOf(I::XRay)},
      {"icon_sound_on", IconOf(I::SoundOn)},
      {"icon_sound_off", IconOf(I::SoundOff)},
      {"icon_lock", IconOf(I::Lock)},
      {"icon_star", IconOf(I::Star)},
      {"icon_star_empty", IconOf(I::StarEmpty)},
      {"icon_coin", IconOf(I::Coin)},
      {"icon_close", IconOf(I::Close)},
      {"icon_back", IconOf(I::Back)},
      {"icon_settings", IconOf(I::Settings)},
      {"icon_reload", IconOf(I::Reload)},
      {"icon_fire", IconOf(I::Fire)},
      {"icon_check", IconOf(I::Check)},
      {"icon_heart", IconOf(I::Heart)},
      {"scope_1", ScopeOf(S::Duplex)},
      {"scope_2", ScopeOf(S::MilDot)},
      {"scope_3", ScopeOf(S::German)},
      {"scope_4", ScopeOf(S::CircleDot)},
      {"scope_5", ScopeOf(S::Chevron)},
      {"scope_xray", ScopeOf(S::XRay)},
      {"reticle_assault", d::AssaultReticle},
      {"reticle_dot", d::DotReticle},
      {"hit_marker", d::HitMarker},
      {"scratch", d::Scratch},
      // The HUD's flat pictures.
      {"rounded_panel", [] { return d::FlatPanel(24, 0.72f, 1.0f); }},
      {"rounded_panel_dim", [] { return d::FlatPanel(24, 0.6f, 0.42f); }},
      {"disc", [] { return d::Disc(128); }},
      {"disc_small", [] { return d::Disc(32); }},
      {"ring", [] { return d::FlatRing(128, 12); }},
      {"ring_thin", [] { return d::FlatRing(128, 6); }},
      {"fire_button", [] { return d::FireButton(192); }},
      {"scope_plain", [] { return d::PlainScope(512); }},
      {"arrow_down", [] { return d::ArrowDown(96); }},
      {"claw_marks_0", [] { return d::ClawMarks(0, 256); }},
      {"claw_marks_1", [] { return d::ClawMarks(1, 256); }},
      {"claw_marks_2", [] { return d::ClawMarks(2, 256); }},
      // The front end's.
      {"silhouette_dino", [] { return d::Silhouette(d::Animal::Dino); }},
      {"silhouette_deer", [] { return d::Silhouette(d::Animal::Deer); }},
      {"silhouette_wild", [] { return d::Silhouette(d::Animal::Wild); }},
      {"reticle", [] { return d::Reticle(128); }},
      {"bullets", [] { return d::Bullets(128); }},
      {"compass", [] { return d::Compass(128); }},
      {"chevron_left", [] { return d::Chevron(96, true); }},
      {"chevron_right", [] { return d::Chevron(96, false); }},
      {"vignette_wide", d::WideVignette},
      {"gradient_up", d::GradientUp},
  };
  return entries;
}

// Searches from the top and returns the first match, so a second row with the same name would
// never be reached. Null means that no row has the name.
const Entry* FindEntry(std::string_view name) {
  for (const Entry& e : Entries())
    if (name == e.name) return &e;
  return nullptr;
}

}  // namespace

sc::SpritePtr SpriteNamed(std::string_view name) {
  // The transparent std::less<> lets find compare a string_view with the keys directly, without
  // building a std::string for each lookup.
  static std::map<std::string, sc::SpritePtr, std::less<>> cache;
  if (auto it = cache.find(name); it != cache.end()) return it->second;
  const Entry* e = FindEntry(name);
  // A failed name is not cached, so every further request for it searches the table and logs
  // again.
  if (!e) {
    sc::Log::Error("Sprites: no sprite named '{}'", name);
    return nullptr;
  }
  d::Drawn drawn = e->draw();
  // Moving the image out leaves the border untouched, since it is a separate member of drawn.
  sc::SpritePtr sprite = sc::MakeSprite(std::move(drawn.image), e->name, drawn.border);
  cache.emplace(e->name, sprite);
  return sprite;
}

bool HasSprite(std::string_view name) { return FindEntry(name) != nullptr; }

const std::vector<std::string>& SpriteNames() {
  // The initialiser runs once, so callers may keep the returned reference.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const Entry& e : Entries()) out.emplace_back(e.name);
    return out;
  }();
  return names;
}

sc::SpritePtr ScopeForGun(int n, bool xray) {
  // Gun 1 keeps its ordinary scope even when xray is set.
  if (xray && n >= 2) return SpriteNamed("scope_xray");
  constexpr int kStyles = 5;
  // Wraps gun numbers onto styles 1 to 5: gun 5 gives 4 % 5 + 1 = 5 and gun 6 gives 5 % 5 + 1 = 1.
  // Zero and negative numbers are raised to 1 first. kStyles must agree with the numbered scope
  // rows of the table.
  const int style = ((std::max(n, 1) - 1) % kStyles) + 1;
  return SpriteNamed("scope_" + std::to_string(style));
}

}  // namespace content
