#include "app/autoplay/front_end_player.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "app/autoplay/bot_context.h"
#include "app/autoplay/campaign_armoury.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/frontend/level_selection_handler.h"
#include "game/frontend/menu_handler.h"
#include "game/frontend/upgrade_manager.h"
#include "game/profile/static_variables.h"

namespace autoplay {
namespace {

// How long the picture of a front-end moment waits after the button the bot presses stands still.
constexpr double kSettledSeconds = 2.0;

using game::StaticVariables;

// Popups a player closes before anything else: the house advert, the promotion panel, the rate
// prompt, the x-ray introduction and the first-level hunting tips of either rifle.
constexpr std::array<const char*, 6> kPopupButtons = {"Btn_CloseAd",      "Btn_ClosePromo", "Btn_RateLater",
                                                       "Btn_ContinueXRay", "Btn_SniperTuto", "Btn_AssaultTuto"};
constexpr int kScrollMoveFrames = 8;
constexpr double kLostSeconds = 3.0;  // no usable button this long: back out of the page
// The armoury shows its rifle a second after it opens and its upgrade warning half a second later.
constexpr double kArmouryLookSeconds = 1.6;

bool Active(const sc::Ref<sc::GameObject>& g) { return g && g->activeInHierarchy(); }

// The armoury's guns of one kind: how many, their prices and which the profile owns.
struct Rack {
  int count = 1;
  const std::vector<int>* prices = nullptr;
  std::string owned;

