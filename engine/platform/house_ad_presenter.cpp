/*
 * Builds the advert overlay, keeps its countdown text current and removes it on close. Open
 * creates the widgets, Tick refreshes the countdown, and the close button only marks the session
 * closed; the service acts on that mark and then calls Closed, which destroys the overlay.
 */
#include "engine/platform/house_ad_presenter.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/platform/deployment_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_image.h"

namespace sc {
namespace {

const Color kBackdrop{0.03f, 0.05f, 0.04f, 0.97f};
const Color kPanel{0.12f, 0.20f, 0.14f, 1.0f};
const Color kAccent{0.93f, 0.66f, 0.18f, 1.0f};

}  // namespace

void HouseAdPresenter::Open(AdSession& session) {
  // Kept for the button's listener, which can run outside the calls that are handed a session.
  // Closed clears it, so a late click does nothing.
  session_ = &session;
  // No countdown value is -1, so the first update always writes the text.
  shownSeconds_ = -1;
  const bool rewarded = session.format() == AdFormat::Rewarded;

  Canvas* canvas = UiFactory::CreateCanvas("HouseAdvert", kSortOrder);
  GameObject* root = &canvas->gameObject();
  DontDestroyOnLoad(root);
  root_ = root;

  UiFactory::CreateImage("Backdrop", root, UiPlacement::Fill(), kBackdrop);
  UiImage* panel = UiFactory::CreateImage("Panel", root, UiPlacement::At({0.5f, 0.5f}, {0, 0}, {1200, 680}), kPanel);
  GameObject* p = &panel->gameObject();
  UiFactory::CreateText("Title", p, UiPlacement::At({0.5f, 1.0f}, {0, -130}, {1100, 140}),
                        DeploymentSettings::Get().productName, 96.0f);
  const char* tagline = rewarded ? "Watch to the end to earn your reward" : "The hunt goes on. Good luck out there.";
  Text* line = UiFactory::CreateText("Tagline", p, UiPlacement::At({0.5f, 0.5f}, {0, 20}, {1100, 120}), tagline, 44.0f);
  line->color = kAccent;
  countdown_ = UiFactory::CreateText("Countdown", p, UiPlacement::At({0.5f, 0.0f}, {0, 130}, {1100, 100}), {}, 56.0f);

  Button* close =
      UiFactory::CreateButton("Btn_CloseAd", root, UiPlacement::At({1, 1}, {-90, -90}, {120, 120}), "X", kAccent);
  close->onClick.AddListener([this](const Value&) {
    if (session_) session_->Close();
  });
  closeButton_ = close;
  close->gameObject().SetActive(!rewarded);
  // Fills in the first number at once instead of leaving the text empty until the next tick.
  UpdateCountdown(session);
}

void HouseAdPresenter::Tick(AdSession& session, float /*realDt*/) {
  if (!root_) {  // removed by someone else: the advert is over
    session.Close();
    return;
  }
  UpdateCountdown(session);
}

void HouseAdPresenter::UpdateCountdown(AdSession& session) {
  // After the reward is granted this returns early, so "Reward earned" stays on screen until the
  // advert closes.
  if (session.format() != AdFormat::Rewarded || session.rewardGranted()) return;
  const float remaining = rewardedSeconds_ - session.elapsed();
  if (remaining <= 1e-4f) {
    session.GrantReward();
    if (countdown_) countdown_->text = "Reward earned";
    if (closeButton_) closeButton_->gameObject().SetActive(true);
    return;
  }
  // Rounds up, so 4.2 s left reads 5. The small subtraction keeps 4.00005 at 4, where a plain ceil
  // would give 5.
  const int seconds = static_cast<int>(std::ceil(remaining - 1e-4f));
  if (seconds != shownSeconds_ && countdown_) {
    shownSeconds_ = seconds;
    countdown_->text = "Reward in " + std::to_string(seconds);
  }
}

void HouseAdPresenter::Closed(AdSession& /*session*/) {
  session_ = nullptr;
  // The overlay may already be gone, in which case only the references are reset.
  if (GameObject* root = root_.get()) root->world().Destroy(root);
  root_ = {};
  closeButton_ = {};
  countdown_ = {};
}

}  // namespace sc
