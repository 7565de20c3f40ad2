/*
 * Checks the pieces around a creature: loading of the species data, the blood spray and splat
 * prefabs, and the glow of weak points. The loading test feeds JSON text straight to the catalogue
 * and reads back the error or the defaults. The others place an object in the headless world and
 * look at where it points or, after some steps, at how it has changed.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/creatures/blood_prefabs.h"
#include "content/creatures/creature_model.h"
#include "content/creatures/species_catalogue.h"
#include "content/creatures/weak_point_pulse.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/render/decal.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "tests/support/headless_world.h"

namespace {

using sc::Vector3;

class CreaturePartsTest : public sc::test::HeadlessWorldTest {};

TEST_F(CreaturePartsTest, CatalogueRejectsBrokenData) {
  content::SpeciesCatalogue c;
  std::string error;
  EXPECT_FALSE(content::SpeciesCatalogue::FromJson("{ not json", c, &error));
  EXPECT_FALSE(error.empty());

  // The error has to name both the species and the rejected word, so that whoever edits the data
  // can find the entry.
  const char* unknownStance = R"({"species": [{"name": "Moa", "label": "[Moa]", "armature": "Moa",
      "bodyTag": "Moa_Body", "headTag": "Moa_Head", "stance": "hopping",
      "torso": {}, "neck": {}, "head": {}, "tail": {}}]})";
  EXPECT_FALSE(content::SpeciesCatalogue::FromJson(unknownStance, c, &error));
  EXPECT_NE(error.find("Moa"), std::string::npos) << "names the species: " << error;
  EXPECT_NE(error.find("hopping"), std::string::npos) << error;

  const char* minimal = R"({"species": [{"name": "Moa", "label": "[Moa]", "armature": "Moa",
      "bodyTag": "Moa_Body", "headTag": "Moa_Head", "stance": "biped",
      "torso": {}, "neck": {}, "head": {}, "tail": {}, "colors": {"main": "#ff8000"}}]})";
  ASSERT_TRUE(content::SpeciesCatalogue::FromJson(minimal, c, &error)) << error;
  const content::SpeciesInfo* moa = c.Find("Moa");
  ASSERT_NE(moa, nullptr);
  EXPECT_EQ(moa->states[1], "Moa|Walk") << "state names default to the armature";
  // Hex 80 is 128, so the green of #ff8000 becomes 128 / 255, about 0.502.
  EXPECT_FLOAT_EQ(moa->colors.main.g, 128.0f / 255.0f);
  EXPECT_EQ(moa->hind.style, content::LegStyle::Theropod) << "bipeds stand on bird-like legs";
}

TEST_F(CreaturePartsTest, BloodSprayPointsAlongTheSurfaceNormalAndEndsItself) {
  sc::GameObject* blood = sc::Instantiate(content::BloodPartPrefab(), Vector3(3, 1, 2),
                                          sc::math::FromToRotation(sc::math::kUp, Vector3(1, 0, 0)));
  // The spray destroys itself during the test. This reference turns empty then, while the plain
  // pointer would still look valid.
  const sc::Ref<sc::GameObject> ref(blood);
  auto* ps = blood->GetComponentInChildren<sc::ParticleSystem>();
  ASSERT_NE(ps, nullptr);
  EXPECT_GT(sc::math::Dot(ps->transform().forward(), Vector3(1, 0, 0)), 0.99f) << "sprays out of the surface";
  Step(3);
  EXPECT_GT(ps->particleCount(), 0);
  StepSeconds(2.1f);
  EXPECT_FALSE(ref) << "gone after its spray";
}

TEST_F(CreaturePartsTest, BloodProjectorLaysItsSplatSevenMetresAheadFacingBack) {
  sc::GameObject* projector = sc::Instantiate(content::BloodProjectorPrefab());
  // Stands at x = 7 and looks along -x, so seven metres ahead is x = 0 at the same height, and a
  // splat facing back points along +x.
  projector->transform().SetPosition({7, 1, 0});
  projector->transform().LookAt(Vector3(0, 1, 0));
  auto* decal = projector->GetComponentInChildren<sc::Decal>();
  ASSERT_NE(decal, nullptr);
  EXPECT_LT(sc::math::Distance(decal->transform().position(), Vector3(0, 1, 0)), 1e-3f) << "on the hit point";
  EXPECT_GT(sc::math::Dot(decal->transform().up(), Vector3(1, 0, 0)), 0.99f) << "facing the projector";
}

TEST_F(CreaturePartsTest, WeakPointsPulseOnTheirOwnMaterial) {
  const content::CreatureParts parts = content::BuildCreature("Triceratops");
  ASSERT_FALSE(parts.weakPoints.empty());
  sc::GameObject* wk = parts.weakPoints.front();
  auto* renderer = wk->GetComponent<sc::MeshRenderer>();
  ASSERT_NE(renderer, nullptr);
  // Taken before material() is first called below, as that gives the renderer a material of its
  // own; the shared one must keep the emission it had.
  const sc::MaterialPtr shared = renderer->sharedMaterial();
  const sc::Color before = shared->emission;
  // Weak points start switched off, so this one has to be turned on before the steps can make it
  // pulse.
  wk->SetActive(true);
  float low = 10.0f, high = -10.0f;
  for (int i = 0; i < 60; ++i) {
    Step();
    const float r = renderer->material()->emission.r;
    low = std::min(low, r);
    high = std::max(high, r);
  }
  EXPECT_GT(high - low, 0.3f) << "it pulses";
  EXPECT_EQ(shared->emission, before) << "other creatures' weak points are left alone";
  EXPECT_GT(high, 0.5f);
}

}  // namespace
