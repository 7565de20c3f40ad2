// The sniper rigs built from the catalogue: complete and wired for every rifle, in the shape the
// mission controller and the assault rigs expect; one shot into a target, a head shot through the
// bullet camera; the armoury's display models.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "content/guns/brain_burst.h"
#include "content/guns/gun_catalogue.h"
#include "content/guns/rifle_model.h"
#include "content/guns/rifle_prefabs.h"
#include "content/guns/scope_pictures.h"
#include "content/guns/sniper_rig.h"
#include "content/guns/view_shake_cues.h"
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/prefab.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/store/profile_store.h"
#include "engine/ui/slider.h"
#include "game/creatures/dino_behaviour_handler.h"
#include "game/flow/camera_rendering_script.h"
#include "game/mission/game_manager.h"
#include "game/mission/level_info.h"
#include "game/profile/static_variables.h"
#include "game/weapons/brain_explosion.h"
#include "game/weapons/bullet_control.h"
#include "game/weapons/cam_shake_effect.h"
#include "game/weapons/camera_controller.h"
#include "game/weapons/camera_smooth_follow.h"
#include "game/weapons/generic_shooter.h"
#include "game/weapons/playercontroller.h"
#include "game/weapons/raycastfire.h"
#include "game/weapons/weapon_sway.h"
#include "game/weapons/zoom_slider.h"
#include "tests/support/headless_world.h"

namespace content {
namespace {

// Builds sniper rigs, display models and scope pictures from the shipped catalogue and checks the
// results. The fixture sets up the manager, level, slider, chase camera and ground in a headless
// world; a firing test then adds a target, builds a rig and calls GoLive, in that order, before it
// presses the trigger through CheckFire. The outcome is read back from the ray's hit collider, the
// target's health and the shell or bullet objects in the world. Guns are numbered from 1, while
// rig lists and child indices count from 0. The scope picture test needs no world, so it stands
// outside the fixture.
const GunCatalogue& Shipped() { return DefaultGunCatalogue(); }

// A mission in play around the rig: controller, level, zoom slider, the chase camera and the
// ground the player's body stands on.
class SniperRigTest : public sc::test::HeadlessWorldTest {
 protected:
  // The profile store is opened on its memory path before the static values are reset and before
  // any component exists, so each test starts from the same state. The level is then assigned to
  // the manager by hand, because no scene is loaded that could wire the two.
  SniperRigTest() {
    sc::ProfileStore::Open(std::string(sc::ProfileStore::kMemoryPath));
    game::StaticVariables::ResetProcessValues();
    game::StaticVariables::mi_CurrentLevel = 2;  // level 1 keeps creatures still when alerted
    manager = Make("GameManager")->AddComponent<game::GameManager>();
    level = Make("Level")->AddComponent<game::LevelInfo>();
    manager->scr_LevelInfo = level;
    sc::GameObject* zoomObj = Make("ZoomSlider");
    // The slider sits on a child object, and ZoomSlider is handed that child's object rather than
    // the component.
    slider = Make("Slider", zoomObj)->AddComponent<sc::Slider>();
    slider->maxValue = 4.0f;
    zoomObj->AddComponent<game::ZoomSlider>()->MySlider = &slider->gameObject();
    BuildBulletChaseCamera();
    sc::GameObject* ground = Make("Ground");
    // A box 1 unit high centred at y = -0.5 has its top face at y = 0, the height the rig's body
    // stands on. It reaches 10 units each way, so a target at z = 30 is beyond its edge.
    ground->transform().SetPosition({0.0f, -0.5f, 0.0f});
    ground->AddComponent<sc::BoxCollider>(sc::Vector3(20.0f, 1.0f, 20.0f));
  }
  ~SniperRigTest() override {
    // The world goes first, so that anything its teardown runs still finds the profile store open.
    // Left to the base class, it would be destroyed after Close, because a derived destructor's
    // body runs before the base members are released.
    worldStore_.reset();
    sc::ProfileStore::Close();
  }

