/*
 * Builds the parts of a player rig that don't depend on the kind of rifle. A RigFrame carries the
 * pointers from step to step: BuildRigBody creates it with the body and look camera, and the
 * camera and weapon root steps hang their nodes under that look camera and fill in more of it. The
 * body therefore comes first, and the cameras must exist before BuildRigRayNode copies the shake
 * and main camera into its cues.
 */
#include "content/guns/rig_parts.h"

#include <cmath>
#include <memory>

#include "content/guns/rifle_model.h"
#include "content/guns/rifle_prefabs.h"
#include "content/guns/sniper_rig.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_listener.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/camera.h"
#include "game/flow/camera_rendering_script.h"
#include "game/weapons/cam_shake_effect.h"
#include "game/weapons/playercontroller.h"

namespace content {
namespace {

using sc::Vector3;

constexpr float kBodyRadius = 0.3f;  // keeps the rifle's ejection port outside the body
constexpr float kBodyHeight = 1.8f;
constexpr float kShellEjectYaw = 25.0f;  // shells fly right and a little back

}  // namespace

sc::GameObject* RigNode(const std::string& name, sc::GameObject* parent, const Vector3& at) {
  sc::GameObject* obj = sc::GameObject::Create(name, parent);
  obj->transform().SetLocalPosition(at);
  return obj;
}

// Clears one bit of a full mask: layer 12 gives 0xFFFFEFFF. The layer must be 0 to 31, since a
// wider shift of a 32-bit value is undefined.
uint32_t AllLayersBut(int layer) { return ~(1u << static_cast<uint32_t>(layer)); }

sc::ControllerPtr RifleArmsController() {
  // Built on the first call and then shared, so a change to the controller reaches every rig.
  static const sc::ControllerPtr controller = [] {
    auto c = std::make_shared<sc::AnimatorController>("RifleArms");
    c->AddBool("twohanded", true);
    c->AddFloat("speed");
    c->AddBool("grounded", true);
    c->AddBool("jump");
    constexpr float kPi2 = 6.2831853f;
    // Both clips move the child named "Breath", so that name must match the node
    // BuildRigWeaponRoot makes.
    c->AddState("Arms|Idle", sc::ClipBuilder("Arms|Idle", 4.0f)
                                 .Loop()
                                 .SampledPosition("Breath", 17, [](float u) {
                                   return Vector3(0.0f, -0.003f * std::sin(kPi2 * u), 0.001f * std::sin(kPi2 * u));
                                 })
                                 .Build());
    c->AddState("Arms|Walk", sc::ClipBuilder("Arms|Walk", 0.8f)
                                 .Loop()
                                 .SampledPosition("Breath", 17, [](float u) {
                                   // The sideways swing runs once per loop and the dip twice, as
                                   // abs folds the sine: u = 0.25 gives (0.008, -0.01), u = 0.75
                                   // gives (-0.008, -0.01). Both ends are zero, so the loop closes
                                   // without a jump.
                                   return Vector3(0.008f * std::sin(kPi2 * u), -0.01f * std::abs(std::sin(kPi2 * u)), 0.0f);
                                 })
                                 .Build());
    c->AddAnyStateTransition("Arms|Walk").Greater("speed", 0.5f).Duration(0.3f);
    c->AddAnyStateTransition("Arms|Idle").Less("speed", 0.5f).Duration(0.3f);
    return c;
  }();
  return controller;
}

RigFrame BuildRigBody(sc::GameObject* root, float eyeHeight) {
  RigFrame rig;
  rig.body = RigNode("Player", root);
  rig.body->SetLayer(sc::layers::kIgnoreRaycast);
  // The centre sits half the height up, at 0.9, so the capsule spans 0 to 1.8 and the body's
  // origin is at its feet.
  rig.body->AddComponent<sc::CharacterController>(kBodyRadius, kBodyHeight, Vector3(0, kBodyHeight * 0.5f, 0));
  rig.controller = rig.body->AddComponent<game::playercontroller>();
  rig.lookCamera = RigNode("LookCamera", rig.body, {0, eyeHeight, 0});
  return rig;
}

void BuildRigCameras(RigFrame& rig, float normalFOV, float weaponNormalFOV, int weaponLayer) {
  // The node the camera shake moves, in a space scaled down so the shake's units come out small.
  sc::GameObject* space = RigNode("ViewShakeSpace", rig.lookCamera);
  // The scales 1/64 and 64 cancel for the cameras, while a shake offset of 1 moves them by only
  // 1/64, about 0.016.
  space->transform().SetLocalScale(Vector3(1.0f / kViewShakeScale));
  sc::GameObject* shaken = RigNode("ViewShake", space);
  shaken->transform().SetLocalScale(Vector3(kViewShakeScale));
  rig.shake = shaken->AddComponent<game::CamShakeEffect>();
  rig.shake->TargetPlayer = shaken;

  sc::GameObject* mainObj = RigNode("Main Camera", shaken);
  mainObj->SetTag("MainCamera");
  rig.mainCamera = mainObj->AddComponent<sc::Camera>();
  rig.mainCamera->fieldOfView = normalFOV;
  rig.mainCamera->farClipPlane = kRigFarPlane;
  rig.mainCamera->cullingMask = AllLayersBut(weaponLayer);
  mainObj->AddComponent<sc::AudioListener>();
  mainObj->AddComponent<game::CameraRenderingScript>();

  sc::GameObject* weaponObj = RigNode("Weapon Camera", shaken);
  rig.weaponCamera = weaponObj->AddComponent<sc::Camera>();
  rig.weaponCamera->depth = rig.mainCamera->depth + 1.0f;
  // Clearing depth alone keeps the main camera's picture and lets the rifle draw over walls it
  // would otherwise sink into.
  rig.weaponCamera->clearFlags = sc::CameraClearFlags::Depth;
  rig.weaponCamera->cullingMask = 1u << static_cast<uint32_t>(weaponLayer);
  rig.weaponCamera->fieldOfView = weaponNormalFOV;
  rig.weaponCamera->nearClipPlane = 0.01f;
  rig.weaponCamera->farClipPlane = 50.0f;
}

void BuildRigWeaponRoot(RigFrame& rig, int weaponLayer) {
  // Hung beside the shake space, not in it, so a shake moves the cameras against the rifle.
  rig.weaponRoot = RigNode("WeaponRoot", rig.lookCamera);
  rig.weaponRoot->SetLayer(weaponLayer);
  rig.weaponRoot->AddComponent<sc::Animator>(RifleArmsController());
  rig.breath = RigNode("Breath", rig.weaponRoot);
}

sc::GameObject* BuildRifleMuzzle(sc::GameObject* modelRoot, const RifleGeometry& at, int layer) {
  sc::GameObject* muzzle = RigNode("Muzzle", modelRoot, at.muzzle);
  muzzle->SetLayer(layer);
  AddMuzzleEffects(muzzle, layer);
  return muzzle;
}

sc::GameObject* BuildShellPos(sc::GameObject* modelRoot, const RifleGeometry& at) {
  sc::GameObject* shellPos = RigNode("ShellPos", modelRoot, at.ejectionPort);
  shellPos->transform().SetLocalEulerAngles({0.0f, kShellEjectYaw, 0.0f});
  return shellPos;
}

}  // namespace content
