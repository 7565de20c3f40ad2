// The assault rigs built from the catalogue: the hierarchy the wave walk and the mission
// controller walk, every component wired with its rifle's values, the rifle model's "AnimCount"
// state machine through a shot and a reload, the arms' walk bob, and the armoury's models.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "content/guns/assault_clips.h"
#include "content/guns/assault_model.h"
#include "content/guns/assault_rig.h"
#include "content/guns/gun_catalogue.h"
#include "content/guns/rig_parts.h"
#include "content/guns/sniper_rig.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "game/mission/game_manager.h"
#include "game/weapons/cam_shake_effect.h"
#include "game/weapons/camera_controlles_assaults.h"
#include "game/weapons/generic_shooter_assault.h"
#include "game/weapons/playercontroller.h"
#include "game/weapons/raycastfire_assault.h"
#include "game/weapons/weapon_sway.h"
#include "tests/support/headless_world.h"

namespace content {
namespace {

const GunCatalogue& Shipped() { return DefaultGunCatalogue(); }

using AssaultRigTest = sc::test::HeadlessWorldTest;

// Switches the rig on with its rifle, look camera and body components off, so only the values a
// test sets move the animators.
void SwitchOnAnimatorsOnly(const AssaultRig& rig) {
  // These go off before the root goes on; the other way round they would be enabled at the moment
  // the rig wakes and could write to the animators first.
  rig.rifle->SetEnabled(false);
  rig.look->SetEnabled(false);
  rig.controller->SetEnabled(false);
  rig.root->SetActive(true);
}

// Builds the whole set once and checks each rig against its catalogue entry, then hands the same
// set to a mission controller. The rig's handles are compared with what walking the hierarchy
// finds, since game code reaches the parts by child position.
TEST_F(AssaultRigTest, EveryRifleBuildsACompleteWiredRig) {
  ASSERT_EQ(Shipped().assaultCount(), 6);
  sc::GameObject* holder = Make("Assaults");
  sc::GameObject* crosshair = Make("Crosshair");
  const AssaultRigSet set = BuildAssaultRigs(Shipped(), holder, {crosshair});
  ASSERT_EQ(static_cast<int>(set.rigs.size()), Shipped().assaultCount());
  ASSERT_EQ(holder->transform().childCount(), Shipped().assaultCount());

  for (const AssaultRig& rig : set.rigs) {
    const GunSpec& gun = *Shipped().Assault(rig.gunNumber);
    SCOPED_TRACE(gun.name);
    // Gun numbers start at 1 and children at 0, so rifle 1 is child 0 and rifle 6 is child 5. Each
    // rig is built switched off.
    EXPECT_EQ(&holder->transform().GetChild(rig.gunNumber - 1)->gameObject(), rig.root);
    EXPECT_FALSE(rig.root->activeSelf());
    // Body at child 0 of the rig, the camera object at child 0 of the body.
    sc::GameObject& body = rig.root->transform().GetChild(0)->gameObject();
    sc::GameObject& look = body.transform().GetChild(0)->gameObject();
    EXPECT_EQ(&body, rig.body);
    EXPECT_EQ(&look, rig.lookCamera);
    EXPECT_EQ(look.GetComponent<game::CameraControllesAssaults>(), rig.look);
    // The pitch limits lie on either side of zero, so the player can look both down and up from
    // level.
    EXPECT_LT(rig.look->_minYAngle, 0.0f);
    EXPECT_GT(rig.look->_maxYAngle, 0.0f);

    const game::playercontroller* pc = body.GetComponent<game::playercontroller>();
    ASSERT_EQ(pc, rig.controller);
    EXPECT_EQ(pc->mycamera.get(), rig.lookCamera);
    EXPECT_EQ(pc->weaponRoot.get(), rig.weaponRoot);
    EXPECT_EQ(pc->myAudioSource.get(), body.GetComponent<sc::AudioSource>());
    ASSERT_GE(pc->footSounds.size(), 2u);
    for (const sc::AudioClipPtr& step : pc->footSounds) EXPECT_TRUE(step && !step->empty());

    EXPECT_EQ(rig.mainCamera->gameObject().tag(), "MainCamera");
    // The camera hangs under the shake node, so moving that node moves the view without touching
    // the look rotation.
    EXPECT_EQ(rig.mainCamera->transform().parent(), &rig.shake->transform());
    // The two masks split the work: the weapon camera draws the weapon layer and nothing else, and
    // the main camera leaves that layer out. Sharing the bit would draw the rifle twice.
    EXPECT_EQ(rig.weaponCamera->cullingMask, 1u << kWeaponLayer);
    EXPECT_EQ(rig.mainCamera->cullingMask & (1u << kWeaponLayer), 0u);
    const auto* cues = rig.rayNode->GetComponent<ViewShakeCues>();
    ASSERT_NE(cues, nullptr);
    EXPECT_EQ(cues->shake.get(), rig.shake);

    EXPECT_EQ(rig.rayNode->GetComponent<game::RayCastFire_Assault>(), rig.ray);
    EXPECT_FLOAT_EQ(rig.ray->mf_DamgeVal, gun.rifle.damage);
    EXPECT_TRUE(rig.ray->impactnormal);

    const game::GenericShooter_Assault& s = *rig.rifle;
    EXPECT_EQ(&s.gameObject(), rig.gun);
    // One node sits between the weapon root and the gun, hence the two parent steps.
    EXPECT_EQ(rig.gun->transform().parent()->parent(), &rig.weaponRoot->transform());
    EXPECT_NE(rig.weaponRoot->GetComponent<sc::Animator>(), nullptr);
    EXPECT_EQ(s.player.get(), rig.body);
    EXPECT_EQ(s.weaponRoot.get(), rig.weaponRoot);
    EXPECT_EQ(s.rayfirer.get(), rig.rayNode);
    EXPECT_EQ(s.weaponcamera.get(), rig.weaponCamera);
    EXPECT_EQ(s.PointerOnScreen.get(), crosshair);
    EXPECT_EQ(rig.sway->myCamera.get(), rig.lookCamera);
    EXPECT_NE(rig.hands->GetComponent<sc::SkinnedMeshRenderer>(), nullptr);
    for (const sc::AudioClipPtr& sound : {s.fireSound, s.readySound, s.reloadSound, s.emptySound}) {
      ASSERT_NE(sound, nullptr);
      EXPECT_FALSE(sound->empty());
    }
    // The reload runs on a fixed timetable, so the sound has to last as long as it does, to within
    // a hundredth of a second.
    EXPECT_NEAR(s.reloadSound->length(), kAssaultReloadSeconds, 0.01f);
    EXPECT_NE(s.myAudioSource.get(), s.fireAudioSource.get());
    EXPECT_TRUE(s.fireAnim && s.reloadAnim && s.reloadClip);
    // Every part hides in the aim view but the sight, the reticle there.
    ASSERT_EQ(s.GunMesh.size(), 5u);
    // Remembers whether the magazine turned up among the listed parts; if it were left out it
    // would stay visible in the aim view.
    bool magazineListed = false;
    for (const auto& part : s.GunMesh) {
      EXPECT_NE(part->name(), "Sight");
      EXPECT_NE(part->GetComponent<sc::MeshRenderer>(), nullptr) << part->name();
      EXPECT_EQ(part->layer(), kWeaponLayer) << part->name();
      magazineListed = magazineListed || part == s.clipShell;
    }
    EXPECT_TRUE(magazineListed);
    EXPECT_EQ(s.muzzle->GetComponentsInChildren<sc::ParticleSystem>(true).size(), 2u);
    EXPECT_TRUE(s.shell && s.shellPos);
    // Raised to aim, the sight's line is the view's line, the sight in front of the eye.
    const sc::Transform* sight = rig.gun->transform().Find("Model/Sight");
    ASSERT_NE(sight, nullptr);
    // The aim position moves the gun so that the sight's own offset cancels out sideways and in
    // height. A sight 0.08 above the gun's origin, for example, needs an aim position of -0.08 in
    // y. What remains is the distance ahead of the eye, which must be over 0.1.
    const sc::Vector3 sightInView = s.aimposition + sight->localPosition();
    EXPECT_NEAR(sightInView.x, 0.0f, 1e-5f);
    EXPECT_NEAR(sightInView.y, 0.0f, 1e-5f);
    EXPECT_GT(sightInView.z, 0.1f);

    // The values that make each rifle its own.
    EXPECT_EQ(s.currentammo, gun.rifle.magazine);
    // A rifle starts with a full magazine, and a reload fills it to the same size; the reserve is
    // counted apart.
    EXPECT_EQ(s.ammoToReload, gun.rifle.magazine);
    EXPECT_EQ(s.ammo, gun.rifle.reserve);
    EXPECT_FLOAT_EQ(s.DelayForShoot, gun.rifle.delayForShoot);
    EXPECT_FLOAT_EQ(s.ZoomMiltiplier, gun.rifle.zoomMultiplier);
    EXPECT_FLOAT_EQ(s.spreadAim, gun.rifle.spreadAim);
    EXPECT_FLOAT_EQ(s.spreadNormal, gun.rifle.spreadNormal);
    // A higher zoom narrows the view: a multiplier of 1.5 gives 45 - 15 = 30 degrees, and 4.5
    // would leave nothing.
    EXPECT_FLOAT_EQ(s.aimFOV, 45.0f - 10.0f * gun.rifle.zoomMultiplier);
  }

  // The mission controller takes the holder and the rifles, gun 1 first.
  game::GameManager* manager = Make("Mission")->AddComponent<game::GameManager>();
  // The order of the list is what ties a gun number to its rifle, so each position is compared,
  // not just the count.
  WireAssaultRigs(set, *manager);
  EXPECT_EQ(manager->mg_AssaultObj.get(), holder);
  ASSERT_EQ(manager->mg_AssaultGuns.size(), set.rigs.size());
  for (size_t i = 0; i < set.rigs.size(); ++i) {
    EXPECT_EQ(manager->mg_AssaultGuns[i].get(), set.rigs[i].gun);
    EXPECT_NE(manager->mg_AssaultGuns[i]->GetComponent<game::GenericShooter_Assault>(), nullptr);
  }
}

// "AnimCount" through a shot and the reload timetable: the state it selects and what the model
// does in it.
TEST_F(AssaultRigTest, AnimCountMovesTheRifleModelThroughShotAndReload) {
  // The waits add up along the rifle's own timetable, so changing one moves every later check in
  // its section. The parameter is set by hand here because the rifle component that would set it
  // is off.
  const GunSpec& gun = *Shipped().Assault(1);
  const AssaultRig rig = BuildAssaultRig(1, gun, Make("Assaults"));
  SwitchOnAnimatorsOnly(rig);
  // One frame lets the animator settle into its idle state before its parameters are read and
  // changed.
  Step();
  auto* animator = rig.gun->GetComponent<sc::Animator>();
  ASSERT_NE(animator, nullptr);
  ASSERT_TRUE(animator->HasParameter(kAssaultAnimCount));
  const sc::Transform& model = rig.gun->transform().GetChild(0)->gameObject().transform();
  ASSERT_EQ(model.gameObject().name(), "Model");
  const sc::Transform& magazine = rig.rifle->clipShell->transform();
  // A copy taken at rest, before anything moves; the later checks measure the magazine against it.
  const sc::Vector3 seated = magazine.localPosition();
  const auto in = [&](const char* state) { return animator->GetCurrentAnimatorStateInfo(0).IsName(state); };
  EXPECT_TRUE(in(kAssaultIdleState));

  // A shot kicks the model back and it is home again by the time AnimExit runs (0.1 s).
  animator->SetInteger(kAssaultAnimCount, 1);
  // Early in the shot, the model must already be more than 0.01 back along its own z axis.
  StepSeconds(0.02f);
  EXPECT_TRUE(in(kAssaultFireState));
  EXPECT_LT(model.localPosition().z, -0.01f);
  // With the 0.02 s above this makes 0.1 s, the moment the game would put the count back to 0.
  StepSeconds(0.08f);
  animator->SetInteger(kAssaultAnimCount, 0);
  StepSeconds(0.1f);
  EXPECT_TRUE(in(kAssaultIdleState));
  EXPECT_NEAR(glm::length(model.localPosition()), 0.0f, 1e-4f);

  // Reload: magazine out at once, in at 0.75 s, seated and level by 1.75 s.
  animator->SetInteger(kAssaultAnimCount, 2);
  // At 0.5 s the magazine must hang more than 0.1 below its seat and the whole model must be off
  // its rest position.
  StepSeconds(0.5f);
  EXPECT_TRUE(in(kAssaultMagazineOutState));
  EXPECT_LT(magazine.localPosition().y, seated.y - 0.1f);
  EXPECT_GT(glm::length(model.localPosition()), 0.02f);
  // Brings the reload to 0.75 s, when the count changes to 3 and the magazine starts back in.
  StepSeconds(0.25f);
  animator->SetInteger(kAssaultAnimCount, 3);
  // Now at 1.25 s: the magazine is on its way up but has to be at least 0.02 short of its seat.
  StepSeconds(0.5f);
  EXPECT_TRUE(in(kAssaultMagazineInState));
  EXPECT_LT(magazine.localPosition().y, seated.y - 0.02f) << "still below the well before it shows";
  // Reaches 1.75 s, the full reload, so both magazine and model must be back at rest while the
  // count is still 3.
  StepSeconds(0.5f);
  EXPECT_NEAR(glm::distance(magazine.localPosition(), seated), 0.0f, 1e-4f);
  EXPECT_NEAR(glm::length(model.localPosition()), 0.0f, 1e-4f);
  animator->SetInteger(kAssaultAnimCount, 0);
  StepSeconds(0.1f);
  EXPECT_TRUE(in(kAssaultIdleState));

  // A reload called again half-way through starts the magazine out again.
  animator->SetInteger(kAssaultAnimCount, 3);
  // Stops well inside the magazine-in state, so the change to 2 has to lead straight back out
  // without passing through idle.
  StepSeconds(0.2f);
  animator->SetInteger(kAssaultAnimCount, 2);
  StepSeconds(0.2f);
  EXPECT_TRUE(in(kAssaultMagazineOutState));
}

TEST_F(AssaultRigTest, TheArmsBobWhileTheBodyWalks) {
  const AssaultRig rig = BuildAssaultRig(2, *Shipped().Assault(2), Make("Assaults"));
  SwitchOnAnimatorsOnly(rig);
  Step();
  auto* arms = rig.weaponRoot->GetComponent<sc::Animator>();
  // The first child of the weapon root is what the arms' animation moves, so the sway is read
  // there and not on the root.
  const sc::Transform& breath = rig.weaponRoot->transform().GetChild(0)->gameObject().transform();
  for (const char* flag : {"twohanded", "grounded", "jump"}) EXPECT_TRUE(arms->HasParameter(flag)) << flag;
  arms->SetFloat("speed", 4.0f);
  // Leaves time for the change from idle to walk to finish before the state is read.
  StepSeconds(0.6f);
  EXPECT_TRUE(arms->GetCurrentAnimatorStateInfo(0).IsName("Arms|Walk"));
  float sway = 0.0f;
  // The sway swings through zero, so a single frame could catch it at the centre. The largest
  // offset over 30 frames shows the real swing.
  for (int i = 0; i < 30; ++i) {
    Step();
    sway = std::max(sway, std::abs(breath.localPosition().x));
  }
  EXPECT_GT(sway, 0.004f);
  arms->SetFloat("speed", 0.0f);
  StepSeconds(0.6f);
  EXPECT_TRUE(arms->GetCurrentAnimatorStateInfo(0).IsName("Arms|Idle"));
}

// Builds each display model alone, without a rig, and measures the box around all its parts. The
// model must be centred on the origin, long in x and thin in z.
TEST_F(AssaultRigTest, DisplayModelsAreCentredRiflesThatLookDifferent) {
  std::set<std::tuple<int, int, int, size_t>> looks;  // rounded size (mm) and triangles
  for (int n = 1; n <= Shipped().assaultCount(); ++n) {
    sc::GameObject* model = BuildAssaultDisplayModel(n);
    ASSERT_NE(model, nullptr);
    // A display model is only for show and must not carry the component that shoots.
    EXPECT_EQ(model->GetComponentInChildren<game::GenericShooter_Assault>(true), nullptr);
    const auto renderers = model->GetComponentsInChildren<sc::MeshRenderer>(true);
    ASSERT_EQ(renderers.size(), 6u);
    // The box starts from the first part and grows from there; starting from an empty box at the
    // origin would always take in the origin and could hide an off-centre model.
    sc::Bounds all = renderers[0]->worldBounds();
    size_t triangles = 0;
    for (sc::MeshRenderer* r : renderers) {
      all.Encapsulate(r->worldBounds());
      triangles += r->mesh->triangleCount();
    }
    EXPECT_NEAR(glm::length(all.center), 0.0f, 0.002f) << "gun " << n;
    EXPECT_GT(all.size().x, 0.6f) << "gun " << n << " lies along +X";
    EXPECT_LT(all.size().z, 0.12f) << "gun " << n;
    // The casts drop the fraction, so 812.6 mm counts as 812. Two rifles of equal size can still
    // differ by their triangle count.
    const sc::Vector3 mm = all.size() * 1000.0f;
    looks.insert({static_cast<int>(mm.x), static_cast<int>(mm.y), static_cast<int>(mm.z), triangles});
  }
  // The set swallows duplicates, so its size equals the number of rifles only if no two look the
  // same.
  EXPECT_EQ(static_cast<int>(looks.size()), Shipped().assaultCount());

  sc::LogCapture log;
  // One past the last rifle gives null and a logged complaint; the capture has to exist before the
  // call to see it.
  EXPECT_EQ(BuildAssaultDisplayModel(Shipped().assaultCount() + 1), nullptr);
  EXPECT_TRUE(log.Contains("no assault rifle"));
}

}  // namespace
}  // namespace content