  // A creature 30 m in front of the eye with one collider tagged `tag`.
  game::DinoBehaviourHandler* AddTarget(const std::string& tag, float health) {
    // The smallest controller the creature gets by with here: one Idle state and the AnimCount
    // parameter.
    auto controller = std::make_shared<sc::AnimatorController>("Creature");
    controller->AddInt("AnimCount");
    controller->AddState("Idle", sc::ClipBuilder("Idle", 1.0f).Build());
    sc::GameObject* obj = Make("Target");
    // At eye height and straight ahead, so a level shot along +Z meets the collider without any
    // aiming.
    obj->transform().SetPosition({0.0f, SniperRigPoses::kEyeHeight, 30.0f});
    obj->AddComponent<sc::Animator>(controller);
    auto* dino = obj->AddComponent<game::DinoBehaviourHandler>();
    dino->mf_HealthVal = health;
    // The creature is also entered in the level's own list with a target count of 1, which makes
    // it the single kill of the mission.
    level->SniperInfo.mlist_Dinos.emplace_back(dino);
    level->SniperInfo.mi_LevelTarget = 1;
    sc::GameObject* part = Make(tag, obj);
    // The tag goes on the child that carries the collider, not on the creature's root; the tests
    // use it to choose between a body hit and a head hit.
    part->SetTag(tag);
    targetCollider = part->AddComponent<sc::BoxCollider>(sc::Vector3(2.0f));
    return dino;
  }

  // Switches the rig on, starts the mission and lets the ready motion finish.
  void GoLive(const SniperRig& rig) {
    // The order matters: the rig gets one frame awake before the state turns to GamePlay, and the
    // following second runs in play. A shot fired before that second is over could meet a rifle
    // still busy with its ready motion.
    rig.root->SetActive(true);
    Step();
    manager->m_GameState = game::GameManager::e_GameState::GamePlay;
    StepSeconds(1.0f);
  }

