#include "app/autoplay/marksman.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

#include "app/autoplay/bot_context.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "game/creatures/dino_behaviour_handler.h"
#include "game/hud/in_game_ui_handler.h"
#include "game/mission/game_manager.h"
#include "game/mission/level_info.h"
#include "game/profile/game_var.h"
#include "game/weapons/camera_controller.h"
#include "game/weapons/generic_shooter.h"
#include "game/weapons/hit_classification.h"
#include "game/weapons/raycastfire.h"
#include "game/weapons/zoom_slider.h"

namespace autoplay {
namespace {

constexpr float kShotRange = 500.0f;
constexpr float kViewLag = 0.5f;  // the view follows its heading at a rate of 2 per second

// Which creature first.
constexpr float kUrgentSeconds = 60.0f;     // one that could end the mission this soon comes first
constexpr float kFlierSeconds = 12.0f;      // a flier strikes again and again
constexpr float kHuntingGround = 340.0f;    // metres: runners further out are about to get away
constexpr float kEmergencySeconds = 10.0f;  // leave the target for one this close to ending it...
constexpr float kSwitchSeconds = 5.0f;      // ...and this much more pressing than the target
constexpr double kBlockedSeconds = 2.0;     // the line of sight stays blocked this long: try another
constexpr double kSkipSeconds = 6.0;

// Where on it, and when to fire.
constexpr double kHeadPatience = 6.0;   // seconds of trying for a head before taking the body
constexpr float kHeadTryChance = 0.1f;  // a calm creature's head is worth a look from this estimate
constexpr float kHeadChance = 0.25f;    // and worth the shot from this chance, on target
constexpr float kMovingChance = 0.2f;   // fire at a moving target from this chance
constexpr float kSureChance = 0.6f;     // fire at once from this chance
constexpr float kPatience = 0.3f;       // per second on the target, the chance asked for drops by this
constexpr double kSlipSeconds = 0.3;  // off the target this long before the time on it restarts
constexpr double kZoomWait = 0.8;
constexpr double kShotGap = 0.3;

// How the drag leads the view.
constexpr float kFlick = 1.5f;        // of the turn still to go, added to the drag
constexpr float kFlickLimit = 10.0f;  // degrees
constexpr float kBiasGain = 0.3f;
constexpr float kBiasLimit = 0.3f;  // degrees

const char* PartName(PartKind k) {
  switch (k) {
    case PartKind::Body: return "body";
    case PartKind::Head: return "head";
    case PartKind::Organ: return "organ";
    case PartKind::WeakPoint: return "weak point";
  }
  return "";
}

// How soon a creature could end the mission, as a hunter judges it: a charger by its distance
// and closing speed, a runner by how far it still is from the edge of the hunting ground, a
// flier by its strikes. A calm creature gives no deadline.
float SecondsToLose(const CreatureView& v) {
  if (v.flying) return kFlierSeconds;
  if (v.closingSpeed > 0.2f) return v.secondsToReach();
  const float speed = sc::math::Magnitude(v.velocity);
  if (v.calm() || speed <= 0.0f) return std::numeric_limits<float>::max();
  return std::max(0.0f, kHuntingGround - v.distance) / speed;
}

bool Urgent(const CreatureView& v) { return SecondsToLose(v) < kUrgentSeconds; }

// A charger this close to striking: nothing else comes first, since a runner's deadline is only
// a guess at where it gets away.
bool Striking(const CreatureView& v) {
  return !v.flying && v.closingSpeed > 0.2f && v.secondsToReach() < kEmergencySeconds;
}

float Spread() {
  const game::raycastfire* ray = game::raycastfire::_instance.get();
  return ray ? ray->inaccuracy : 0.004f;
}

bool XRayLevel() {
  const game::GameManager* gm = game::GameManager::_instance.get();
  return gm && gm->mg_BtnXRay && gm->mg_BtnXRay->activeInHierarchy();
}

float ZoomFor(float distance, const sc::Slider& slider) {
  return sc::math::Clamp(1.0f + (distance - 20.0f) / 20.0f, 1.0f, std::max(1.0f, slider.maxValue));
}

}  // namespace

Marksman::Marksman(BotContext& ctx) : ctx_(ctx), look_(ctx.world, ctx.hands) {}

void Marksman::Reset() {
  Release();
  look_.Reset();
  watch_.Clear();
  target_.reset();
  skipUntil_.clear();
  haveTheta_ = false;
  haveShown_ = false;
  omega_ = viewOmega_ = {};
  bias_ = {};
  alignedFor_ = offFor_ = blockedFor_ = headFor_ = 0.0;
  lastZoom_ = lastShot_ = -10.0;
  firedOnce_ = false;
  shots_ = 0;
}

void Marksman::Release() {
  if (fireHeld_) ctx_.hands.ReleaseFire();
  fireHeld_ = false;
  look_.Release();
}

bool Marksman::Candidate(const CreatureView& v) const {
  auto it = skipUntil_.find(v.creature.get());
  if (it != skipUntil_.end() && it->second > ctx_.now) return false;
  return v.hittable || XRayLevel() || !firedOnce_;
}

void Marksman::ChooseTarget() {
  const CreatureView* current = watch_.Find(target_.get());
  if (current && !Candidate(*current)) current = nullptr;
  const CreatureView* best = nullptr;
  std::tuple<int, float> bestKey{3, 0.0f};
  std::tuple<int, float> currentKey{3, 0.0f};
  bool any = false;
  for (const CreatureView& v : watch_.views()) {
    if (!Candidate(v)) continue;
    any = true;
    std::tuple<int, float> key;
    if (Striking(v)) {
      key = {-1, v.secondsToReach()};
    } else if (Urgent(v)) {
      key = {0, SecondsToLose(v)};
    } else if (!v.calm()) {
      key = {1, -v.distance};
    } else {
      key = {2, v.distance};  // the surest shot first
    }
    if (&v == current) currentKey = key;
    if (!best || key < bestKey) {
      best = &v;
      bestKey = key;
    }
  }
  if (!any && !skipUntil_.empty()) skipUntil_.clear();  // everything was put aside: look again

  // Stay with a target until it is down; leave it only for one about to end the mission, or,
  // before the first shot at it, for one that is on the move while it is not.
  bool change = !current && best;
  if (current && best && best != current) {
    if (SecondsToLose(*best) < kEmergencySeconds && SecondsToLose(*best) + kSwitchSeconds < SecondsToLose(*current))
      change = true;
    if (Striking(*best) && !Striking(*current) && !current->flying) change = true;
    if (!engaged_ && std::get<0>(bestKey) < std::get<0>(currentKey)) change = true;
  }
  if (!change) {
    if (!current) target_.reset();
    return;
  }
  target_ = best->creature;
  engaged_ = false;
  haveTheta_ = false;
  omega_ = {};
  alignedFor_ = offFor_ = blockedFor_ = headFor_ = 0.0;
}

bool Marksman::ChooseAim(const CreatureView& v, const sc::Vector3& eye, Aim& out) const {
  if (const Part* organ = v.BestInSight(PartKind::Organ, eye)) {
    out.point = organ->centre;
    out.kind = PartKind::Organ;
    return true;
  }
  if (const Part* weak = v.BestInSight(PartKind::WeakPoint, eye)) {
    out.point = weak->centre;
    out.kind = PartKind::WeakPoint;
    return true;
  }
  const Part* head = v.BestInSight(PartKind::Head, eye);
  const Part* body = v.BestInSight(PartKind::Body, eye);
  const float spreadDegrees = std::atan(Spread()) * sc::math::kRad2Deg;
  // The chance a centred shot lands in the head: its disc against the square of the spread.
  const float headRadius = head ? AngularRadius(head->radius, v.distance) : 0.0f;
  const float headChance = std::min(1.0f, sc::math::kPi * headRadius * headRadius / (4.0f * spreadDegrees * spreadDegrees));
  if (head && v.calm() && !Urgent(v) && headFor_ < kHeadPatience && headChance >= kHeadTryChance) {
    out.point = head->centre;
    out.kind = PartKind::Head;
    return true;
  }
  if (body || head) {
    out.point = (body ? body : head)->centre;
    out.kind = PartKind::Body;
    return true;
  }
  out.point = v.centre;
  out.kind = PartKind::Body;
  if (XRayLevel()) {
    out.preAim = true;
    return true;
  }
  if (!firedOnce_) {
    out.wakeUp = true;
    return true;
  }
  return false;
}

bool Marksman::ZoomIfNeeded(float distance) {
  game::ZoomSlider* zoom = game::ZoomSlider::myScript.get();
  sc::Slider* slider = zoom ? zoom->slider() : nullptr;
  game::genericShooter* rifle = game::genericShooter::myScript.get();
  if (!slider || !rifle || rifle->reloading() || rifle->reloadDue() || slider->value() >= 1.0f) return false;
  if (ctx_.now - lastZoom_ < kZoomWait) return true;
  look_.Release();
  doing_ = "zooming in";
  if (ctx_.hands.TapSlider(*slider, ZoomFor(distance, *slider))) {
    lastZoom_ = ctx_.now;
    ctx_.lastProgress = ctx_.now;
  }
  return true;
}

bool Marksman::UseXRay(const ViewAngles& error) {
  const game::GameManager* gm = game::GameManager::_instance.get();
  const game::InGameUIHandler* hud = game::InGameUIHandler::_instance.get();
  if (!gm || !hud || gm->mb_XRayOn || !hud->im_XRayFill || hud->im_XRayFill->fillAmount <= 0.55f) return false;
  if (std::fabs(error.yaw) > 4.0f || std::fabs(error.pitch) > 4.0f) return false;
  if (!ctx_.widgets.CanTap("Btn_XRay")) return false;
  doing_ = "switching the x-ray view on";
  ctx_.TapWhenSteady("Btn_XRay");
  return true;
}

float Marksman::HitFraction(const sc::Camera& cam, const Aim& aim, float dt) const {
  // The shot leaves in the next frame, after the view has turned once more and before the
  // creatures move: look where the cross-hair will be by then.
  const sc::Transform& t = cam.transform();
  const sc::Vector3 up = t.up(), right = t.right();
  const float driftYaw = std::tan(sc::math::kDeg2Rad * viewOmega_.yaw * dt);
  const float driftPitch = std::tan(sc::math::kDeg2Rad * viewOmega_.pitch * dt);
  const sc::Vector3 fwd = sc::math::Normalize(t.forward() + right * driftYaw + up * driftPitch);
  return SpreadHitFraction(t.position(), fwd, up, right, Spread(), target_.get(), aim.kind);
}

bool Marksman::CentreBlocked(const sc::Camera& cam) const {
  sc::RaycastHit h;
  const sc::Transform& t = cam.transform();
  if (!sc::Physics::Raycast(t.position(), t.forward(), kShotRange, h) || !h.collider) return false;
  return game::hits::CreatureOf(h.collider) != target_.get();
}

void Marksman::TryFire(const sc::Camera& cam, const Aim& aim, const ViewAngles& error, float dt) {
  game::genericShooter* rifle = game::genericShooter::myScript.get();
  if (!rifle) return;
  if (rifle->currentammo <= 0 && rifle->ammo <= 0) {
    doing_ = "out of rounds";
    return;
  }
  // Behind a tree or a crest: the cross-hair meets something else while it is on the aim point.
  // Frames off the aim point (the view still swinging in) neither count nor clear it.
  const bool near = std::fabs(error.yaw) < 0.5f && std::fabs(error.pitch) < 0.5f;
  if (near) blockedFor_ = CentreBlocked(cam) ? blockedFor_ + dt : 0.0;
  if (blockedFor_ > kBlockedSeconds && !aim.wakeUp) {
    skipUntil_[target_.get()] = ctx_.now + kSkipSeconds;
    target_.reset();
    return;
  }
  if (aim.preAim) {
    doing_ = "waiting for the x-ray charge";
    return;
  }
  if (!rifle->Is_ReadyShoot || rifle->reloading() || rifle->currentammo <= 0 || !rifle->inScopeView() ||
      rifle->isBulletMoving || ctx_.now - lastShot_ < kShotGap)
    return;
  sc::RectTransform* button = ctx_.widgets.Tappable("Btn_Shoot");
  if (!button) {
    doing_ = "waiting for the fire button";
    return;
  }
  if (ctx_.settings.trace && std::floor(ctx_.now) != std::floor(ctx_.now - dt)) {
    sc::RaycastHit h;
    const bool hit = sc::Physics::Raycast(cam.transform().position(), cam.transform().forward(), kShotRange, h) && h.collider;
    sc::Log::Debug("autoplay: on {} ({}): off by {:.3f}, {:.3f} degrees, hit chance {:.2f}, cross-hair on '{}'",
                  target_->gameObject().name(), PartName(aim.kind), error.yaw, error.pitch, HitFraction(cam, aim, dt),
                  hit ? h.collider->gameObject().name() : "nothing");
  }
  bool fire = false;
  if (aim.wakeUp) {
    fire = std::fabs(error.yaw) < 0.5f && std::fabs(error.pitch) < 0.5f;
  } else {
    // Fire at once on a sure shot; otherwise ask for less the longer the cross-hair stays on
    // the target, so a small or moving target gets the best shot the rifle allows.
    const CreatureView* v = watch_.Find(target_.get());
    const float p = HitFraction(cam, aim, dt);
    // The sway takes the cross-hair off a small target now and then: a short slip keeps the
    // time on target, a real one starts it again.
    offFor_ = p > 0.0f ? 0.0 : offFor_ + dt;
    alignedFor_ = p > 0.0f ? alignedFor_ + dt : offFor_ > kSlipSeconds ? 0.0 : alignedFor_;
    if (aim.kind == PartKind::Head) {
      // Settled on the head: take the shot if it is good enough, else go for the body.
      fire = p >= kSureChance || (alignedFor_ > 0.5 && p >= kHeadChance);
      if (!fire && alignedFor_ > 0.5) headFor_ = kHeadPatience;
    } else {
      const float first = v && !v->calm() ? kMovingChance : kSureChance;
      fire = p > 0.0f && p >= std::max(0.04f, first - kPatience * static_cast<float>(alignedFor_));
    }
  }
  if (!fire) return;
  if (ctx_.moments.Announce(Moment::Scope)) return;
  if (ctx_.settings.trace) {
    const CreatureView* v = watch_.Find(target_.get());
    sc::Log::Debug("autoplay: {:.2f} s: shot {} at {} ({:.0f} m, {:.1f} m/s), aiming at its {}, {:.2f} hit chance", ctx_.now, shots_ + 1,
                  target_->gameObject().name(), v ? v->distance : 0.0f, v ? sc::math::Magnitude(v->velocity) : 0.0f,
                  aim.wakeUp ? "middle" : PartName(aim.kind), aim.wakeUp ? 0.0f : HitFraction(cam, aim, dt));
  }
  if (!ctx_.hands.PressFire(*button)) return;
  fireHeld_ = true;
  firedOnce_ = true;
  engaged_ = true;
  lastShot_ = ctx_.now;
  ctx_.lastProgress = ctx_.now;
  alignedFor_ = 0.0;
  ++shots_;
}

void Marksman::Tick(float dt) {
  if (fireHeld_) {  // one frame down is a press; lift it
    ctx_.hands.ReleaseFire();
    fireHeld_ = false;
  }
  game::GameManager* gm = game::GameManager::_instance.get();
  game::CameraController* cc = game::CameraController::myScript.get();
  sc::Camera* cam = sc::Camera::main();
  game::LevelInfo* level = gm ? gm->scr_LevelInfo.get() : nullptr;
  if (!gm || !cc || !cam || !level || !game::genericShooter::myScript) {
    doing_ = "waiting for the rifle";
    Release();
    return;
  }
  const sc::Vector3 eye = cam->transform().position();
  watch_.Update(level->SniperInfo.mlist_Dinos, eye, dt);
  ChooseTarget();
  const CreatureView* v = watch_.Find(target_.get());
  if (ZoomIfNeeded(v ? v->distance : 100.0f)) return;
  Aim aim;
  if (!v || !ChooseAim(*v, eye, aim)) {
    doing_ = "looking for a target";
    look_.Release();
    return;
  }
  if (aim.kind != lastKind_) {
    haveTheta_ = false;
    omega_ = {};
    lastKind_ = aim.kind;
  }
  if (aim.kind == PartKind::Head) headFor_ += dt;
  doing_ = "aiming";

  const sc::Transform& lookT = cc->transform();
  const ViewAngles theta = AnglesToward(lookT, eye, aim.point);
  const ViewAngles shown = ShownAngles(lookT);
  if (haveTheta_ && dt > 0.0f) omega_ = SmoothedAngularSpeed(omega_, lastTheta_, theta, dt);
  lastTheta_ = theta;
  haveTheta_ = true;

  const bool touch = game::GameVar::GameControlles == game::GameVar::kTouchDrag;
  const LookControl control = SniperLookControl(*cc, touch);
  // Where the drag sends the view: the target, a little ahead of a moving one (the view lags its
  // heading), and past it by part of the way still to go, so a long turn swings in quickly.
  // A shot leaves in the next frame, after the view has turned once more and before the target
  // moves: the view holds a frame's travel behind a moving target.
  const ViewAngles mark{theta.yaw - omega_.yaw * dt, theta.pitch - omega_.pitch * dt};
  const ViewAngles togo{Wrap180(mark.yaw - shown.yaw), mark.pitch - shown.pitch};
  const float flickYaw = sc::math::Clamp(kFlick * togo.yaw, -kFlickLimit, kFlickLimit);
  const float flickPitch = sc::math::Clamp(kFlick * togo.pitch, -kFlickLimit, kFlickLimit);
  ViewAngles want{mark.yaw + omega_.yaw * kViewLag + bias_.yaw + flickYaw,
                  mark.pitch + omega_.pitch * kViewLag + bias_.pitch + flickPitch};
  want.yaw = touch && look_.ready() ? look_.heading().yaw + Wrap180(want.yaw - look_.heading().yaw) : Wrap180(want.yaw);
  look_.Drive(shown, want, touch, control.gain, control.limits);

  const ViewAngles error{Wrap180(theta.yaw - shown.yaw), theta.pitch - shown.pitch};
  // A small steady offset between where the drags say the view is headed and where it rests
  // (the eye sits a little off the look camera's pivot) is taken out slowly: only while the
  // target and the view are both still and the view is where the drags sent it.
  const bool still = std::fabs(omega_.yaw) < 0.05f && std::fabs(omega_.pitch) < 0.05f;
  const bool rested = look_.ready() && haveShown_ && std::fabs(Wrap180(shown.yaw - lastShown_.yaw)) < 0.0005f &&
                      std::fabs(shown.pitch - lastShown_.pitch) < 0.0005f;
  const bool arrived = std::fabs(Wrap180(want.yaw - look_.heading().yaw)) < 0.01f &&
                       std::fabs(want.pitch - look_.heading().pitch) < 0.01f;
  if (still && rested && arrived && std::fabs(error.yaw) < kBiasLimit && std::fabs(error.pitch) < kBiasLimit) {
    bias_.yaw = sc::math::Clamp(bias_.yaw + kBiasGain * error.yaw, -kBiasLimit, kBiasLimit);
    bias_.pitch = sc::math::Clamp(bias_.pitch + kBiasGain * error.pitch, -kBiasLimit, kBiasLimit);
  }
  if (haveShown_ && dt > 0.0f) {
    viewOmega_.yaw += (Wrap180(shown.yaw - lastShown_.yaw) / dt - viewOmega_.yaw) * 0.3f;
    viewOmega_.pitch += ((shown.pitch - lastShown_.pitch) / dt - viewOmega_.pitch) * 0.3f;
  }
  lastShown_ = shown;
  haveShown_ = true;
  if (UseXRay(error)) return;
  TryFire(*cam, aim, error, dt);
}

}  // namespace autoplay
