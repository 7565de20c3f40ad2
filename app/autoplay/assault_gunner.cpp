#include "app/autoplay/assault_gunner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "app/autoplay/bot_context.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "game/creatures/dino_behaviour_handler.h"
#include "game/hud/in_game_ui_handler.h"
#include "game/mission/free_world_handler.h"
#include "game/mission/game_manager.h"
#include "game/mission/level_info.h"
#include "game/profile/game_var.h"
#include "game/weapons/assault_movement.h"
#include "game/weapons/camera_controlles_assaults.h"
#include "game/weapons/checkslidervalue.h"
#include "game/weapons/generic_shooter_assault.h"
#include "game/weapons/hit_classification.h"
#include "game/weapons/raycastfire_assault.h"

namespace autoplay {
namespace {

constexpr float kShotRange = 500.0f;
constexpr float kViewLag = 0.5f;  // the view follows its heading at a rate of 2 per second

// Which charger first, and when to leave it for another.
constexpr float kFlierSeconds = 8.0f;     // a flier strikes again and again
constexpr float kNotComingSeconds = 20.0f;  // one not coming yet ranks after every charger
constexpr float kStrikingSeconds = 3.0f;  // leave the target for one this close to striking...
constexpr float kSwitchSeconds = 2.0f;    // ...and this much sooner than the target
constexpr float kSwingSeconds = 1.5f;     // a quarter turn onto a new target weighs as much as this
constexpr double kBlockedSeconds = 1.5;   // the cross-hair meets scenery this long: try another
constexpr double kSkipSeconds = 4.0;

// How a decent player's hands behave.
constexpr double kReactSeconds = 0.15;  // to a new target, plus up to as much again
constexpr float kInViewDegrees = 5.0f;  // no reaction to one this close to the cross-hair
constexpr float kAimError = 0.5;        // of the part's half-size, either way
constexpr double kErrorSeconds = 0.4;   // an aim error holds this long, plus up to as much again
constexpr double kSlipSeconds = 0.12;   // the cross-hair off the target this long lifts the button
constexpr double kButtonGap = 1.0;      // seconds between taps on the zoom and reload buttons

// The head when the spread fits inside it this many times over.
constexpr float kHeadFit = 1.2f;
// Fire from this chance of a hit while the wave leaves time to spare: the time before the first
// strike beyond the seconds each creature left takes to stop. As the spare time runs out, any
// chance will do.
constexpr float kFireChance = 0.25f;
constexpr float kSecondsPerKill = 3.0f;
constexpr float kSpareSeconds = 8.0f;
constexpr float kPressingSeconds = 5.0f;  // a charger this close to striking is never put aside
// No zooming in this close to a strike: the rifle takes a moment to come up.
constexpr float kZoomSeconds = 1.5f;
// Reload when the magazine holds a fifth or less, unless a charger is nearer than this.
constexpr int kLowMagazineDivisor = 5;
constexpr float kReloadSafeSeconds = 4.0f;

// How a decent player drags onto a target.
constexpr float kFlick = 6.0f;  // of the turn still to go, added to the drag
constexpr float kFlickLimit = 60.0f;
constexpr float kAboutTurnDegrees = 150.0f;  // a target this far round is behind the player

float SecondsToStrike(const CreatureView& v) {
  if (v.flying) return kFlierSeconds;
  if (v.closingSpeed > 0.2f) return v.secondsToReach();
  return kNotComingSeconds + v.distance;
}

float SpreadDegrees(float spread) { return std::atan(spread) * sc::math::kRad2Deg; }

}  // namespace

bool ReadBulletCount(const std::string& text, int& rounds, int& size) {
  const size_t slash = text.find('/');
  if (slash == std::string::npos) return false;
  const char* b = text.data();
  const char* e = b + text.size();
  auto [p1, ec1] = std::from_chars(b, b + slash, rounds);
  auto [p2, ec2] = std::from_chars(b + slash + 1, e, size);
  return ec1 == std::errc() && p1 == b + slash && ec2 == std::errc() && p2 == e && slash > 0 && rounds >= 0 &&
         size >= 0;
}

AssaultGunner::AssaultGunner(BotContext& ctx) : ctx_(ctx), look_(ctx.world, ctx.hands) {}

float AssaultGunner::Uniform() {
  // splitmix64: the bot's own stream, so its hands never move the game's random draws.
  uint64_t z = (rng_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}

void AssaultGunner::Reset(uint64_t seed) {
  Release();
  rng_ = seed;
  look_.Reset();
  watch_.Clear();
  target_.reset();
  skipUntil_.clear();
  haveTheta_ = false;
  omega_ = {};
  aimError_ = {};
  errorUntil_ = reactUntil_ = 0.0;
  heldFor_ = offFor_ = blockedFor_ = 0.0;
  lastButton_ = -10.0;
  wave_ = -1;
  atPosition_ = false;
  turning_ = 0;
}

void AssaultGunner::Release() {
  if (fireHeld_) ctx_.hands.ReleaseFire();
  fireHeld_ = false;
  look_.Release();
}

bool AssaultGunner::Walking() {
  const game::AssaultMovement* walk = game::AssaultMovement::_instance.get();
  return walk && (walk->walking() || !walk->mb_Reached);
}

void AssaultGunner::ChooseTarget(const sc::Vector3& eye, const sc::Vector3& forward) {
  auto usable = [&](const CreatureView& v) {
    auto it = skipUntil_.find(v.creature.get());
    return v.hittable && (it == skipUntil_.end() || it->second <= ctx_.now);
  };
  // A new target: the soonest to strike, counting the swing of the view onto it, so the view
  // sweeps along a pack instead of jumping across it.
  auto swing = [&](const CreatureView& v) {
    const float cosine = sc::math::Dot(forward, sc::math::Normalize(v.centre - eye));
    return std::acos(sc::math::Clamp(cosine, -1.0f, 1.0f)) * sc::math::kRad2Deg;
  };
  auto rank = [&](const CreatureView& v) { return SecondsToStrike(v) + kSwingSeconds * swing(v) / 90.0f; };
  const CreatureView* current = watch_.Find(target_.get());
  if (current && !usable(*current)) current = nullptr;
  const CreatureView* soonest = nullptr;
  const CreatureView* next = nullptr;
  for (const CreatureView& v : watch_.views()) {
    if (!usable(v)) continue;
    if (!soonest || SecondsToStrike(v) < SecondsToStrike(*soonest)) soonest = &v;
    if (!next || rank(v) < rank(*next)) next = &v;
  }
  if (!soonest && !skipUntil_.empty()) skipUntil_.clear();  // everything was put aside: look again

  const CreatureView* best = current ? nullptr : next;
  if (current && soonest && soonest != current && SecondsToStrike(*soonest) < kStrikingSeconds &&
      SecondsToStrike(*soonest) + kSwitchSeconds < SecondsToStrike(*current))
    best = soonest;
  if (!best) {
    if (!current) target_.reset();
    return;
  }
  target_ = best->creature;
  if (ctx_.settings.trace)
    sc::Log::Debug("autoplay: {:.2f} s: on {} ({:.0f} m, closing at {:.1f} m/s, {} left in the wave)", ctx_.now,
                   best->creature->gameObject().name(), best->distance, best->closingSpeed, watch_.views().size());
  // One already near the cross-hair needs no spotting.
  reactUntil_ = swing(*best) > kInViewDegrees ? ctx_.now + kReactSeconds * (1.0 + Uniform()) : 0.0;
  errorUntil_ = 0.0;
  haveTheta_ = false;
  omega_ = {};
  blockedFor_ = 0.0;
  turning_ = 0;
}

bool AssaultGunner::ChooseAim(const CreatureView& v, const sc::Vector3& eye, Aim& out) const {
  const game::RayCastFire_Assault* ray = game::RayCastFire_Assault::myScript.get();
  const float spread = SpreadDegrees(ray ? ray->inaccuracy : 0.05f);
  const Part* head = v.BestInSight(PartKind::Head, eye);
  const Part* body = v.BestInSight(PartKind::Body, eye);
  const Part* part = body ? body : head;
  if (head && AngularRadius(head->radius, v.distance) >= kHeadFit * spread) part = head;
  if (!part) return false;
  out.point = part->centre;
  out.radius = AngularRadius(part->radius, v.distance);
  return true;
}

bool AssaultGunner::TapButton(const char* name, const char* what) {
  sc::RectTransform* w = ctx_.widgets.Tappable(name);
  if (!w) return false;
  Release();  // one hand at a time: the drag and the fire button wait for the tap
  if (!ctx_.hands.Tap(*w)) return false;
  doing_ = what;
  if (ctx_.settings.trace) sc::Log::Debug("autoplay: {:.2f} s: {}", ctx_.now, what);
  lastButton_ = ctx_.now;
  ctx_.lastProgress = ctx_.now;
  return true;
}

bool AssaultGunner::ReloadIfLow(const game::GenericShooter_Assault& rifle) {
  const game::InGameUIHandler* hud = game::InGameUIHandler::_instance.get();
  int rounds = 0, size = 0;
  if (!hud || !hud->Text_BulletCount || !ReadBulletCount(hud->Text_BulletCount->text, rounds, size)) return false;
  if (size == 0) {
    doing_ = "out of rounds";
    return false;
  }
  // An empty magazine reloads by itself; rounds left in it are dropped by a reload.
  if (rifle.reloading() || rounds == 0 || rounds * kLowMagazineDivisor > size) return false;
  const CreatureView* v = watch_.Find(target_.get());
  if (v && (fireHeld_ || SecondsToStrike(*v) < kReloadSafeSeconds)) return false;
  if (ctx_.now - lastButton_ < kButtonGap) return false;
  return TapButton("Btn_AssaultReload", "reloading");
}

bool AssaultGunner::ZoomIfHelps(const game::GenericShooter_Assault& rifle, const CreatureView& v) {
  if (rifle.Is_ZoomMode || rifle.reloading() || !rifle.aimAllowed() || ctx_.now - lastButton_ < kButtonGap) return false;
  if (rifle.spreadAim >= rifle.spreadNormal || SecondsToStrike(v) < kZoomSeconds) return false;
  return TapButton("Btn_Zoom", "zooming in");
}

float AssaultGunner::KeepTurning(float togo) {
  if (std::fabs(togo) < kAboutTurnDegrees) {
    turning_ = 0;
    return togo;
  }
  // A target behind: one way round until it is in front, or the turn would flip at the half turn
  // from frame to frame and never get anywhere.
  if (turning_ == 0) turning_ = togo > 0.0f ? 1 : -1;
  if ((togo > 0.0f) != (turning_ > 0)) togo += 360.0f * static_cast<float>(turning_);
  return togo;
}

AssaultGunner::Sight AssaultGunner::Probe(const sc::Camera& cam, float range) const {
  sc::RaycastHit h;
  const sc::Transform& t = cam.transform();
  if (!sc::Physics::Raycast(t.position(), t.forward(), kShotRange, h) || !h.collider) return {};
  if (const CreatureView* v = watch_.Find(game::hits::CreatureOf(h.collider))) return {CrossHair::Creature, v->creature.get()};
  return {h.distance < range ? CrossHair::Scenery : CrossHair::Clear, nullptr};
}

bool AssaultGunner::WorthFiring(const sc::Camera& cam, const Sight& sight) const {
  if (sight.kind != CrossHair::Creature) return false;
  float first = std::numeric_limits<float>::max();
  for (const CreatureView& v : watch_.views()) first = std::min(first, SecondsToStrike(v));
  // In the free hunt nothing comes before the first shot, and run-aways do not come at all: any
  // chance will do while none is coming.
  const bool noneComing = first >= kNotComingSeconds;
  const float spare = first - kSecondsPerKill * static_cast<float>(watch_.views().size());
  const float wanted = freeHunt_ && noneComing ? 0.0f : kFireChance * sc::math::Clamp01(spare / kSpareSeconds);
  if (wanted <= 0.0f && !(freeHunt_ && noneComing)) return true;
  const game::RayCastFire_Assault* ray = game::RayCastFire_Assault::myScript.get();
  const sc::Transform& t = cam.transform();
  const float p = SpreadHitFraction(t.position(), t.forward(), t.up(), t.right(), ray ? ray->inaccuracy : 0.05f,
                                    sight.creature, PartKind::Body);
  return p > 0.0f && p >= wanted;
}

void AssaultGunner::HoldFire(bool worth, const game::GenericShooter_Assault& rifle, float dt) {
  if (fireHeld_) {
    heldFor_ += dt;
    offFor_ = worth ? 0.0 : offFor_ + dt;
    // The rifle let go of the press (it ran dry, or took the press while it could not fire).
    const bool dropped = heldFor_ > 0.1 && !rifle.Is_Fire;
    if (offFor_ > kSlipSeconds || dropped) {
      ctx_.hands.ReleaseFire();
      fireHeld_ = false;
    }
    return;
  }
  if (!worth || rifle.reloading() || !rifle.fireAllowed()) return;
  sc::RectTransform* button = ctx_.widgets.Tappable("Btn_Shoot");
  if (!button) {
    doing_ = "waiting for the fire button";
    return;
  }
  if (ctx_.moments.Announce(Moment::Scope)) return;
  if (!ctx_.hands.PressFire(*button)) return;
  if (ctx_.settings.trace) {
    const CreatureView* v = watch_.Find(target_.get());
    sc::Log::Debug("autoplay: {:.2f} s: fire held, {:.0f} m off, {}", ctx_.now, v ? v->distance : 0.0f,
                   rifle.Is_ZoomMode ? "aiming" : "from the hip");
  }
  fireHeld_ = true;
  heldFor_ = offFor_ = 0.0;
  ctx_.lastProgress = ctx_.now;
}

const std::vector<sc::Ref<game::DinoBehaviourHandler>>& AssaultGunner::WaveRoster(const game::LevelInfo& level,
                                                                                   int wave) {
  static const std::vector<sc::Ref<game::DinoBehaviourHandler>> kNone;
  const auto& waves = level.AssaultInfo.m_Waves;
  return wave >= 0 && wave < static_cast<int>(waves.size()) ? waves[static_cast<size_t>(wave)].mlist_Dinos : kNone;
}

const std::vector<sc::Ref<game::DinoBehaviourHandler>>& AssaultGunner::FreeHuntRoster(const game::FreeWorldHandler& hunt) {
  freeRoster_.clear();
  for (const sc::Ref<sc::GameObject>& obj : hunt.mlist_InsDinos)
    if (obj)
      if (auto* creature = obj->GetComponent<game::DinoBehaviourHandler>()) freeRoster_.emplace_back(creature);
  return freeRoster_;
}

void AssaultGunner::Tick(float dt) {
  if (Walking()) {
    doing_ = "walking to the next position";
    if (atPosition_) {
      Release();
      look_.Reset();  // the walk turns the player: the view is learnt again on arrival
      watch_.Clear();
      target_.reset();
      atPosition_ = false;
    }
    return;
  }
  atPosition_ = true;
  game::GameManager* gm = game::GameManager::_instance.get();
  game::LevelInfo* level = gm ? gm->scr_LevelInfo.get() : nullptr;
  // Without a level: the free hunt, whose creatures are all one wave.
  const game::FreeWorldHandler* hunt = level ? nullptr : game::FreeWorldHandler::_instance.get();
  game::GenericShooter_Assault* rifle = game::GenericShooter_Assault::myScript.get();
  game::CameraControllesAssaults* cc = game::CameraControllesAssaults::myScript.get();
  sc::Camera* cam = sc::Camera::main();
  if ((!level && !hunt) || !rifle || !cc || !cam) {
    doing_ = "waiting for the rifle";
    Release();
    return;
  }
  freeHunt_ = hunt != nullptr;
  const int wave = level ? level->waveIndex() : 0;
  if (wave != wave_) {
    wave_ = wave;
    watch_.Clear();
    target_.reset();
    skipUntil_.clear();
  }
  const auto& roster = level ? WaveRoster(*level, wave) : FreeHuntRoster(*hunt);
  const sc::Vector3 eye = cam->transform().position();
  watch_.Update(roster, eye, dt);
  ChooseTarget(eye, cam->transform().forward());
  if (ReloadIfLow(*rifle)) return;
  const CreatureView* v = watch_.Find(target_.get());
  Aim aim;
  if (!v || !ChooseAim(*v, eye, aim)) {
    doing_ = "looking for a target";
    Release();
    return;
  }
  if (ZoomIfHelps(*rifle, *v)) return;
  if (ctx_.now < reactUntil_) {
    // The view holds still; the finger stays on the fire button while the cross-hair is on the pack.
    doing_ = "spotting a charger";
    look_.Release();
    HoldFire(WorthFiring(*cam, Probe(*cam, v->distance - 1.0f)), *rifle, dt);
    return;
  }
  doing_ = "aiming";
  if (ctx_.now >= errorUntil_) {
    aimError_ = {kAimError * (2.0f * Uniform() - 1.0f), kAimError * (2.0f * Uniform() - 1.0f)};
    errorUntil_ = ctx_.now + kErrorSeconds * (1.0 + Uniform());
  }

  const sc::Transform& lookT = cc->transform();
  const ViewAngles theta = AnglesToward(lookT, eye, aim.point);
  const ViewAngles shown = ShownAngles(lookT);
  if (haveTheta_ && dt > 0.0f) omega_ = SmoothedAngularSpeed(omega_, lastTheta_, theta, dt);
  lastTheta_ = theta;
  haveTheta_ = true;

  const bool touch = game::GameVar::GameControlles == game::GameVar::kTouchDrag;
  // The player knows the look sensitivity set in the settings.
  const int divisor = game::CameraControllesAssaults::SensitivityDivisor(game::Checkslidervalue::Sensitivityvalue);
  const LookControl control = AssaultLookControl(*cc, touch, divisor);
  // Where the drag sends the view: the aim point off by the hand's error, a little ahead of a
  // moving target (the view lags its heading), and past it by part of the way still to go.
  const ViewAngles mark{theta.yaw + aimError_.yaw * aim.radius, theta.pitch + aimError_.pitch * aim.radius};
  const ViewAngles togo{KeepTurning(Wrap180(mark.yaw - shown.yaw)), mark.pitch - shown.pitch};
  ViewAngles want{mark.yaw + omega_.yaw * kViewLag + sc::math::Clamp(kFlick * togo.yaw, -kFlickLimit, kFlickLimit),
                  mark.pitch + omega_.pitch * kViewLag + sc::math::Clamp(kFlick * togo.pitch, -kFlickLimit, kFlickLimit)};
  // No yaw limit: the heading winds on past a half turn instead of jumping back.
  if (turning_ != 0 && look_.ready()) {
    // About to turn round: counted from where the view is, so the flick cannot wrap the turn the
    // other way.
    const float heading = look_.heading().yaw;
    want.yaw = heading + Wrap180(shown.yaw - heading) + togo.yaw + omega_.yaw * kViewLag +
               sc::math::Clamp(kFlick * togo.yaw, -kFlickLimit, kFlickLimit);
  } else {
    want.yaw = look_.ready() ? look_.heading().yaw + Wrap180(want.yaw - look_.heading().yaw) : Wrap180(want.yaw);
  }
  look_.Drive(shown, want, touch, control.gain, control.limits);

  const ViewAngles error{Wrap180(theta.yaw - shown.yaw), theta.pitch - shown.pitch};
  const bool close = std::fabs(error.yaw) < aim.radius && std::fabs(error.pitch) < aim.radius;
  const Sight seen = Probe(*cam, v->distance - 1.0f);
  // Behind a tree or a rock: the cross-hair meets scenery while it is on the aim point.
  blockedFor_ = close && seen.kind == CrossHair::Scenery && SecondsToStrike(*v) > kPressingSeconds ? blockedFor_ + dt : 0.0;
  if (ctx_.settings.trace && std::floor(ctx_.now * 4.0) != std::floor((ctx_.now - dt) * 4.0))
    sc::Log::Debug("autoplay: {:.2f} s: {} at {:.0f} m, {:.1f} s from striking: off by {:.2f}, {:.2f} degrees (size {:.2f}), "
                   "cross-hair on {}", ctx_.now, target_->gameObject().name(), v->distance, SecondsToStrike(*v), error.yaw,
                   error.pitch, aim.radius,
                   seen.kind == CrossHair::Creature ? "a creature" : seen.kind == CrossHair::Scenery ? "scenery" : "nothing");
  if (blockedFor_ > kBlockedSeconds) {
    if (ctx_.settings.trace) sc::Log::Debug("autoplay: {:.2f} s: {} is out of sight", ctx_.now, target_->gameObject().name());
    skipUntil_[target_.get()] = ctx_.now + kSkipSeconds;
    target_.reset();
    Release();
    return;
  }
  HoldFire(WorthFiring(*cam, seen), *rifle, dt);
}

}  // namespace autoplay
