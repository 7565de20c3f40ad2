/*
 * Builds the mission HUD's added pieces in code: countdown clock, guard panel, minimap and one
 * target strip per level. BuildMissionHudExtras hangs the first three under the play area and the
 * strips under the objective page, and returns pointers to them. Everything is handed over
 * switched off, for other code to show when a level calls for it. The strip texts are worked out
 * once from the LevelSpecs, so a later change to a spec does not reach them.
 */
#include "content/missions/mission_hud_extras.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <utility>

#include "content/hud/hud_sprites.h"
#include "content/missions/level_object_builder.h"
#include "content/missions/minimap_panel.h"
#include "engine/core/game_object.h"
#include "engine/platform/minimap.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_image.h"
#include "game/hud/in_game_ui_handler.h"
#include "game/hud/page_anim_handler.h"
#include "game/mission/timer_handler.h"

namespace content {
namespace {

using sc::Color;
using sc::GameObject;
using sc::UiFactory;
using sc::UiPlacement;

constexpr Color kPanel{0.09f, 0.12f, 0.16f, 0.88f};
constexpr Color kFigure{1.0f, 0.86f, 0.25f, 1.0f};
constexpr Color kHint{1.0f, 0.62f, 0.15f, 1.0f};
constexpr Color kXRay{0.45f, 0.85f, 1.0f, 1.0f};

// Stag, Wolf, Stag in a sniper level gives "TARGETS  2 x Stag   1 x Wolf"; an assault level opens
// with its number of waves instead.
std::string TargetLine(const LevelSpec& l) {
  // Species in order of first appearance, with counts (over every wave of an assault level).
  std::vector<std::pair<std::string, int>> counts;
  // A linear search in a vector and not a map, because a map would lose the order of first
  // appearance.
  const auto count = [&](const CreatureSpec& c) {
    auto it = std::find_if(counts.begin(), counts.end(), [&](const auto& p) { return p.first == c.species; });
    if (it == counts.end())
      counts.emplace_back(c.species, 1);
    else
      ++it->second;
  };
  for (const CreatureSpec& c : l.creatures) count(c);
  for (const WaveSpec& w : l.waves)
    for (const CreatureSpec& c : w.creatures) count(c);
  std::string line = l.assault() ? fmt::format("{} WAVES  ", l.waves.size()) : "TARGETS  ";
  for (size_t i = 0; i < counts.size(); ++i)
    line += fmt::format("{}{} x {}", i ? "   " : "", counts[i].second, counts[i].first);
  return line;
}

// The objective screen's strip under the message: what to hunt and how.
GameObject* BuildTargetStrip(const LevelSpec& l, GameObject* page) {
  sc::UiImage* strip = UiFactory::CreateImage("Targets_" + LevelObjectName(l.mode, l.level), page,
                                              UiPlacement::At({0.5f, 0.5f}, {0, -395}, {1100, 110}), kPanel,
                                              MissionHudSprites().panel);
  strip->type = sc::UiImageType::Sliced;
  GameObject* s = &strip->gameObject();
  sc::Text* targets = UiFactory::CreateText("Text", s, UiPlacement::At({0.5f, 0.5f}, {0, 18}, {1060, 56}), TargetLine(l), 38.0f);
  targets->color = kFigure;
  targets->bold = true;
  std::string notes;
  if (l.xray) notes = "X-RAY: only the glowing organ takes a hit";
  if (l.weakPoints) notes = "WEAK POINTS: fire once, then hit the orange glow";
  // From here on notes are appended, with three spaces between them only when something already
  // stands in the line.
  if (l.waveBased) notes += std::string(notes.empty() ? "" : "   ") + "They break cover one by one";
  if (const BystanderSpec* guarded = l.guarded())
    notes += std::string(notes.empty() ? "" : "   ") +
             (guarded->kind == BystanderKind::Camp ? "Protect the supply camp" : "Protect the camper");
  // A level without special rules has no notes, and its strip shows the target line alone.
  if (!notes.empty()) {
    sc::Text* n = UiFactory::CreateText("Notes", s, UiPlacement::At({0.5f, 0.5f}, {0, -28}, {1060, 44}), notes, 30.0f);
    n->color = l.xray ? kXRay : kHint;
  }
  s->SetActive(false);
  return s;
}

}  // namespace

// Needs hud.hud with its mg_PlayArea and mg_Objective already set, as they are used without a
// check.
MissionHudExtras BuildMissionHudExtras(const MissionHud& hud, const std::vector<LevelSpec>& levels) {
  MissionHudExtras out;
  GameObject* play = &hud.hud->mg_PlayArea->gameObject();
  const sc::SpritePtr& panel = MissionHudSprites().panel;

  // Countdown clock under the target counter; left-handed, where the zoom slider rises, under the
  // minimap instead (the camper's health bar too).
  const bool left = hud.leftHanded;
  // The x offset changes sign with the anchor: 200 counts inward from the left edge, -340 inward
  // from the right. The guard panel keeps 90 units below the clock on both sides (-290 to -200,
  // -425 to -335), so move the two together.
  const UiPlacement clockAt = left ? UiPlacement::At({1, 1}, {-340, -335}, {340, 70}) : UiPlacement::At({0, 1}, {200, -200}, {340, 70});
  const UiPlacement guardAt = left ? UiPlacement::At({1, 1}, {-340, -425}, {340, 90}) : UiPlacement::At({0, 1}, {200, -290}, {340, 90});
  sc::UiImage* clockPanel = UiFactory::CreateImage("Clock", play, clockAt, kPanel, panel);
  clockPanel->type = sc::UiImageType::Sliced;
  out.clock = &clockPanel->gameObject();
  sc::Text* clockText = UiFactory::CreateText("Text_Timer", out.clock, UiPlacement::Fill(), "00:00", 44.0f);
  clockText->color = kFigure;
  clockText->bold = true;
  clockText->alignment = sc::TextAnchor::MiddleCenter;
  auto* timer = out.clock->AddComponent<game::TimerHandler>();
  timer->Text_Timer = clockText;
  timer->m_TimeType = game::TimerHandler::e_TimeType::Decrement;
  timer->m_TimeFormat = game::TimerHandler::e_TimeFormat::MM_SS;
  // The timer is only set up here; it has no time to count yet, and the limit differs from level
  // to level.
  timer->TimerCanRun = false;
  out.clock->SetActive(false);

  // The guarded camper's health or camp's state (LevelHudExtras captions it per level).
  sc::UiImage* guard = UiFactory::CreateImage("GuardPanel", play, guardAt, kPanel, panel);
  guard->type = sc::UiImageType::Sliced;
  out.guardPanel = &guard->gameObject();
  UiFactory::CreateText("Caption", out.guardPanel, UiPlacement::At({0.5f, 1}, {0, -22}, {320, 36}), "CAMPER", 28.0f);
  UiFactory::CreateImage("BarBack", out.guardPanel, UiPlacement::At({0.5f, 0}, {0, 26}, {300, 24}), Color(0, 0, 0, 0.6f));
  // Same rectangle as BarBack, so the dark back shows through wherever the fill has shrunk.
  out.guardBar = UiFactory::CreateImage("Bar", out.guardPanel, UiPlacement::At({0.5f, 0}, {0, 26}, {300, 24}),
                                      Color(0.35f, 0.85f, 0.35f, 1.0f));
  out.guardBar->type = sc::UiImageType::Filled;
  out.guardBar->fillMethod = sc::UiFillMethod::Horizontal;
  // 1 is a full bar; the fill is a fraction, not health points.
  out.guardBar->fillAmount = 1.0f;
  out.guardBar->raycastTarget = false;
  out.guardPanel->SetActive(false);

  // Minimap, top right beside the pause button; switched on when the player is armed.
  sc::UiImage* disc = UiFactory::CreateImage("MiniMap", play, UiPlacement::At({1, 1}, {-340, -170}, {250, 250}),
                                             Color(0.05f, 0.08f, 0.06f, 0.6f), MissionHudSprites().disc);
  // None of the map's images take touches, so a tap on the map is not caught by them.
  disc->raycastTarget = false;
  GameObject* mapObj = &disc->gameObject();
  sc::UiImage* ring = UiFactory::CreateImage("Rim", mapObj, UiPlacement::Fill(), Color(1, 1, 1, 0.5f), MissionHudSprites().thinRing);
  ring->raycastTarget = false;
  sc::UiImage* me = UiFactory::CreateImage("Player", mapObj, UiPlacement::At({0.5f, 0.5f}, {0, 0}, {26, 26}),
                                           Color(0.3f, 0.9f, 1.0f, 1.0f), MissionHudSprites().arrow);
  me->raycastTarget = false;
  me->gameObject().transform().SetLocalRotation(sc::math::Euler(0.0f, 0.0f, 180.0f));  // the arrow points down
  // MiniMap is added before MiniMapPanel, which reads its blips; keep that order so the dots do
  // not lag behind.
  auto* map = mapObj->AddComponent<sc::MiniMap>();
  map->range = 280.0f;
  auto* view = mapObj->AddComponent<MiniMapPanel>();
  view->map = map;
  view->dot = MissionHudSprites().smallDisc;
  // A dot at the rim sits 112 units out and reaches 123 with half its default size of 22, just
  // inside the disc's half width of 125.
  view->radius = 112.0f;
  mapObj->SetActive(false);
  out.miniMap = mapObj;

  GameObject* page = &hud.hud->mg_Objective->gameObject();
  // Strips are made in the order of levels, so targetStrips[i] belongs to levels[i].
  for (const LevelSpec& l : levels) out.targetStrips.push_back(BuildTargetStrip(l, page));
  return out;
}


// The same sprite the panel's dots use, so both stay alike if it changes.
sc::SpritePtr MiniMapDotSprite() { return MissionHudSprites().smallDisc; }

}  // namespace content
