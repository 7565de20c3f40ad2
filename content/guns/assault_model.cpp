/*
 * Turns the look in a gun's catalogue entry into vertex-coloured part meshes, and those into a
 * tree of game objects. Measure fixes the shared heights and z positions first, working down from
 * the line of sight, and the part builders then read that one Frame, so neighbouring parts meet
 * without knowing about each other. BuildAssaultMeshes runs the builders and also records the
 * points that hands, effects and clips attach to. BuildAssaultModel hangs the meshes under a
 * "Model" node, and the display functions wrap that node for showing the rifle on its own.
 */
#include "content/guns/assault_model.h"

#include <algorithm>
#include <string>

#include "content/guns/assault_rig.h"
#include "content/guns/model_shapes.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/material.h"

namespace content {
namespace {

using shapes::Section;
using sc::Color;
using sc::Vector3;

// These three colours are the same on every rifle; the others are taken from the look's body,
// metal and accent.
const Color kRubber{0.07f, 0.07f, 0.075f, 1.0f};
const Color kLens{0.3f, 0.12f, 0.12f, 1.0f};
const Color kGlass{0.08f, 0.16f, 0.26f, 1.0f};

// Dimensions every part agrees on, derived from the look.
struct Frame {
  float sightY = 0.0f;  // the view's line through the sight when aiming
  float recTop = 0.0f;  // top of the receiver (or of its rail)
  float recY = 0.0f;    // receiver centre line
  // Half extents: the receiver's underside is recY - recHalfH and its sides are at plus and minus
  // recHalfW. Measure replaces the height for a bullpup, so read it from the Frame rather than
  // assuming 0.026.
  float recHalfH = 0.026f, recHalfW = 0.021f;
  float recRear = 0.0f, recFront = 0.0f;
  float barY = 0.0f;  // bore axis
  float guardEnd = 0.0f, barrelEnd = 0.0f, muzzleZ = 0.0f;
  float gripZ = 0.0f, magazineZ = 0.0f, buttZ = 0.0f;
  bool rail = false;
};

// Height of the view's line above the receiver's top for each sight.
float SightHeight(AssaultSight sight) {
  // A larger value lowers the whole rifle and leaves the view's line where it is. BuildSight gets
  // the same distance back as recTop - sightY and stretches its mounts to fill it. The return
  // after the switch only serves a value outside the enum.
  switch (sight) {
    case AssaultSight::Irons: return 0.026f;
    case AssaultSight::RedDot: return 0.04f;
    case AssaultSight::Holographic: return 0.036f;
    case AssaultSight::Prism: return 0.042f;
  }
  return 0.04f;
}

// Works from the top down: view's line, receiver top, centre line, bore. With a red dot on a
// conventional stock, sightY is 0.055, recTop 0.055 - 0.04 = 0.015, recY 0.015 - 0.008 - 0.026 =
// -0.019 and barY -0.012. The order matters, since each value uses the ones before it.
Frame Measure(const AssaultLook& l) {
  Frame f;
  f.rail = l.sight != AssaultSight::Irons;
  // Aiming places the rifle object at kAim, 0.055 below the eye, so the eye's height in model
  // space is the same distance with the sign turned.
  f.sightY = -AssaultRigPoses::kAim.y;
  f.recTop = f.sightY - SightHeight(l.sight);
  const bool bullpup = l.stock == AssaultStock::Bullpup;
  // Must come before recY, which is measured down from the top by this half height.
  if (bullpup) f.recHalfH = 0.034f;
  // recTop is the top of the rail where there is one, so the rail's 8 mm comes off before the
  // receiver's own half height.
  f.recY = f.recTop - (f.rail ? 0.008f : 0.0f) - f.recHalfH;
  f.barY = f.recY + (bullpup ? 0.014f : 0.007f);
  if (bullpup) {
    // The action sits in the stock: the grip forward, the magazine behind it, the butt at the rear.
    f.recFront = 0.16f;
    // The two 0.16 terms cancel, so the rear lies at -receiverLength and the shell is 0.16 longer
    // than that length: 0.4 gives a rear at -0.4 and a shell of 0.56.
    f.recRear = f.recFront - l.receiverLength - 0.16f;
    f.gripZ = f.recFront - 0.05f;
    f.magazineZ = f.gripZ - 0.13f;
    f.buttZ = f.recRear;
  } else {
    f.recRear = -0.06f;
    f.recFront = f.recRear + l.receiverLength;
    f.gripZ = f.recRear + 0.055f;
    // Measured as a share of the receiver, so the well moves forward on longer ones: a length of
    // 0.2 puts it at -0.06 + 0.124 = 0.064.
    f.magazineZ = f.recRear + 0.62f * l.receiverLength;
    f.buttZ = f.recRear - 0.28f;
  }
  f.guardEnd = f.recFront + l.handguardLength;
  // barrelLength counts only the part in front of the handguard; the tube itself starts at
  // recFront.
  f.barrelEnd = f.guardEnd + l.barrelLength;
  f.muzzleZ = f.barrelEnd + (l.flashHider ? 0.055f : 0.012f);
  return f;
}

// Scales brightness and keeps alpha. The cap at 1 matters only for factors above 1.
Color Shade(const Color& c, float k) { return {std::min(c.r * k, 1.0f), std::min(c.g * k, 1.0f), std::min(c.b * k, 1.0f), c.a}; }

void BuildReceiver(sc::Mesh& m, const AssaultLook& l, const Frame& f) {
  const bool bullpup = l.stock == AssaultStock::Bullpup;
  const Color shell = bullpup ? l.body : l.metal;
  shapes::Box(m, {0, f.recY, (f.recRear + f.recFront) * 0.5f}, {2 * f.recHalfW, 2 * f.recHalfH, f.recFront - f.recRear},
              shell);
  if (bullpup) {  // a metal top over the polymer shell
    // Runs from 0.1 in front of the butt to recFront, and stands 1 mm above the shell so that the
    // two top faces do not coincide.
    shapes::Box(m, {0, f.recY + f.recHalfH - 0.004f, (f.recRear + f.recFront) * 0.5f + 0.05f},
                {2 * f.recHalfW - 0.006f, 0.01f, f.recFront - f.recRear - 0.1f}, l.metal);
  }
  // Ejection port on the right, charging handle at the rear on the left.
  const float portZ = bullpup ? f.magazineZ + 0.02f : f.recRear + 0.45f * l.receiverLength;
  // The position repeats the formula for at.ejectionPort in BuildAssaultMeshes, which lies 2 mm
  // outside this plate. Change both together, or shells will leave from beside the port.
  shapes::Box(m, {f.recHalfW, f.barY + 0.006f, portZ}, {0.004f, 0.016f, 0.05f}, Shade(l.metal, 0.6f));
  // Its centre is also at.boltPivot, written out again in BuildAssaultMeshes; the two must stay
  // equal.
  shapes::Box(m, {-f.recHalfW - 0.008f, f.recY + 0.01f, bullpup ? f.recFront - 0.03f : f.recRear + 0.03f},
              {0.016f, 0.008f, 0.012f}, l.accent);
  if (f.rail) {
    const float railRear = bullpup ? f.magazineZ - 0.04f : f.recRear + 0.01f;
    const float railLen = f.recFront - railRear;
    shapes::Box(m, {0, f.recTop - 0.004f, railRear + railLen * 0.5f}, {0.022f, 0.008f, railLen}, Shade(l.metal, 0.7f));
    // Ribs every 16 mm, standing 2 mm above recTop. The loop stops short of recFront so the last
    // rib does not hang over the front edge.
    for (float z = railRear + 0.01f; z < f.recFront - 0.005f; z += 0.016f)
      shapes::Box(m, {0, f.recTop + 0.0005f, z}, {0.024f, 0.003f, 0.006f}, Shade(l.metal, 0.55f));
  }
  // Magazine well and trigger guard.
  const float bottom = f.recY - f.recHalfH;
  // Reaches 24 mm below the receiver, while at.magazineTop is 20 mm below it, so a seated magazine
  // starts 4 mm inside the well.
  shapes::Box(m, {0, bottom - 0.012f, f.magazineZ}, {0.032f, 0.024f, 0.08f}, shell);
  shapes::Box(m, {0, bottom - 0.03f, f.gripZ + 0.04f}, {0.008f, 0.005f, 0.06f}, l.metal);
  shapes::Box(m, {0, bottom - 0.014f, f.gripZ + 0.068f}, {0.008f, 0.032f, 0.005f}, l.metal);
}

void BuildBarrel(sc::Mesh& m, const AssaultLook& l, const Frame& f) {
  const Color dark = Shade(l.metal, 0.7f);
  const float y = f.barY, z0 = f.recFront, z1 = f.guardEnd;
  shapes::Tube(m, {0, y, z0}, {0, y, f.barrelEnd}, 0.0095f, 0.0085f, 8, l.metal);
  // BuildSight stands the iron front post on this block, using the same guardEnd + 0.015 and a
  // foot 1 mm below the block's top.
  shapes::Box(m, {0, y + 0.006f, z1 + 0.015f}, {0.022f, 0.03f, 0.026f}, dark);  // gas block
  switch (l.handguard) {
    case Handguard::Slim:
      shapes::Block(m, {z0, {0, y - 0.004f}, {0.024f, 0.027f}}, {z1, {0, y - 0.002f}, {0.02f, 0.022f}}, l.body);
      break;
    case Handguard::Ribbed:
      shapes::Tube(m, {0, y, z0}, {0, y, z1}, 0.029f, 0.025f, 10, l.body);
      // A ring is 8 mm long and starts more than 10 mm before the end, so none runs past the
      // handguard.
      for (float z = z0 + 0.02f; z < z1 - 0.01f; z += 0.024f) shapes::Tube(m, {0, y, z}, {0, y, z + 0.008f}, 0.031f, 0.031f, 10, Shade(l.body, 0.7f));
      break;
    case Handguard::Rail: {
      const float mid = (z0 + z1) * 0.5f, len = z1 - z0;
      shapes::Box(m, {0, y, mid}, {0.05f, 0.05f, len}, l.metal);
      // The offset also picks the plate's shape: the axis that is not zero gets the 6 mm
      // thickness, the other the 22 mm width.
      for (const Vector3& side : {Vector3(0, 0.027f, 0), Vector3(0.027f, 0, 0), Vector3(-0.027f, 0, 0), Vector3(0, -0.027f, 0)})
        shapes::Box(m, Vector3(0, y, mid) + side, {side.x != 0 ? 0.006f : 0.022f, side.y != 0 ? 0.006f : 0.022f, len - 0.01f}, dark);
      break;
    }
  }
  if (l.flashHider) {
    shapes::Tube(m, {0, y, f.barrelEnd}, {0, y, f.muzzleZ}, 0.013f, 0.013f, 8, dark);
    for (float a : {0.0f, 90.0f, 180.0f, 270.0f})
      shapes::Box(m, {0, y, f.muzzleZ - 0.018f}, {0.029f, 0.004f, 0.03f}, kRubber, sc::math::Euler(0, 0, a));
  } else {
    shapes::Tube(m, {0, y, f.barrelEnd}, {0, y, f.muzzleZ}, 0.011f, 0.011f, 8, dark);
  }
  if (l.foregrip) {
    // at.foreGrip uses the same 0.45 share of the handguard, so the hand lands on this grip only
    // while both agree.
    const float z = z0 + 0.45f * (z1 - z0);
    shapes::Tube(m, {0, y - 0.026f, z}, {0, y - 0.1f, z - 0.01f}, 0.014f, 0.013f, 8, Shade(l.body, 0.8f));
  }
}

void BuildStock(sc::Mesh& m, const AssaultLook& l, const Frame& f) {
  const float y = f.recY, r = f.recRear, b = f.buttZ;
  switch (l.stock) {
    case AssaultStock::Fixed:
      shapes::Block(m, {b, {0, y - 0.028f}, {0.021f, 0.058f}}, {r, {0, y - 0.004f}, {0.019f, 0.024f}}, l.body);
      shapes::Box(m, {0, y - 0.028f, b - 0.006f}, {0.044f, 0.118f, 0.012f}, kRubber);
      break;
    case AssaultStock::Collapsible:
      // Ends 0.2 behind the receiver, inside the stock body, which reaches forward to 0.15 behind
      // it. Shortening either by more than 0.05 opens a gap.
      shapes::Tube(m, {0, y + 0.006f, r}, {0, y + 0.006f, r - 0.2f}, 0.0145f, 0.0145f, 8, l.metal);
      shapes::Block(m, {b, {0, y - 0.014f}, {0.021f, 0.05f}}, {b + 0.13f, {0, y - 0.0f}, {0.02f, 0.026f}}, l.body);
      shapes::Box(m, {0, y + 0.03f, b + 0.06f}, {0.03f, 0.014f, 0.1f}, l.body);  // cheek riser
      shapes::Box(m, {0, y - 0.014f, b - 0.006f}, {0.044f, 0.104f, 0.012f}, kRubber);
      break;
    case AssaultStock::Skeleton:
      shapes::Tube(m, {0, y + 0.008f, r}, {0, y + 0.008f, b}, 0.01f, 0.01f, 8, l.body);
      shapes::Tube(m, {0, y - 0.045f, r - 0.01f}, {0, y - 0.07f, b}, 0.008f, 0.008f, 8, l.body);
      shapes::Box(m, {0, y - 0.03f, b}, {0.036f, 0.12f, 0.016f}, l.body);
      shapes::Box(m, {0, y - 0.03f, b - 0.012f}, {0.04f, 0.124f, 0.008f}, kRubber);
      break;
    case AssaultStock::Bullpup:
      // The receiver shell already forms the stock here, with buttZ equal to recRear, so only the
      // cheek rest and butt pad are added.
      shapes::Box(m, {0, y + f.recHalfH + 0.008f, b + 0.1f}, {0.03f, 0.016f, 0.16f}, Shade(l.body, 0.8f));  // cheek rest
      shapes::Box(m, {0, y - 0.006f, b - 0.008f}, {0.046f, 2 * f.recHalfH + 0.02f, 0.016f}, kRubber);
      break;
  }
}

sc::Quaternion GripTilt() { return sc::math::Euler(18, 0, 0); }  // bottom of the grip leans back

void BuildGrip(sc::Mesh& m, const AssaultLook& l, const Frame& f) {
  const float top = f.recY - f.recHalfH;
  shapes::Box(m, {0, top - 0.045f, f.gripZ}, {0.028f, 0.095f, 0.034f}, Shade(l.body, 0.85f), GripTilt());
  // Sits 0.049 below the centre of the grip, and at 18 degrees that drop moves it back by 0.049 *
  // tan 18 = 0.016, hence the z offset. A new tilt needs a new offset.
  shapes::Box(m, {0, top - 0.094f, f.gripZ - 0.016f}, {0.03f, 0.008f, 0.04f}, Shade(l.body, 0.6f), GripTilt());
}

// A magazine hanging from its origin, curving forward by up to 35 degrees along its length.
void BuildMagazine(sc::Mesh& m, const AssaultLook& l) {
  constexpr int kSegments = 6;
  const float seg = l.magazineLength / kSegments;
  const float bend = 35.0f * l.magazineCurve;
  Vector3 at(0.0f);
  const Color body = Shade(l.metal, 0.95f);
  for (int i = 0; i < kSegments; ++i) {
    // Each segment takes the angle at its middle: at full curve the first leans 2.9 degrees and
    // the last 32.1. The minus sign swings the lower end towards +Z.
    const float angle = -bend * (static_cast<float>(i) + 0.5f) / kSegments;
    const sc::Quaternion q = sc::math::Euler(angle, 0, 0);
    const Vector3 down = q * Vector3(0, -1, 0);
    // The extra 4 percent of length overlaps neighbouring segments and covers the wedge that opens
    // between them on the outside of the curve.
    shapes::Box(m, at + down * (seg * 0.5f), {0.026f, seg * 1.04f, 0.07f}, body, q);
    at += down * seg;
  }
  const sc::Quaternion q = sc::math::Euler(-bend, 0, 0);
  shapes::Box(m, at + q * Vector3(0, -0.004f, 0.002f), {0.03f, 0.008f, 0.078f}, l.accent, q);
}

// About the sight part's origin, on the view's line at the rear of the sight.
void BuildSight(sc::Mesh& m, const AssaultLook& l, const Frame& f) {
  const Color housing = Shade(l.metal, 0.85f);
  // Heights here are relative to the view's line at y = 0, so base is negative, the sight height
  // with its sign turned: -0.026 for irons.
  const float base = f.recTop - f.sightY, barY = f.barY - f.sightY;
  switch (l.sight) {
    case AssaultSight::Irons: {
      // Rear aperture over the receiver, front post on the gas block.
      shapes::Box(m, {0, (base - 0.008f) * 0.5f, 0.0f}, {0.03f, -base - 0.008f, 0.014f}, housing);
      for (const Vector3& side : {Vector3(0, 0.007f, 0), Vector3(0, -0.007f, 0), Vector3(0.007f, 0, 0), Vector3(-0.007f, 0, 0)})
        shapes::Box(m, side, {side.x != 0 ? 0.004f : 0.018f, side.y != 0 ? 0.004f : 0.018f, 0.006f}, housing);
      const float z = f.guardEnd + 0.015f;
      // Runs from the gas block up to 2 mm below the line, so the aiming point itself stays
      // uncovered.
      shapes::Box(m, {0, (barY + 0.02f - 0.002f) * 0.5f, z}, {0.004f, -0.002f - barY - 0.02f, 0.004f}, housing);
      for (float side : {-1.0f, 1.0f}) shapes::Box(m, {side * 0.012f, -0.01f, z}, {0.004f, 0.03f, 0.01f}, l.accent);
      break;
    }
    case AssaultSight::RedDot:
      shapes::Box(m, {0, (base - 0.014f) * 0.5f, 0.035f}, {0.026f, -base - 0.014f, 0.04f}, housing);
      shapes::Tube(m, {0, 0, 0.0f}, {0, 0, 0.07f}, 0.018f, 0.02f, 10, housing);
      shapes::Tube(m, {0, 0.019f, 0.03f}, {0, 0.026f, 0.03f}, 0.007f, 0.007f, 8, l.accent);
      shapes::Tube(m, {0, 0, 0.07f}, {0, 0, 0.072f}, 0.017f, 0.017f, 10, kLens);
      break;
    case AssaultSight::Holographic: {
      shapes::Box(m, {0, base + 0.008f, 0.05f}, {0.04f, 0.016f, 0.1f}, housing);
      for (float side : {-1.0f, 1.0f}) shapes::Box(m, {side * 0.019f, 0.0f, 0.075f}, {0.004f, 0.038f, 0.045f}, housing);
      shapes::Box(m, {0, 0.019f, 0.075f}, {0.042f, 0.004f, 0.045f}, housing);
      shapes::Box(m, {0.024f, base + 0.012f, 0.03f}, {0.008f, 0.01f, 0.02f}, l.accent);
      break;
    }
    case AssaultSight::Prism:
      shapes::Box(m, {0, (base - 0.012f) * 0.5f, 0.06f}, {0.026f, -base - 0.012f, 0.06f}, housing);
      shapes::Tube(m, {0, 0, 0.0f}, {0, 0, 0.03f}, 0.02f, 0.016f, 10, housing);
      shapes::Tube(m, {0, 0, 0.03f}, {0, 0, 0.09f}, 0.016f, 0.016f, 10, housing);
      shapes::Tube(m, {0, 0, 0.09f}, {0, 0, 0.125f}, 0.016f, 0.023f, 10, housing);
      shapes::Tube(m, {0.016f, 0, 0.06f}, {0.024f, 0, 0.06f}, 0.008f, 0.008f, 8, l.accent);
      shapes::Tube(m, {0, 0, 0.125f}, {0, 0, 0.127f}, 0.021f, 0.021f, 10, kGlass);
      break;
  }
}

}  // namespace

// The receiver, barrel, stock and grip meshes are in model space, but the magazine and sight are
// built about their own origins and are only right when placed at at.magazineTop and sightLine.
AssaultMeshes BuildAssaultMeshes(const GunSpec& gun) {
  const AssaultLook& l = gun.assaultLook;
  const Frame f = Measure(l);
  AssaultMeshes out;
  RifleGeometry& at = out.at;
  out.sightLine = {0, f.sightY, 0};
  at.receiverY = f.recY;
  at.barrelY = f.barY;
  at.muzzle = {0, f.barY, f.muzzleZ};
  const bool bullpup = l.stock == AssaultStock::Bullpup;
  at.ejectionPort = {f.recHalfW + 0.004f, f.barY + 0.006f, bullpup ? f.magazineZ + 0.02f : f.recRear + 0.45f * l.receiverLength};
  at.boltPivot = {-f.recHalfW - 0.008f, f.recY + 0.01f, bullpup ? f.recFront - 0.03f : f.recRear + 0.03f};
  at.magazineTop = {0, f.recY - f.recHalfH - 0.02f, f.magazineZ};
  at.rearGrip = {0, f.recY - f.recHalfH - 0.04f, f.gripZ - 0.01f};
  at.foreGrip = l.foregrip ? Vector3(0, f.barY - 0.07f, f.recFront + 0.45f * l.handguardLength - 0.01f)
                           : Vector3(0, f.barY - 0.04f, f.recFront + 0.5f * l.handguardLength);

  sc::Mesh receiver, barrel, stock, grip, magazine, sight;
  BuildReceiver(receiver, l, f);
  BuildBarrel(barrel, l, f);
  BuildStock(stock, l, f);
  BuildGrip(grip, l, f);
  BuildMagazine(magazine, l);
  BuildSight(sight, l, f);
  // Finish is handed each mesh by move, so the local meshes must not be used after this.
  out.receiver = shapes::Finish(std::move(receiver), "AssaultReceiver");
  out.barrel = shapes::Finish(std::move(barrel), "AssaultBarrel");
  out.stock = shapes::Finish(std::move(stock), "AssaultStock");
  out.grip = shapes::Finish(std::move(grip), "AssaultGrip");
  out.magazine = shapes::Finish(std::move(magazine), "AssaultMagazine");
  out.sight = shapes::Finish(std::move(sight), "AssaultSight");
  return out;
}

AssaultModel BuildAssaultModel(const GunSpec& gun, sc::GameObject* parent, int layer) {
  const AssaultMeshes meshes = BuildAssaultMeshes(gun);
  // One material serves all the parts, so a change to it shows on the whole rifle; the colours
  // differ through the vertices.
  const sc::MaterialPtr material = sc::Material::Lit();
  material->name = "AssaultRifle";
  AssaultModel model;
  model.at = meshes.at;
  model.root = sc::GameObject::Create("Model", parent);
  model.root->SetLayer(layer);
  const Vector3 origin(0.0f);
  model.receiver = shapes::AddPart("Receiver", model.root, meshes.receiver, material, origin, layer);
  model.barrel = shapes::AddPart("Barrel", model.root, meshes.barrel, material, origin, layer);
  model.stock = shapes::AddPart("Stock", model.root, meshes.stock, material, origin, layer);
  model.grip = shapes::AddPart("Grip", model.root, meshes.grip, material, origin, layer);
  // Having its origin at its top lets the magazine be moved as a part of its own, starting from
  // this seat.
  model.magazine = shapes::AddPart("Magazine", model.root, meshes.magazine, material, meshes.at.magazineTop, layer);
  model.sight = shapes::AddPart("Sight", model.root, meshes.sight, material, meshes.sightLine, layer);
  return model;
}

sc::GameObject* BuildAssaultDisplayModel(const GunSpec& gun, sc::GameObject* parent) {
  sc::GameObject* root = sc::GameObject::Create("AssaultDisplay_" + std::to_string(gun.number), parent);
  sc::GameObject* turn = sc::GameObject::Create("Turn", root);
  // The turn has a node of its own, which leaves the model's node unrotated for the centring
  // below.
  turn->transform().SetLocalRotation(sc::math::Euler(0.0f, 90.0f, 0.0f));  // model +Z onto +X
  const AssaultModel model = BuildAssaultModel(gun, turn);
  shapes::CentreOnParts(model.root, model.parts());
  return root;
}

sc::GameObject* BuildAssaultDisplayModel(int gunNumber, sc::GameObject* parent) {
  // The lookup comes before any object is created, so an unknown number leaves nothing behind
  // under the parent. Callers must check for null.
  const GunSpec* gun = DefaultGunCatalogue().Assault(gunNumber);
  if (!gun) {
    sc::Log::Error("Guns: no assault rifle {} in the catalogue", gunNumber);
    return nullptr;
  }
  return BuildAssaultDisplayModel(*gun, parent);
}

}  // namespace content
