#pragma once
// The creature viewer's camera, on the object with the Camera. It orbits (free), follows (chase)
// or watches (lock) one creature of `target`, zooms with the scroll wheel, and draws a side panel
// (OnGUI) with the keys, the frame rate, screen and camera toggles and the current creature's
// settings: level of detail, AI, body and eye skins, size, and the next creature.
//
// The species is read from the name of the creature's first child ("Rap", "Anky", ...); the
// creature is driven only through its body controller's shared fields (body_controller.h). The
// panel reads them once per creature (`load`), then, while the panel is shown, writes its own
// values back every frame; a creature of no known species is never written.
//
// The panel opens when the pointer touches the left edge (x < 5) and closes once it leaves the
// panel (x > 240). Wireframe drawing is the camera's own flag, set every frame before the camera
// draws; other cameras never draw in wireframe.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace sc {
class Camera;
class GameObject;
}  // namespace sc

namespace game {

class BodyController;

class cam_cs : public sc::Component {
 public:
  enum CameraMode : int { kFree = 0, kChase = 1, kLock = 2 };

  struct Species {
    std::string_view child;  // name of the creature's first child
    std::string_view title;
    float yadd, distance;
  };
  static const std::array<Species, 13>& SpeciesTable();
  // The row for a creature root, by its first child's name; null when none matches.
  static const Species* SpeciesOf(const sc::GameObject* creature);

  static constexpr float kPanelWidth = 240.0f;
  static constexpr float kOpenBelowX = 5.0f;
  static constexpr float kZoomStep = 2.0f;
  static constexpr float kZoomOutLimit = 100.0f;
  static constexpr float kScaleMin = 0.05f, kScaleMax = 0.5f;

  std::vector<sc::Ref<sc::GameObject>> target;  // creature roots, set by the scene

  void Awake() override;
  void Update() override;
  void OnGUI() override;

  // Read-back for tools and tests.
  int cameraMode() const { return cammode; }
  bool wireframeOn() const { return wireframe; }
  bool panelShown() const { return gui; }
  bool loaded() const { return load; }
  int current() const { return dino; }
  const std::string& title() const { return name; }
  float zoomValue() const { return zoom; }
  float distanceValue() const { return distance; }
  float yaw() const { return x; }
  float pitch() const { return y; }
  float framesPerSecond() const { return fps; }

 private:
  sc::GameObject* CurrentTarget() const;
  void CountFrames();
  void Zoom();
  void PlaceCamera(const sc::Transform& at);
  void SyncSpecies();
  void DrawPanel();

  // One reference per species controller, in SpeciesTable() order (ptera, ovi, steg, anky,
  // spino, brach, comp, rex, rap, dilo, para, dime, tric); set when a creature of that species
  // is read.
  std::array<sc::Ref<BodyController>, 13> species;
  int cammode = kFree;
  bool wireframe = false, gui = false;
  float yadd = 0.0f, distance = 0.0f, zoom = 0.0f, x = 0.0f, y = 0.0f;
  sc::Vector3 distanceVector{0.0f};
  float timer = 0.0f, frame = 0.0f, fps = 0.0f;
  std::string name, infos;
  int lod = -1, body = 0, eyes = 0, dino = 0;
  float scale = 0.25f;
  bool load = false;
  bool AI = false;
  sc::Camera* camera_ = nullptr;
};

}  // namespace game