  game::GameManager* manager = nullptr;
  game::LevelInfo* level = nullptr;
  sc::Slider* slider = nullptr;
  // Null until AddTarget runs, and then the collider of the latest target only.
  sc::BoxCollider* targetCollider = nullptr;
};

TEST_F(SniperRigTest, EveryRifleBuildsACompleteRig) {
  ASSERT_GE(Shipped().sniperCount(), 5);
  sc::GameObject* holder = Make("Snipers");
  sc::GameObject* scope = Make("ScopeOverlay");
  // The one overlay object is passed in for the whole set, and each rig's rifle is checked below
  // to point at that same object.
  const SniperRigSet set = BuildSniperRigs(Shipped(), holder, {scope});
  ASSERT_EQ(static_cast<int>(set.rigs.size()), Shipped().sniperCount());
  ASSERT_EQ(set.scopes.size(), set.rigs.size());
  ASSERT_EQ(holder->transform().childCount(), Shipped().sniperCount());

  for (const SniperRig& rig : set.rigs) {
    const GunSpec& gun = *Shipped().Sniper(rig.gunNumber);
    SCOPED_TRACE(gun.name);
    // Gun numbers start at 1 and children at 0, so gun 3 must be child 2. Adding the rigs to the
    // holder in another order would break this.
    EXPECT_EQ(&holder->transform().GetChild(rig.gunNumber - 1)->gameObject(), rig.root);
    // Rigs are handed over switched off; GoLive or the mission code turns on the one in use.
    EXPECT_FALSE(rig.root->activeSelf());
    // The shape the mission code walks: body at child 0, look camera at child 0 of it.
    sc::GameObject& body = rig.root->transform().GetChild(0)->gameObject();
    sc::GameObject& look = body.transform().GetChild(0)->gameObject();
    EXPECT_NE(body.GetComponent<game::playercontroller>(), nullptr);
    EXPECT_NE(look.GetComponent<game::CameraController>(), nullptr);

    EXPECT_EQ(rig.mainCamera->gameObject().tag(), "MainCamera");
    // Both cameras ride the view shake's node, at the look camera's place and scale.
    ASSERT_NE(rig.shake, nullptr);
    EXPECT_EQ(rig.shake->TargetPlayer.get(), &rig.shake->gameObject());
    for (const sc::Camera* cam : {rig.mainCamera, rig.weaponCamera}) {
      EXPECT_EQ(cam->transform().parent(), &rig.shake->transform());
      // A world scale of 1 shows that no scaling on the nodes above reaches the cameras, which
      // would distort what they draw.
      EXPECT_NEAR(glm::distance(cam->transform().lossyScale(), sc::Vector3(1.0f)), 0.0f, 1e-6f);
      EXPECT_NEAR(glm::distance(cam->transform().position(), look.transform().position()), 0.0f, 1e-5f);
    }
    const auto* cues = rig.rayNode->GetComponent<ViewShakeCues>();
    ASSERT_NE(cues, nullptr);
    EXPECT_EQ(cues->shake.get(), rig.shake);
    EXPECT_EQ(cues->view.get(), rig.mainCamera);
    EXPECT_NE(rig.mainCamera->GetComponent<game::CameraRenderingScript>(), nullptr);
    ASSERT_NE(rig.brain, nullptr);
    EXPECT_EQ(rig.brain->GetComponent<game::BrainExplosion>()->mg_BrainObj->transform().childCount(), kBrainPieces);
    // The weapon camera has the higher depth, so it draws after the main camera, and it clears
    // depth only. The gun therefore lands on top of the finished view and is not cut off by nearby
    // scenery.
    EXPECT_GT(rig.weaponCamera->depth, rig.mainCamera->depth);
    EXPECT_EQ(rig.weaponCamera->clearFlags, sc::CameraClearFlags::Depth);
    EXPECT_EQ(rig.weaponCamera->cullingMask, 1u << kWeaponLayer);
    // The two masks split the layers: the bit for kWeaponLayer is the only one set in the weapon
    // camera and is clear in the main one, so the gun is not drawn twice.
    EXPECT_EQ(rig.mainCamera->cullingMask & (1u << kWeaponLayer), 0u);

    const game::genericShooter& s = *rig.rifle;
    EXPECT_EQ(&s.gameObject(), rig.gun);
    for (const sc::ClipPtr& clip : {s.fireAnim, s.readyAnim, s.reloadAnim}) {
      ASSERT_NE(clip, nullptr);
      // Clips are looked up by name, so a clip the rifle refers to must also be registered on the
      // gun's Animation component under that same name.
      EXPECT_NE(rig.gun->GetComponent<sc::Animation>()->State(clip->name()), nullptr) << clip->name();
    }
    EXPECT_FLOAT_EQ(s.reloadAnim->length(), gun.rifle.reloadSeconds);
    for (const sc::AudioClipPtr& sound : {s.fireSound, s.readySound, s.reloadSound, s.emptySound}) {
      ASSERT_NE(sound, nullptr);
      EXPECT_FALSE(sound->empty());
    }
    // Two separate sources, so that a shot and the rifle's other sounds do not share one.
    EXPECT_NE(s.myAudioSource.get(), s.fireAudioSource.get());
    ASSERT_TRUE(s.rayfirer);
    EXPECT_EQ(s.rayfirer->GetComponent<game::raycastfire>(), rig.ray);
    EXPECT_TRUE(rig.ray->impactnormal);
    EXPECT_EQ(s.player.get(), rig.body);
    EXPECT_NE(s.weaponRoot->GetComponent<sc::Animator>(), nullptr);
    EXPECT_EQ(s.weaponcamera.get(), rig.weaponCamera);
    EXPECT_EQ(s.Scope.get(), scope);
    EXPECT_NE(s.Hands->GetComponent<sc::SkinnedMeshRenderer>(), nullptr);
    EXPECT_EQ(rig.sway->myCamera.get(), rig.lookCamera);
    ASSERT_EQ(s.GunMesh.size(), 5u);
    // The magazine must be one of the five listed parts, not an extra object, so that whatever is
    // done to the GunMesh list includes it.
    bool magazineListed = false;
    for (const auto& part : s.GunMesh) {
      EXPECT_NE(part->GetComponent<sc::MeshRenderer>(), nullptr) << part->name();
      EXPECT_EQ(part->layer(), kWeaponLayer) << part->name();
      magazineListed = magazineListed || part == s.clipShell;
    }
    EXPECT_TRUE(magazineListed);
    EXPECT_EQ(s.muzzle->GetComponentsInChildren<sc::ParticleSystem>(true).size(), 2u);
    ASSERT_TRUE(s.shellPos && s.BulletPosition && s.BulletPosition->transform().parent());
    ASSERT_FALSE(s.CameraPosition.empty());
    EXPECT_GT(s.shellejectdelay, 0.0f);

    // The values that make each rifle its own.
    EXPECT_EQ(s.currentammo, gun.rifle.magazine);
    EXPECT_EQ(s.ammoToReload, gun.rifle.magazine);
    EXPECT_EQ(s.ammo, gun.rifle.reserve);
    EXPECT_FLOAT_EQ(s.DelayForShoot, gun.rifle.delayForShoot);
    EXPECT_FLOAT_EQ(s.ZoomMiltiplier, gun.rifle.zoomMultiplier);
    EXPECT_FLOAT_EQ(s.aimFOV, gun.rifle.aimFOV);
    EXPECT_FLOAT_EQ(s.inaccuracy, gun.rifle.spreadAim);  // what the shot resolution takes
    EXPECT_TRUE(s.Is_ReadyShoot);
  }

  // The templates make what the rifle and the bullet camera need.
  const game::genericShooter& first = *set.rigs[0].rifle;
  // The shell and bullet are templates, so they are instantiated here to see what they really
  // produce. Only the first rig's templates are tried.
  sc::GameObject* shell = sc::Instantiate(first.shell);
  ASSERT_NE(shell, nullptr);
  EXPECT_NE(shell->GetComponent<sc::Rigidbody>(), nullptr);
  EXPECT_NE(shell->GetComponent<sc::Collider>(), nullptr);
  sc::GameObject* bullet = sc::Instantiate(first.Bullet);
  ASSERT_NE(bullet, nullptr);
  auto* control = bullet->GetComponent<game::BulletControl>();
  ASSERT_NE(control, nullptr);
  EXPECT_TRUE(control->_bulletMesh && control->_gParticeObj && control->mg_BldParticle && control->mg_FireTail);
  EXPECT_FALSE(control->mg_BldParticle->activeSelf());

  // The mission controller lists the rigs when it is created.
  sc::GameObject* managerObj = Make("Mission");
  // The object is switched off before the component is added, so the controller does not start up
  // until WireSniperRigs has filled its lists. Added to an active object, it would wake with the
  // lists still empty.
  managerObj->SetActive(false);
  auto* mission = managerObj->AddComponent<game::GameManager>();
  WireSniperRigs(set, *mission);
  managerObj->SetActive(true);
  ASSERT_EQ(mission->mlist_Snipers.size(), set.rigs.size());
  ASSERT_EQ(mission->mg_SniperGuns.size(), set.rigs.size());
  ASSERT_EQ(mission->spr_Scopes.size(), set.rigs.size());
  for (size_t i = 0; i < set.rigs.size(); ++i) {
    EXPECT_EQ(mission->mlist_Snipers[i].get(), set.rigs[i].root);
    EXPECT_NE(mission->mg_SniperGuns[i]->GetComponent<game::genericShooter>(), nullptr);
  }
}

TEST_F(SniperRigTest, OneShotHitsTheTargetAndThrowsAShell) {
  const GunSpec& gun = *Shipped().Sniper(3);
  game::DinoBehaviourHandler* target = AddTarget("Rex_Body", 100.0f);
  const SniperRig rig = BuildSniperRig(3, gun, Make("Snipers"));
  GoLive(rig);
  EXPECT_EQ(sc::Camera::main(), rig.mainCamera);
  EXPECT_EQ(game::genericShooter::myScript.get(), rig.rifle);
  EXPECT_EQ(game::raycastfire::_instance.get(), rig.ray);

  // The trigger is held for exactly one frame, which is why the magazine must be down by one round
  // and no more.
  rig.rifle->CheckFire(true);
  Step();
  rig.rifle->CheckFire(false);
  EXPECT_EQ(rig.rifle->currentammo, gun.rifle.magazine - 1);
  EXPECT_EQ(rig.ray->hitCollider(), targetCollider);
  EXPECT_FLOAT_EQ(target->mf_HealthVal, 50.0f);  // a body hit
  sc::ParticleSystem* flash = rig.rifle->muzzle->GetComponentInChildren<sc::ParticleSystem>();
  ASSERT_NE(flash, nullptr);
  EXPECT_GE(flash->particleCount(), 1);

  // The shell leaves the rifle only after shellejectdelay; the extra 0.1 s covers the frame in
  // which that delay runs out.
  StepSeconds(rig.rifle->shellejectdelay + 0.1f);
  int shells = 0;
  for (sc::Rigidbody* body : world.FindObjectsOfType<sc::Rigidbody>())
    shells += body->gameObject().name() == "SpentShell" ? 1 : 0;
  EXPECT_EQ(shells, 1);
  // The shell was already out when it was counted, so a further kShellLifetime takes it past the
  // end of its life.
  StepSeconds(kShellLifetime);
  for (sc::Rigidbody* body : world.FindObjectsOfType<sc::Rigidbody>()) EXPECT_NE(body->gameObject().name(), "SpentShell");
}

TEST_F(SniperRigTest, HeadShotFliesTheBulletCameraAndHitsOnArrival) {
  // The health of 250 is more than the 100 a head shot takes here, so the creature survives and
  // the exact loss can be read: 250 before arrival, 150 after.
  game::DinoBehaviourHandler* target = AddTarget("Rex_Head", 250.0f);
  const SniperRig rig = BuildSniperRig(2, *Shipped().Sniper(2), Make("Snipers"));
  GoLive(rig);
  rig.rifle->CheckFire(true);
  Step();
  rig.rifle->CheckFire(false);
  ASSERT_TRUE(rig.rifle->isBulletMoving);
  // Held as a Ref rather than a raw pointer, because the bullet is destroyed during the test and
  // the last check relies on the reference turning false.
  const sc::Ref<sc::GameObject> bullet = rig.rifle->obj_BullettoFollow;
  ASSERT_TRUE(bullet);
  game::CameraSmoothFollow* chase = game::CameraSmoothFollow::_instance.get();
  ASSERT_NE(chase, nullptr);
  EXPECT_TRUE(chase->GetComponent<sc::Camera>()->enabled());
  // The health is still untouched at this point: the damage belongs to the bullet's arrival, not
  // to the trigger pull.
  EXPECT_FLOAT_EQ(target->mf_HealthVal, 250.0f);

  // Steps until the bullet lands, with a limit of 8 s of game time so that a bullet which never
  // arrives fails the next check instead of hanging the test.
  for (float t = 0.0f; t < 8.0f && rig.rifle->isBulletMoving; t += sc::test::kFrame) Step();
  EXPECT_FALSE(rig.rifle->isBulletMoving);
  EXPECT_FLOAT_EQ(target->mf_HealthVal, 150.0f);
  // The chase camera and the bullet outlast the hit for a while, so both are checked only after
  // another 2 s.
  StepSeconds(2.0f);
  EXPECT_FALSE(chase->GetComponent<sc::Camera>()->enabled());
  EXPECT_FALSE(bullet);
}

TEST_F(SniperRigTest, DisplayModelsAreCentredRiflesThatLookDifferent) {
  std::set<std::tuple<int, int, int, size_t>> looks;  // rounded size (mm) and triangles
  for (int n = 1; n <= Shipped().sniperCount(); ++n) {
    sc::GameObject* model = BuildGunDisplayModel(n);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->GetComponentInChildren<game::genericShooter>(true), nullptr);
    const auto renderers = model->GetComponentsInChildren<sc::MeshRenderer>(true);
    ASSERT_EQ(renderers.size(), 5u);
    // The box starts from a real part rather than an empty one, which would pull the origin into
    // the total and upset the centre check.
    sc::Bounds all = renderers[0]->worldBounds();
    size_t triangles = 0;
    for (sc::MeshRenderer* r : renderers) {
      all.Encapsulate(r->worldBounds());
      triangles += r->mesh->triangleCount();
    }
    EXPECT_NEAR(glm::length(all.center), 0.0f, 0.002f) << "gun " << n;
    EXPECT_GT(all.size().x, 0.8f) << "gun " << n << " lies along +X";
    EXPECT_LT(all.size().z, 0.15f) << "gun " << n;
    const sc::Vector3 mm = all.size() * 1000.0f;
    // The casts drop the fraction, so 1100.7 mm is stored as 1100. Two rifles count as alike only
    // when all three sizes and the triangle count agree, and then the set ends up smaller than the
    // number of rifles.
    looks.insert({static_cast<int>(mm.x), static_cast<int>(mm.y), static_cast<int>(mm.z), triangles});
  }
  EXPECT_EQ(static_cast<int>(looks.size()), Shipped().sniperCount());

