/*
 * Adds zoom, chase and rifle objects to the world the base fixture has prepared, and leaves
 * pointers to the parts in protected members for tests to drive. The constructor makes the slider
 * and chase camera first, then calls BuildRifle, which wires one genericShooter to its clips,
 * scope, ray node, muzzle and bullet prefab. Neither of them steps the world, so a test decides
 * when the first frame runs and may still change fields before it.
 */
#pragma once
// A small sniper mission for the weapon tests: the mission of mission_scene.h with the zoom
// slider, the chase camera and a sniper rifle rig whose ray node and camera look down +Z from
// the origin.
#include "engine/anim/animation.h"
#include "engine/core/prefab.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/slider.h"
#include "game/weapons/bullet_control.h"
#include "game/weapons/camera_smooth_follow.h"
#include "game/weapons/generic_shooter.h"
#include "game/weapons/raycastfire.h"
#include "game/weapons/zoom_slider.h"
#include "tests/game/weapons/mission_scene.h"

namespace game::test {

class SniperSceneTest : public MissionSceneTest {
 protected:
  static constexpr float kFireClipLength = 0.3f;
  static constexpr float kReloadClipLength = 2.0f;

  SniperSceneTest() {
    sc::GameObject* zoomObj = Make("ZoomSlider");
    slider = Make("Slider", zoomObj)->AddComponent<sc::Slider>();
    slider->maxValue = 5.0f;
    zoom = zoomObj->AddComponent<ZoomSlider>();
    zoom->MySlider = &slider->gameObject();

    sc::GameObject* chaseObj = Make("ChaseCamera");
    // The camera starts disabled, so building the scene does not switch the view to the chase
    // camera.
    chaseObj->AddComponent<sc::Camera>()->SetEnabled(false);
    chase = chaseObj->AddComponent<CameraSmoothFollow>();

    BuildRifle();
  }

  void BuildRifle() {
    sc::GameObject* rig = Make("SniperRig");
    sc::GameObject* gun = Make("Sniper1", rig);
    auto* clips = gun->AddComponent<sc::Animation>();
    rifle = gun->AddComponent<genericShooter>();
    // The shooter's fields and the Animation component get the same clips. A clip replaced in one
    // place must be replaced in the other too.
    rifle->fireAnim = sc::ClipBuilder("Fire", kFireClipLength).Build();
    rifle->readyAnim = sc::ClipBuilder("Ready", 0.5f).Build();
    rifle->reloadAnim = sc::ClipBuilder("Reload", kReloadClipLength).Build();
    clips->AddClip(rifle->fireAnim);
    clips->AddClip(rifle->readyAnim);
    clips->AddClip(rifle->reloadAnim);
    // Longer than the 0.3 second Fire clip, so the clip ends 0.2 seconds before this delay does.
    rifle->DelayForShoot = 0.5f;
    rifle->inaccuracy = 0.0f;  // straight shots
    rifle->speed = 10.0f;
    // zoom_test.cpp expects a scope field of view of 45 minus slider value times this factor, so
    // the slider's maximum of 5 would give 45 - 25 = 20.
    rifle->ZoomMiltiplier = 5.0f;

    // Made without a parent, unlike the gun's other parts, so its active state does not depend on
    // the rig.
    scope = Make("Scope");
    scope->SetActive(false);
    rifle->Scope = scope;
    sc::GameObject* mesh = Make("GunMesh", gun);
    gunMesh = mesh->AddComponent<sc::MeshRenderer>();
    rifle->GunMesh.emplace_back(mesh);

    sc::GameObject* rayNode = Make("RayFirer", gun);
    ray = rayNode->AddComponent<raycastfire>();
    rifle->rayfirer = rayNode;

    sc::GameObject* muzzlePoint = Make("BulletPosition", gun);
    muzzlePoint->transform().SetLocalPosition({0.0f, 0.0f, 0.5f});
    rifle->BulletPosition = muzzlePoint;
    rifle->CameraPosition.emplace_back(Make("CameraPosition", gun));
    rifle->CameraPosition[0]->transform().SetLocalPosition({-1.0f, 0.5f, 0.0f});
    // The prefab holds a function that builds a bullet, so no bullet object is made while the
    // scene is set up.
    rifle->Bullet = sc::Prefab("Bullet", [] {
      sc::GameObject* b = sc::GameObject::Create("Bullet");
      b->AddComponent<BulletControl>();
      return b;
    });
  }

  // Every shot fired through the button so far (the magazine started full).
  int ShotsFired(int startRounds = 20) const { return startRounds - rifle->currentammo; }

  sc::Slider* slider = nullptr;
  ZoomSlider* zoom = nullptr;
  CameraSmoothFollow* chase = nullptr;
  genericShooter* rifle = nullptr;
  raycastfire* ray = nullptr;
  sc::GameObject* scope = nullptr;
  sc::MeshRenderer* gunMesh = nullptr;
};

}  // namespace game::test
