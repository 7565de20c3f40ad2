// The three level lists of the menu: 30 mission cards each in a horizontal scroll view (a tick on
// completed missions), with the mission brief of the chosen level and its pulsing ring.
#include <memory>
#include <string>

#include "content/menu/frontend_sprites.h"
#include "content/menu/frontend_style.h"
#include "content/menu/highlight_glow.h"
#include "content/menu/level_brief.h"
#include "content/menu/menu_build.h"
#include "content/menu/menu_scene.h"
#include "content/menu/tween_in_on_enable.h"
#include "content/missions/level_catalogue.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_image.h"
#include "game/frontend/level_details.h"
#include "game/frontend/level_selection_handler.h"
#include "game/frontend/menu_handler.h"
#include "game/hud/page_anim_handler.h"
#include "game/profile/static_variables.h"

namespace content {

namespace {

using namespace frontend;
using sc::UiPlacement;
using sc::Vector2;
using Effect = game::TweenHandler::e_EffectType;
using Side = game::TweenHandler::e_SlideFrom;
using L = MenuLayout;
using game::StaticVariables;

// Both arrays are indexed by game::ModeIndex, as kLevelListPanels is, so all three must keep the
// same mode order.
constexpr const char* kModeTitles[3] = {"DINO HUNT", "DEER HUNT", "WILD HUNT"};
constexpr const char* kModeArt[3] = {"silhouette_dino", "silhouette_deer", "silhouette_wild"};
constexpr sc::Color kListBackdrop{0.05f, 0.08f, 0.07f, 1.0f};

// The glow of the chosen level pulses.
std::shared_ptr<sc::AnimatorController> HighlightController() {
  // The clip addresses its target by name: "Glow" is the child that BuildItem creates under the
  // picture carrying the animator, so renaming one side alone stops the pulse. The last key equals
  // the first, which lets the loop join without a jump.
  auto c = std::make_shared<sc::AnimatorController>("LevelHighlight");
  sc::ClipPtr pulse = sc::ClipBuilder("LevelHighlight|Pulse", 1.0f)
                          .Loop()
                          .Scale("Glow", 0.0f, sc::Vector3(1.0f))
                          .Scale("Glow", 0.5f, sc::Vector3(1.14f, 1.14f, 1.0f))
                          .Scale("Glow", 1.0f, sc::Vector3(1.0f))
                          .Build();
  c->AddState("Pulse", pulse);
  return c;
}

// The brief's texts, filled by the LevelDetails of the chosen level.
struct Brief {
  // Borrowed pointers into the list's panel; BuildItem passes the same ones to the LevelDetails of
  // each card in that list.
  sc::GameObject* panel = nullptr;
  sc::Text *level = nullptr, *kind = nullptr, *targets = nullptr, *timeLimit = nullptr, *rewards = nullptr;
};

// Builds one brief per list, not one per level. Its texts start empty because they belong to
// whichever level was chosen last.
Brief BuildBrief(sc::GameObject* list) {
  Brief br;
  sc::UiImage* panel =
      Panel("MissionBrief", list, UiPlacement::At({0.5f, 1}, {0, -300}, {1500, 170}), Palette::kSniper);
  // Touches go through the panel to whatever lies beneath it.
  panel->raycastTarget = false;
  br.panel = &panel->gameObject();
  // Hidden by alpha while the object stays active, so the empty figures don't show before a level
  // is chosen.
  br.panel->AddComponent<sc::CanvasGroup>()->alpha = 0.0f;
  br.level = Label("Text_LevelNum", br.panel, UiPlacement::At({0, 0.5f}, {190, 0}, {320, 90}), "", TextSize::kHeading);
  // Places a small caption above a gold value at the same x and returns only the value, since the
  // caption never changes afterwards.
  const auto figure = [&](const char* name, const char* caption, float x) {
    Label("Caption", br.panel, UiPlacement::At({0, 0.5f}, {x, 32}, {300, 50}), caption, TextSize::kSmall * 0.9f,
          Palette::kText, false);
    return Label(name, br.panel, UiPlacement::At({0, 0.5f}, {x, -26}, {300, 70}), "", TextSize::kHeading * 0.7f,
                 Palette::kGold);
  };
  // What the mission asks: its rifle, its targets and its clock.
  br.kind = figure("Text_Kind", "RIFLE", 540);
  br.targets = figure("Text_Targets", "TARGETS", 850);
  br.timeLimit = figure("Text_TimeLimit", "TIME LIMIT", 1120);
  br.rewards = figure("Text_Rewards", "REWARD", 1360);
  return br;
}

// Level n of the mode: picture (0), caption (1), lock (2), then the select button, the mission
// kind and, on a completed mission, a tick. The pictures carry the brief and the highlight.
void BuildItem(MenuBuild& b, game::LevelSelectionHandler* list, sc::GameObject* content, game::HuntMode mode, int n,
               const Brief* brief, const std::shared_ptr<sc::AnimatorController>& highlight) {
  const bool sniper = StaticVariables::IsSniperLevel(mode, n);
  const int unlockedCount = StaticVariables::UnlockedLevelsKey(mode).get();
  // The count is also the highest open level. With 5 unlocked, levels 1 to 5 get the bright panel
  // and levels 1 to 4 the tick, because level 5 is open but not yet completed.
  const bool unlocked = n <= unlockedCount;
  // Levels count from 1, so level 1 sits at kFirstItemX and level 3 two spacings to its right.
  const float x = L::kFirstItemX + L::kItemSpacing * static_cast<float>(n - 1);
  sc::UiImage* card = Panel("Level_" + std::to_string(n), content, UiPlacement::At({0, 0.5f}, {x, 0}, L::kItemSize),
                            sniper ? Palette::kSniper : Palette::kAssault);
  card->sprite = FrontendSprite(unlocked ? "panel" : "panel_dim");
  card->raycastTarget = false;
  sc::GameObject* item = &card->gameObject();

  // Picture, caption and lock must stay the first three children, in this order; anything created
  // before them would shift the child indexes named above.
  sc::UiImage* picture =
      Picture("Picture", item, UiPlacement::At({0.5f, 1}, {0, -180}, {150, 150}), sniper ? "reticle" : "bullets");
  Label("Caption", item, UiPlacement::At({0.5f, 1}, {0, -50}, {205, 50}), "", TextSize::kSmall);
  Picture("Lock", item, UiPlacement::At({0.5f, 0}, {0, 100}, {110, 110}), "lock", sc::Color(1, 1, 1, 0.9f));
  // No target is passed, so NamedButton makes no binding of its own. The click is bound on the
  // next line instead, where Select_Level gets the level number rather than the button's name.
  sc::Button* select = NamedButton(kLevelButtonPrefix + std::to_string(n), item,
                                   UiPlacement::At({0.5f, 0}, {0, 100}, {188, 160}), "PLAY", Palette::kGo);
  select->onClick.Add(list, "Select_Level", n);
  select->gameObject().SetActive(false);  // the list unlocks it
  // BuildList creates the cards in level order, so the button of level n is entry n - 1.
  list->mlist_BtnSelect.emplace_back(&select->gameObject());
  Label("Kind", item, UiPlacement::At({0.5f, 1}, {0, -288}, {205, 46}), sniper ? "SNIPER" : "ASSAULT",
        TextSize::kSmall * 0.85f, Palette::kText, false);
  // Every level below the unlocked count has been completed.
  if (n < unlockedCount)
    Picture("Completed", item, UiPlacement::At({1, 1}, {-36, -115}, {56, 56}), "check", Palette::kGo)->raycastTarget =
        false;

  // Without a brief the card ends here, with a picture that can't be tapped and neither a glow nor
  // a LevelDetails.
  if (!brief) return;
  // Tapping the picture shows this level's brief.
  sc::GameObject* pic = &picture->gameObject();
  // Picture lets touches pass by default; the Button added below needs them switched on to be
  // clicked.
  picture->raycastTarget = true;
  sc::Button* show = pic->AddComponent<sc::Button>();
  sc::UiImage* glow = Picture("Glow", pic, UiPlacement::At({0.5f, 0.5f}, {0, 0}, {200, 200}), "ring", Palette::kGold);
  // The ring and the animator both start off. From then on HighlightGlow copies the animator's
  // enabled state to the ring in LateUpdate, so code that marks a level as chosen has to switch
  // only the animator.
  glow->SetEnabled(false);
  auto* animator = pic->AddComponent<sc::Animator>(highlight);
  animator->SetEnabled(false);
  glow->gameObject().AddComponent<HighlightGlow>()->animator = animator;
  // All three lists add to this one vector in build order, so an index in it is not a level number
  // by itself: the Deer cards come after all the Dino ones.
  b.menu->animators.emplace_back(animator);
  auto* details = pic->AddComponent<game::LevelDetails>();
  show->onClick.Add(details, "SelectLevel");
  // MissionBrief accepts a null entry and falls back to the general target text and no time limit,
  // so a level without a catalogue entry still gets a brief.
  const LevelBrief figures = MissionBrief(mode, n, LevelCatalogue::Default().Find(mode, n));
  details->mode = mode;
  details->mi_LevelNum = n;
  details->spr_Locked = FrontendSprite("panel_dim");
  details->spr_Unlocked = FrontendSprite("panel");
  // The panel and texts are shared by the whole list, while the figures assigned below are this
  // level's own, worked out once at build time.
  details->mg_MissionPanel = brief->panel;
  details->Text_LevelNum = brief->level;
  details->Text_Rewards = brief->rewards;
  details->Text_Kind = brief->kind;
  details->Text_Targets = brief->targets;
  details->Text_TimeLimit = brief->timeLimit;
  details->mi_FireRate = figures.fireRate;
  details->mi_Rewards = figures.rewards;
  details->ms_Difficulty = figures.difficulty;
  details->ms_Kind = figures.kind;
  details->ms_Targets = figures.targets;
  details->ms_TimeLimit = figures.timeLimit;
  details->clr_Sniper = Palette::kSniper;
  details->clr_Assault = Palette::kAssault;
}

// Builds one mode's list from back to front and returns it switched off. The order matters in two
// places: the brief and the LevelSelectionHandler must both exist before the cards, which store
// pointers to the first and add their buttons to the second.
sc::GameObject* BuildList(MenuBuild& b, game::HuntMode mode, const std::shared_ptr<sc::AnimatorController>& highlight) {
  const int m = game::ModeIndex(mode);
  sc::GameObject* panel =
      &sc::UiFactory::CreateRect(kLevelListPanels[m], b.menuRoot, UiPlacement::Fill())->gameObject();
  // Opaque: the mode page stays at full scale below an open list.
  panel->AddComponent<sc::UiImage>()->color = kListBackdrop;
  panel->AddComponent<game::PageAnimHandler>();
  panel->AddComponent<TweenInOnEnable>();

  sc::Text* title = Label("Title", panel, UiPlacement::At({0.5f, 1}, {0, -95}, {1100, 110}), kModeTitles[m],
                          TextSize::kTitle, Palette::kGold);
  AddEffect(&title->gameObject(), Effect::Slide, 0.45f, 0.0f, Side::Up);
  sc::Button* back = IconButton("Btn_LSBack", panel, UiPlacement::At({0, 1}, {110, -100}, L::kBackSize), "back",
                                Palette::kNeutral, b.menu);
  AddEffect(&back->gameObject(), Effect::Slide, 0.4f, 0.05f, Side::Left);
  sc::GameObject* coins = CoinCounter(panel, UiPlacement::At({1, 1}, {-210, -75}, L::kCoinCounterSize));
  AddEffect(coins, Effect::Slide, 0.45f, 0.05f, Side::Right);

  const Brief brief = BuildBrief(panel);

  // Left of the first mission (the scrolled cards pass over it): the mode's emblem.
  Picture("Emblem", panel, UiPlacement::At({0, 0}, {360, 360}, {560, 350}), kModeArt[m],
          sc::Color(0.3f, 0.45f, 0.35f, 0.5f));
  // Under the title, clear of the scrolled cards.
  const int unlocked = StaticVariables::UnlockedLevelsKey(mode).get();
  Label("Progress", panel, UiPlacement::At({0.5f, 1}, {0, -185}, {600, 60}),
        std::to_string(unlocked) + " / " + std::to_string(StaticVariables::mi_TotalLevels) + " UNLOCKED",
        TextSize::kBody, Palette::kMuted);

  // The anchors run along the whole bottom edge, so the strip takes its width from the panel (the
  // zero in the size adds nothing to it) and has a fixed height.
  UiPlacement strip{{0.0f, 0.0f}, {1.0f, 0.0f}, {0.5f, 0.0f}, {0.0f, L::kListBottom}, {0.0f, L::kListHeight}};
  // The last card lies mi_TotalLevels - 1 spacings after the first. A further canvas width of 1920
  // leaves room to scroll even that card to the middle of the view, which content ending at the
  // card would not allow.
  const float width = L::kFirstItemX + L::kItemSpacing * (StaticVariables::mi_TotalLevels - 1) + 1920.0f;
  sc::ScrollRect* scroll = sc::UiFactory::CreateScrollView("Scroll", panel, strip, {width, L::kListHeight});
  scroll->vertical = false;
  auto* list = panel->AddComponent<game::LevelSelectionHandler>();
  list->_scrRect = scroll;
  sc::GameObject* content = &scroll->content->gameObject();
  list->_content = content;
  list->_contentRect = scroll->content;
  for (int n = 1; n <= StaticVariables::mi_TotalLevels; ++n)
    BuildItem(b, list, content, mode, n, &brief, highlight);
  // Switched off only after everything is in place.
  panel->SetActive(false);
  return panel;
}

}  // namespace

// Needs b.menu and b.menuRoot to be set. One controller serves the highlights of all three lists,
// and the order of the calls fixes the order of the cards' animators in b.menu->animators.
void BuildLevelLists(MenuBuild& b) {
  const auto highlight = HighlightController();
  b.menu->mg_LvlSel = BuildList(b, game::HuntMode::Dino, highlight);
  b.menu->mg_DeerLevelSel = BuildList(b, game::HuntMode::Deer, highlight);
  b.menu->mg_WildLevelSel = BuildList(b, game::HuntMode::Wild, highlight);
}

}  // namespace content