  Rack(const game::UpgradeManager* um, bool assault)
      : owned(assault ? StaticVariables::strUnlockedAssaults.get() : StaticVariables::strUnlockedSnipers.get()) {
    if (!um) return;
    count = static_cast<int>((assault ? um->mg_AssaultGuns : um->mg_SniperGuns).size());
    prices = assault ? &um->mi_AssaultCost : &um->mi_SniperCost;
  }
  int price(int gun) const {
    return prices && gun >= 1 && gun <= static_cast<int>(prices->size()) ? (*prices)[static_cast<size_t>(gun - 1)] : 0;
  }
};

}  // namespace

bool DismissPopups(BotContext& ctx) {
  for (const char* name : kPopupButtons)
    if (sc::RectTransform* w = ctx.widgets.Tappable(name)) {
      ctx.TapWhenSteady(name, *w);
      return true;
    }
  return false;
}

void FrontEndPlayer::Start(const Mission& mission) {
  mission_ = mission;
  doing_ = "waiting for the menu";
  cannotGoOn_.clear();
  arrowPresses_ = 0;
  sawUpgradeWarning_ = false;
  armouryShownAt_ = -1.0;
  scrollFrame_ = -1;
}

bool FrontEndPlayer::MenuShown() const {
  game::MenuHandler* menu = game::MenuHandler::_instance.get();
  if (!menu || ctx_.world.activeScene().name() != game::scenes::kMenu) return false;
  WidgetFinder& w = ctx_.widgets;
  if (w.CanTap("Btn_Play") || w.CanTap("Btn_LSBack")) return true;
  for (int m = 0; m <= 3; ++m)
    if (w.TappableBoundTo("SelectMode", m)) return true;
  return false;
}

int FrontEndPlayer::WantedGun() const {
  const Rack rack(game::UpgradeManager::_instance.get(), mission_.assault());
  if (ctx_.settings.buyBestAffordable && rack.prices) {
    const Rack other(game::UpgradeManager::_instance.get(), !mission_.assault());
    const GunRack mine{*rack.prices, rack.owned}, theirs{other.prices ? *other.prices : std::vector<int>{}, other.owned};
    return std::min(CampaignGun(mission_, mine, theirs, StaticVariables::mi_TotalCoins), rack.count);
  }
  int best = 1;
  for (int g = 1; g <= rack.count; ++g)
    if (StaticVariables::IsGunOwned(rack.owned, g)) best = g;
  const int rec = std::min(RecommendedGun(mission_), rack.count);
  if (rec <= best) return best;
  return StaticVariables::mi_TotalCoins >= rack.price(rec) ? rec : best;
}

void FrontEndPlayer::InArmoury() {
  game::UpgradeManager* um = game::UpgradeManager::_instance.get();
  if (!um) return;
  if (Active(um->mg_WarnPanel)) sawUpgradeWarning_ = true;
  const bool assault = mission_.assault();
  const int want = WantedGun();
  doing_ = fmt::format("in the armoury, taking {} rifle {}", assault ? "assault" : "sniper", want);
  if (!ctx_.widgets.CanTap("Btn_Play")) return;  // the page is still coming in
  // A player shopping with earned coins first reads the page, the upgrade warning included.
  if (armouryShownAt_ < 0.0) armouryShownAt_ = ctx_.now;
  if (ctx_.settings.buyBestAffordable && ctx_.now - armouryShownAt_ < kArmouryLookSeconds) return;
  if ((StaticVariables::mi_Guntype.get() == game::GunKind::Assault) != assault) {
    cannotGoOn_ = fmt::format("it shows the {} rifles for a level of the other kind", assault ? "sniper" : "assault");
    return;
  }
  const Rack rack(um, assault);
  const int count = rack.count;
  if (um->mi_GunID < 1 || um->mi_GunID > count) {
    cannotGoOn_ = fmt::format("it shows rifle {}, not one of its {} rifles", um->mi_GunID, count);
    return;
  }
  if (um->mi_GunID != want) {
    // Each press moves one rifle along: more presses than rifles and the arrows do not work.
    if (arrowPresses_ > count) {
      cannotGoOn_ = fmt::format("{} presses on its arrows left rifle {} on show", arrowPresses_, um->mi_GunID);
      return;
    }
    if (ctx_.TapWhenSteady(um->mi_GunID < want ? "Btn_NextUpgrade" : "Btn_PrevUpgrade")) ++arrowPresses_;
    return;
  }
  if (!StaticVariables::IsGunOwned(rack.owned, want)) {
    ctx_.TapWhenSteady("Btn_Buy");
    return;
  }
  if (!ctx_.dwell.Ready("Btn_Play", ctx_.now, ctx_.settings.dwellSeconds)) return;
  // The armoury's picture shows the gun: its model comes in a second after the page and springs.
  if (ctx_.moments.Wants(Moment::Armoury) && !ctx_.dwell.Ready("Btn_Play", ctx_.now, kSettledSeconds)) return;
  if (ctx_.moments.Announce(Moment::Armoury)) return;
  ctx_.TapWhenSteady("Btn_Play");
}

void FrontEndPlayer::Scroll(const sc::RectTransform& viewport, float screenX) {
  const sc::Vector2 centre = viewport.screenCentre();
  const auto corners = viewport.GetWorldCorners();
  const float width = corners[1].x - corners[0].x;
  const float dx = std::clamp(centre.x - screenX, -0.4f * width, 0.4f * width);
  scrollFrom_ = centre;
  scrollTo_ = centre + sc::Vector2(dx, 0.0f);
  scrollFrame_ = 0;
  ctx_.hands.BeginScroll(scrollFrom_);
}

void FrontEndPlayer::InLevelList(sc::GameObject& panel, int shownMode) {
  if (shownMode != mission_.mode) {
    doing_ = "leaving the " + std::string(ModeName(shownMode)) + " level list";
    ctx_.TapWhenSteady("Btn_LSBack");
    return;
  }
  doing_ = "choosing level " + std::to_string(mission_.level);
  auto* list = panel.GetComponent<game::LevelSelectionHandler>();
  if (!list) return;
  const size_t i = static_cast<size_t>(mission_.level - 1);
  if (i >= list->mlist_BtnSelect.size() || !list->mlist_BtnSelect[i]) return;
  sc::GameObject* button = list->mlist_BtnSelect[i].get();
  auto* rt = button->GetComponent<sc::RectTransform>();
  if (!rt || !button->activeInHierarchy()) return;  // locked, or the list is still building
  if (ctx_.widgets.CanTap(*rt)) {
    ctx_.TapWhenSteady("level", *rt);
    return;
  }
  sc::ScrollRect* scroll = list->_scrRect.get();
  auto* view = scroll ? scroll->viewportObject().GetComponent<sc::RectTransform>() : nullptr;
  if (!view || !ctx_.dwell.Ready("scroll", ctx_.now, ctx_.settings.dwellSeconds)) return;
  Scroll(*view, rt->screenCentre().x);
}

void FrontEndPlayer::Tick() {
  if (scrollFrame_ >= 0) {
    ++scrollFrame_;
    if (scrollFrame_ <= kScrollMoveFrames) {
      ctx_.hands.MoveScroll(sc::math::Lerp(scrollFrom_, scrollTo_, static_cast<float>(scrollFrame_) / kScrollMoveFrames));
    } else {
      ctx_.hands.EndScroll();
      scrollFrame_ = -1;
      ctx_.dwell.Reset();
      ctx_.lastProgress = ctx_.now;
    }
    return;
  }
  if (DismissPopups(ctx_)) return;
  game::MenuHandler* menu = game::MenuHandler::_instance.get();
  if (!menu || ctx_.world.activeScene().name() != game::scenes::kMenu) return;

  if (Active(menu->_gUpgradeObj)) return InArmoury();
  const std::array<sc::Ref<sc::GameObject>, 3> lists = {menu->mg_LvlSel, menu->mg_DeerLevelSel, menu->mg_WildLevelSel};
  for (int m = 0; m < 3; ++m)
    if (Active(lists[static_cast<size_t>(m)])) return InLevelList(*lists[static_cast<size_t>(m)], m);

  if (sc::RectTransform* card = ctx_.widgets.TappableBoundTo("SelectMode", mission_.mode)) {
    doing_ = "choosing the " + std::string(ModeName(mission_.mode)) + " mode";
    ctx_.TapWhenSteady("mode", *card);
    return;
  }
  if (ctx_.widgets.CanTap("Btn_Play")) {
    doing_ = "on the main page";
    if (!ctx_.dwell.Ready("Btn_Play", ctx_.now, ctx_.settings.dwellSeconds)) return;
    // The picture waits for the last button's entrance to settle.
    if (ctx_.moments.Wants(Moment::Menu) && !ctx_.dwell.Ready("Btn_Play", ctx_.now, kSettledSeconds)) return;
    if (ctx_.moments.Announce(Moment::Menu)) return;
    ctx_.TapWhenSteady("Btn_Play");
    return;
  }
  // Some other page (settings): back out once nothing better has shown for a while.
  for (const char* back : {"Btn_SetingsBack", "Btn_SetBack"})
    if (sc::RectTransform* w = ctx_.widgets.Tappable(back)) {
      doing_ = "backing out of a page";
      if (ctx_.dwell.Ready(back, ctx_.now, kLostSeconds)) ctx_.TapWhenSteady(back, *w);
      return;
    }
}

}  // namespace autoplay
