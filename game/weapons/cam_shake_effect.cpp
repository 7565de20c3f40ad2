/*
 * Plays one of eight fixed shakes on TargetPlayer's local position. CallEffect is the gated way
 * in: it shakes, closes the gate and has MakeReady open it again one second later. The ShakeEffect
 * methods go straight to Shake, so they neither test the gate nor close it.
 */
#include "game/weapons/cam_shake_effect.h"

#include "engine/tween/tween.h"

namespace game {

SC_DEFINE_METHODS(CamShakeEffect, sc::Component, SC_METHOD(CamShakeEffect, CallEffect),
                  SC_METHOD(CamShakeEffect, MakeReady), SC_METHOD(CamShakeEffect, ShakeEffect1),
                  SC_METHOD(CamShakeEffect, ShakeEffect2), SC_METHOD(CamShakeEffect, ShakeEffect3),
                  SC_METHOD(CamShakeEffect, ShakeEffect4), SC_METHOD(CamShakeEffect, ShakeEffect5),
                  SC_METHOD(CamShakeEffect, ShakeEffect6), SC_METHOD(CamShakeEffect, ShakeEffect7),
                  SC_METHOD(CamShakeEffect, ShakeEffect8));

const CamShakeEffect::Profile CamShakeEffect::kProfiles[8] = {
    {{2.5f, 0.0f, 0.0f}, 0.3f},   {{0.0f, 2.5f, 0.0f}, 0.3f},   {{2.5f, 2.5f, 0.0f}, 0.2f},
    {{2.5f, -2.5f, 0.0f}, 0.2f},  {{-2.5f, -2.5f, 0.0f}, 0.2f}, {{-2.5f, 2.5f, 0.0f}, 0.2f},
    {{-2.5f, 0.0f, 0.0f}, 0.3f},  {{0.0f, -2.5f, 0.0f}, 0.3f},
};

void CamShakeEffect::Awake() { myScript = this; }

void CamShakeEffect::CallEffect(int Count) {
  if (!Is_ReadyToShake) return;
  Shake(Count);
  Is_ReadyToShake = false;
  Invoke("MakeReady", 1.0f);
}

void CamShakeEffect::MakeReady() { Is_ReadyToShake = true; }

// Count starts at 1, so Count 3 reads index 2: amplitude (2.5, 2.5, 0) for 0.2 s. A number outside
// 1 to 8 or a missing target returns before the table is read.
void CamShakeEffect::Shake(int Count) {
  if (Count < 1 || Count > 8 || !TargetPlayer) return;
  const Profile& p = kProfiles[Count - 1];
  sc::Tween::ShakePosition(TargetPlayer.get(), p.amplitude,
                           {.time = p.time, .ease = sc::EaseType::EaseInOutElastic, .isLocal = true});
}

void CamShakeEffect::ShakeEffect1() { Shake(1); }
void CamShakeEffect::ShakeEffect2() { Shake(2); }
void CamShakeEffect::ShakeEffect3() { Shake(3); }
void CamShakeEffect::ShakeEffect4() { Shake(4); }
void CamShakeEffect::ShakeEffect5() { Shake(5); }
void CamShakeEffect::ShakeEffect6() { Shake(6); }
void CamShakeEffect::ShakeEffect7() { Shake(7); }
void CamShakeEffect::ShakeEffect8() { Shake(8); }

}  // namespace game
