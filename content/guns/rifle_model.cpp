/*
 * Turns a gun's catalogue look into five vertex-coloured meshes, and those into a small object
 * tree. Measure first derives the shared dimensions, and the part builders read them so that
 * scope, rail, receiver and barrel meet. BuildRifleMeshes also records where the muzzle, port,
 * bolt, magazine and hands are, and BuildRifleModel hangs the meshes under one root. The display
 * variants wrap that same model in a turned, centred holder. Vertices are in model space except
 * those of the bolt and magazine, which are about their own origins.
 */
#include "content/guns/rifle_model.h"

#include <algorithm>

#include "content/guns/model_shapes.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/material.h"

namespace content {
namespace {

using shapes::Section;
using sc::Color;
using sc::Vector2;
using sc::Vector3;

Color Shade(const Color& c, float k) { return {std::min(c.r * k, 1.0f), std::min(c.g * k, 1.0f), std::min(c.b * k, 1.0f), c.a}; }

const Color kRubber{0.07f, 0.07f, 0.075f, 1.0f};
const Color kLens{0.08f, 0.16f, 0.26f, 1.0f};

// Dimensions every part agrees on, derived from the look.
struct Frame {
  float s = 0.02f;           // scope tube radius
  float scopeLength = 0.3f;
  float railTop = 0.0f;      // top of the rail under the scope rings
  float recY = 0.0f;         // receiver centre line
  // Half extents, unlike the full sizes shapes::Box takes. Measure leaves these and the two z ends
  // below at their defaults, so every rifle has the same receiver.
  float recHalfH = 0.021f, recHalfW = 0.02f;
  float recRear = -0.03f, recFront = 0.21f;
  float barY = 0.0f;         // bore axis
  float barrelLength = 0.6f;
  float barrelEnd = 0.0f;    // barrel tip before a brake
  float muzzleZ = 0.0f;
  float foreEndEnd = 0.0f;
};

Frame Measure(const GunLook& l) {
  Frame f;
  f.s = l.scopeRadius;
  f.scopeLength = l.scopeLength;
  f.railTop = -(f.s + 0.016f);
  f.recY = f.railTop - f.recHalfH;
  f.barY = f.recY + 0.004f;
  f.barrelLength = l.barrelLength;
  f.barrelEnd = f.recFront + l.barrelLength;
  // The brake is 0.06 long and the plain crown 0.006; BuildBarrel draws both to end exactly here,
  // so change the lengths together.
  f.muzzleZ = f.barrelEnd + (l.muzzleBrake ? 0.06f : 0.006f);
  float reach = 0.55f;
  switch (l.stock) {
    case StockStyle::Classic: reach = 0.55f; break;
    case StockStyle::Thumbhole: reach = 0.5f; break;
    case StockStyle::Skeleton: reach = 0.6f; break;
    case StockStyle::Chassis: reach = 0.65f; break;
  }
  // Reach is the share of the barrel the fore-end covers: a Classic with a 0.6 barrel ends at 0.21
  // + 0.33 = 0.54. The smallest share, 0.5, still covers the front hand's hold at 0.25.
  f.foreEndEnd = f.recFront + reach * l.barrelLength;
  return f;
}

void BuildScope(sc::Mesh& m, const GunLook& l, const Frame& f) {
  const float s = f.s, S = f.scopeLength;
  const Color tube = Shade(l.metal, 0.85f);
  shapes::Tube(m, {0, 0, 0}, {0, 0, 0.07f}, 1.3f * s, s, 10, tube);  // eyepiece
  shapes::Tube(m, {0, 0, 0.07f}, {0, 0, S - 0.09f}, s, s, 10, tube);
  shapes::Tube(m, {0, 0, S - 0.09f}, {0, 0, S - 0.03f}, s, 1.65f * s, 10, tube);  // objective bell
  shapes::Tube(m, {0, 0, S - 0.03f}, {0, 0, S}, 1.65f * s, 1.65f * s, 10, tube);
  shapes::Tube(m, {0, 0, S}, {0, 0, S + 0.002f}, 1.45f * s, 1.45f * s, 10, kLens);
  shapes::Tube(m, {0, 0, -0.002f}, {0, 0, 0.0f}, 1.1f * s, 1.1f * s, 10, kLens);
  // Turrets: elevation on top, windage on the right, with coloured caps.
  const float zt = 0.07f + (S - 0.16f) * 0.5f;
  // Each turret starts at 0.8 of the tube radius, inside the tube, so no gap shows at the curved
  // wall. zt is the middle of the main tube: for a 0.3 scope, 0.07 + 0.07 = 0.14.
  shapes::Tube(m, {0, 0.8f * s, zt}, {0, s + 0.016f, zt}, 0.011f, 0.011f, 8, tube);
  shapes::Tube(m, {0, s + 0.016f, zt}, {0, s + 0.021f, zt}, 0.0125f, 0.0125f, 8, l.accent);
  shapes::Tube(m, {0.8f * s, 0, zt}, {s + 0.014f, 0, zt}, 0.01f, 0.01f, 8, tube);
  shapes::Tube(m, {s + 0.014f, 0, zt}, {s + 0.019f, 0, zt}, 0.011f, 0.011f, 8, l.accent);
  // Rings down to the rail.
  for (float z : {0.075f, std::max(0.16f, S - 0.11f)}) {
    shapes::Tube(m, {0, 0, z - 0.008f}, {0, 0, z + 0.008f}, 1.14f * s, 1.14f * s, 10, l.accent);
    // The post spans the gap from tube to rail with 1 mm sunk into each. For a radius of 0.02 it
    // runs from -0.019 down to -0.037, between the tube's underside at -0.02 and the rail top at
    // -0.036.
    shapes::Box(m, {0, (f.railTop - s) * 0.5f, z}, {0.016f, -s - f.railTop + 0.002f, 0.016f}, l.accent);
  }
}

void BuildBarrel(sc::Mesh& m, const GunLook& l, const Frame& f) {
  const Color metal = l.metal, dark = Shade(l.metal, 0.7f);
  shapes::Box(m, {0, f.recY, (f.recRear + f.recFront) * 0.5f}, {2 * f.recHalfW, 2 * f.recHalfH, f.recFront - f.recRear}, metal);
  // The rail must reach past the front ring. A 0.3 scope has that ring's post ending at 0.198 and
  // the rail at 0.22; with a short scope the rail stops at the receiver's front instead.
  const float railFront = std::max(f.recFront, f.scopeLength - 0.08f);
  shapes::Box(m, {0, f.railTop - 0.004f, (f.recRear + railFront) * 0.5f}, {0.022f, 0.008f, railFront - f.recRear}, dark);
  shapes::Tube(m, {0, f.barY, f.recFront}, {0, f.barY, f.recFront + 0.08f}, 0.0145f, 0.0145f, 8, metal);
  shapes::Tube(m, {0, f.barY, f.recFront + 0.08f}, {0, f.barY, f.barrelEnd}, 0.0135f, 0.0095f, 8, metal);
  if (l.muzzleBrake) {
    shapes::Box(m, {0, f.barY, f.barrelEnd + 0.03f}, {0.032f, 0.026f, 0.06f}, dark);
    for (float dz : {0.018f, 0.04f}) shapes::Box(m, {0, f.barY, f.barrelEnd + dz}, {0.036f, 0.012f, 0.008f}, kRubber);
  } else {
    shapes::Tube(m, {0, f.barY, f.barrelEnd}, {0, f.barY, f.muzzleZ}, 0.011f, 0.011f, 8, dark);
  }
  if (l.bipod) {
    // Folded forward under the barrel, hinged at the end of the fore-end.
    const float z0 = f.foreEndEnd - 0.02f, y0 = f.barY - 0.036f;
    shapes::Box(m, {0, y0, z0}, {0.034f, 0.016f, 0.034f}, dark);
    for (float side : {-1.0f, 1.0f}) {
      const Vector3 top(side * 0.012f, y0, z0 + 0.01f), foot(side * 0.014f, f.barY - 0.024f, z0 + 0.2f);
      shapes::Tube(m, top, foot, 0.0055f, 0.0045f, 6, metal);
      shapes::Ball(m, foot, 0.008f, kRubber, 6);
    }
  }
}

void TriggerGroup(sc::Mesh& m, const GunLook& l, const Frame& f) {
  shapes::Box(m, {0, f.recY - 0.047f, -0.005f}, {0.008f, 0.005f, 0.065f}, l.metal);
  shapes::Box(m, {0, f.recY - 0.034f, 0.026f}, {0.008f, 0.028f, 0.005f}, l.metal);
  shapes::Box(m, {0, f.recY - 0.034f, 0.0f}, {0.005f, 0.018f, 0.005f}, l.metal, sc::math::Euler(15, 0, 0));
}

sc::Quaternion GripTilt() { return sc::math::Euler(20, 0, 0); }  // bottom of the grip leans back

// The stock, grip and fore-end; returns where the trigger hand holds.
Vector3 BuildStock(sc::Mesh& m, const GunLook& l, const Frame& f) {
  const Color body = l.body, dark = Shade(l.body, 0.75f);
  const float y = f.recY, by = f.barY;
  Vector3 grip(0.0f);
  // A Block joins two cross-sections, each given as z, centre and half size, while a Box takes
  // full sizes. Classic and Thumbhole repeat a section where two stock blocks meet, so the surface
  // runs on without a step. Every case also sets the grip, so a new style needs one here and a
  // reach in Measure.
  switch (l.stock) {
    case StockStyle::Classic:
      shapes::Block(m, {-0.36f, {0, y - 0.035f}, {0.021f, 0.062f}}, {-0.13f, {0, y - 0.01f}, {0.019f, 0.03f}}, body);
      shapes::Block(m, {-0.13f, {0, y - 0.01f}, {0.019f, 0.03f}}, {-0.03f, {0, y - 0.002f}, {0.02f, 0.022f}}, body);
      shapes::Box(m, {0, y - 0.035f, -0.366f}, {0.044f, 0.128f, 0.012f}, kRubber);
      shapes::Block(m, {-0.03f, {0, by - 0.018f}, {0.025f, 0.027f}}, {f.foreEndEnd, {0, by - 0.012f}, {0.019f, 0.017f}}, body);
      grip = {0, y - 0.012f, -0.085f};
      break;
    case StockStyle::Thumbhole:
      shapes::Block(m, {-0.35f, {0, y + 0.008f}, {0.02f, 0.018f}}, {-0.03f, {0, y + 0.004f}, {0.02f, 0.018f}}, body);
      shapes::Block(m, {-0.35f, {0, y - 0.085f}, {0.02f, 0.02f}}, {-0.17f, {0, y - 0.07f}, {0.018f, 0.016f}}, body);
      shapes::Block(m, {-0.17f, {0, y - 0.07f}, {0.018f, 0.016f}}, {-0.1f, {0, y - 0.095f}, {0.017f, 0.014f}}, body);
      shapes::Box(m, {0, y - 0.038f, -0.345f}, {0.042f, 0.13f, 0.03f}, body);
      shapes::Box(m, {0, y - 0.06f, -0.085f}, {0.03f, 0.085f, 0.034f}, dark, GripTilt());
      shapes::Box(m, {0, y - 0.038f, -0.365f}, {0.044f, 0.134f, 0.012f}, kRubber);
      shapes::Block(m, {-0.03f, {0, by - 0.02f}, {0.027f, 0.03f}}, {f.foreEndEnd, {0, by - 0.016f}, {0.024f, 0.022f}}, body);
      grip = {0, y - 0.055f, -0.08f};
      break;
    case StockStyle::Skeleton:
      shapes::Tube(m, {0, y + 0.006f, -0.03f}, {0, y + 0.006f, -0.33f}, 0.011f, 0.011f, 8, body);
      shapes::Tube(m, {0, y - 0.1f, -0.1f}, {0, y - 0.09f, -0.33f}, 0.009f, 0.009f, 8, body);
      shapes::Box(m, {0, y - 0.042f, -0.34f}, {0.04f, 0.15f, 0.018f}, body);
      shapes::Box(m, {0, y - 0.042f, -0.353f}, {0.042f, 0.152f, 0.008f}, kRubber);
      shapes::Box(m, {0, y + 0.026f, -0.2f}, {0.03f, 0.022f, 0.1f}, l.accent);
      shapes::Box(m, {0, y - 0.06f, -0.075f}, {0.03f, 0.09f, 0.034f}, dark, GripTilt());
      shapes::Tube(m, {0, by, 0.0f}, {0, by, f.foreEndEnd}, 0.027f, 0.027f, 8, body);
      grip = {0, y - 0.055f, -0.07f};
      break;
    case StockStyle::Chassis:
      shapes::Block(m, {-0.35f, {0, y - 0.03f}, {0.022f, 0.062f}}, {-0.12f, {0, y - 0.015f}, {0.02f, 0.035f}}, body);
      shapes::Box(m, {0, y + 0.04f, -0.23f}, {0.026f, 0.024f, 0.13f}, l.accent);
      for (float z : {-0.27f, -0.19f}) shapes::Box(m, {0, y + 0.022f, z}, {0.008f, 0.02f, 0.008f}, l.metal);
      shapes::Block(m, {-0.12f, {0, y - 0.025f}, {0.024f, 0.028f}}, {f.recFront, {0, y - 0.03f}, {0.025f, 0.022f}}, body);
      shapes::Box(m, {0, y - 0.1f, -0.3f}, {0.02f, 0.03f, 0.04f}, dark);
      shapes::Box(m, {0, y - 0.07f, -0.07f}, {0.03f, 0.09f, 0.034f}, dark, GripTilt());
      shapes::Box(m, {0, y - 0.03f, -0.358f}, {0.046f, 0.13f, 0.016f}, kRubber);
      shapes::Tube(m, {0, by - 0.004f, f.recFront - 0.01f}, {0, by - 0.004f, f.foreEndEnd}, 0.03f, 0.03f, 6, body);
      grip = {0, y - 0.062f, -0.065f};
      break;
  }
  TriggerGroup(m, l, f);
  return grip;
}

// Built about the bolt's own axis (z), so a turn about z swings the handle without shifting the
// body. The knob rests about 17 degrees below level; the clips' 62 degree lift takes it to about
// 45 above.
void BuildBolt(sc::Mesh& m, const GunLook& l) {
  shapes::Tube(m, {0, 0, -0.02f}, {0, 0, 0.03f}, 0.0095f, 0.0095f, 8, Shade(l.metal, 1.4f));
  shapes::Tube(m, {0.012f, 0, 0}, {0.05f, -0.014f, -0.008f}, 0.0045f, 0.0045f, 6, l.metal);
  shapes::Ball(m, {0.053f, -0.016f, -0.009f}, 0.0095f, l.accent, 8);
}

// The top is at the origin and the box hangs down, so the part's position is the point where it
// meets the receiver. Depth grows 1 cm a round and stops at ten: 5 rounds give 0.07, 20 give 0.12.
void BuildMagazine(sc::Mesh& m, const GunSpec& g) {
  const float depth = 0.02f + 0.01f * static_cast<float>(std::min(g.rifle.magazine, 10));
  shapes::Box(m, {0, -depth * 0.5f, 0}, {0.034f, depth, 0.07f}, Shade(g.look.metal, 0.9f));
  shapes::Box(m, {0, -depth - 0.003f, 0}, {0.037f, 0.006f, 0.075f}, g.look.accent);
}

}  // namespace

RifleMeshes BuildRifleMeshes(const GunSpec& gun) {
  const GunLook& l = gun.look;
  const Frame f = Measure(l);
  RifleMeshes out;
  RifleGeometry& at = out.at;
  at.receiverY = f.recY;
  at.barrelY = f.barY;
  at.muzzle = {0, f.barY, f.muzzleZ};
  at.ejectionPort = {f.recHalfW + 0.004f, f.barY + 0.012f, 0.12f};
  at.boltPivot = {0, f.barY + 0.006f, 0.15f};
  at.magazineTop = {0, f.recY - f.recHalfH, 0.1f};
  at.foreGrip = {0, f.barY - 0.04f, f.recFront + 0.25f * f.barrelLength};

  sc::Mesh stock, barrel, scope, bolt, magazine;
  at.rearGrip = BuildStock(stock, l, f);
  BuildBarrel(barrel, l, f);
  BuildScope(scope, l, f);
  BuildBolt(bolt, l);
  BuildMagazine(magazine, gun);
  out.stock = shapes::Finish(std::move(stock), "RifleStock");
  out.barrel = shapes::Finish(std::move(barrel), "RifleBarrel");
  out.scope = shapes::Finish(std::move(scope), "RifleScope");
  out.bolt = shapes::Finish(std::move(bolt), "RifleBolt");
  out.magazine = shapes::Finish(std::move(magazine), "RifleMagazine");
  return out;
}

RifleModel BuildRifleModel(const GunSpec& gun, sc::GameObject* parent, int layer) {
  const RifleMeshes meshes = BuildRifleMeshes(gun);
  const sc::MaterialPtr material = sc::Material::Lit();
  material->name = "Rifle";
  RifleModel model;
  model.at = meshes.at;
  // The clips reach parts by path, such as Model/Bolt, so the names Model, Bolt and Magazine must
  // match rifle_clips.h; otherwise those tracks would have no target.
  model.root = sc::GameObject::Create("Model", parent);
  model.root->SetLayer(layer);
  model.stock = shapes::AddPart("Stock", model.root, meshes.stock, material, Vector3(0.0f), layer);
  model.barrel = shapes::AddPart("Barrel", model.root, meshes.barrel, material, Vector3(0.0f), layer);
  model.scope = shapes::AddPart("Scope", model.root, meshes.scope, material, Vector3(0.0f), layer);
  // The bolt and magazine alone get an offset, as their vertices are about their own origins. The
  // clips use these same points as rest positions, so animated and still poses agree.
  model.bolt = shapes::AddPart("Bolt", model.root, meshes.bolt, material, meshes.at.boltPivot, layer);
  model.magazine = shapes::AddPart("Magazine", model.root, meshes.magazine, material, meshes.at.magazineTop, layer);
  return model;
}

sc::GameObject* BuildGunDisplayModel(const GunSpec& gun, sc::GameObject* parent) {
  // Three levels keep the jobs apart: the root stays free for the caller to spin, Turn holds the
  // fixed quarter turn, and Model is what gets centred.
  sc::GameObject* root = sc::GameObject::Create("GunDisplay_" + std::to_string(gun.number), parent);
  sc::GameObject* turn = sc::GameObject::Create("Turn", root);
  turn->transform().SetLocalRotation(sc::math::Euler(0.0f, 90.0f, 0.0f));  // model +Z onto +X
  const RifleModel model = BuildRifleModel(gun, turn);
  shapes::CentreOnParts(model.root, model.parts());
  return root;
}

sc::GameObject* BuildGunDisplayModel(int gunNumber, sc::GameObject* parent) {
  // Looks among the sniper rifles only. Callers must be ready for null, and in that case no object
  // has been created.
  const GunSpec* gun = DefaultGunCatalogue().Sniper(gunNumber);
  if (!gun) {
    sc::Log::Error("Guns: no sniper rifle {} in the catalogue", gunNumber);
    return nullptr;
  }
  return BuildGunDisplayModel(*gun, parent);
}

}  // namespace content
