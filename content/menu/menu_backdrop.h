#pragma once
// The 3D world behind the menu: low-poly hills in evening fog under a warm sky, trees, and two
// creature silhouettes on the ridge that breathe and look around; plus the armoury's turntable,
// seen by a second camera drawn over the first so a gun model is never hidden by the hills.
namespace sc {
class Camera;
class GameObject;
}  // namespace sc

namespace content {

// The layer of the armoury's gun models: only the gun camera draws it.
inline constexpr int kGunDisplayLayer = 13;

struct MenuBackdrop {
  sc::Camera* camera = nullptr;        // the main camera ("MainCamera")
  sc::Camera* gunCamera = nullptr;     // draws only kGunDisplayLayer, after the main camera
  sc::GameObject* gunStage = nullptr;  // parent of the gun models, in front of the gun camera
};

// Builds the backdrop under the world being built.
MenuBackdrop BuildMenuBackdrop();

// Height of the backdrop terrain at (x, z).
float MenuTerrainHeight(float x, float z);

}  // namespace content