  // The capture has to exist before the call, since it is the call that writes the message. One
  // past the last gun number must give null and a log entry.
  sc::LogCapture log;
  EXPECT_EQ(BuildGunDisplayModel(Shipped().sniperCount() + 1), nullptr);
  EXPECT_TRUE(log.Contains("no sniper rifle"));
}

TEST(ScopePictures, EachRifleHasItsOwnPictureWithAnOpenLens) {
  std::set<uint64_t> pictures;  // a hash of each picture's pixels
  for (const GunSpec& gun : Shipped().snipers) {
    const sc::SpritePtr sprite = ScopePicture(gun, 128);
    ASSERT_TRUE(sprite && sprite->image);
    const sc::Image& img = *sprite->image;
    EXPECT_EQ(img.pixel(0, 0)[3], 255) << "black outside the lens";
    // The picture is 128 pixels wide with its centre at (64, 64). This point lies about 32 pixels
    // out, halfway to the edge, and off both centre lines. An alpha below 64 counts as
    // see-through.
    EXPECT_LT(img.pixel(64 + 20, 64 + 25)[3], 64) << gun.name << ": the lens is see-through";
    uint64_t hash = 1469598103934665603ull;
    // Each byte is mixed in before the multiplication, so the order of the pixels matters as well
    // as their values. The unsigned arithmetic wraps by definition.
    for (uint8_t b : img.rgba) hash = (hash ^ b) * 1099511628211ull;
    pictures.insert(hash);
  }
  EXPECT_EQ(static_cast<int>(pictures.size()), Shipped().sniperCount());
}

}  // namespace
}  // namespace content
