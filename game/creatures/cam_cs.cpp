/*
 * Places the viewer camera around one creature and draws the panel that edits it. Update counts
 * frames, applies the wheel and then positions the camera from the creature's transform. OnGUI
 * opens or closes the panel, exchanges values with the creature's controller and then draws the
 * widgets, so an edit reaches the controller on the next OnGUI call. The `load` flag sets the
 * direction of that exchange: false reads from the controller, true writes to it while the panel
 * is open. The offsets used for the camera come from the species row taken at that read.
 */
#include "game/creatures/cam_cs.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/immediate_gui.h"
#include "game/creatures/body_controller.h"

namespace game {
namespace {

namespace math = sc::math;
namespace gui = sc::gui;
using sc::GuiRect;

constexpr int kMiddleButton = 2;
constexpr float kFreeDragSpeed = 5.0f;
constexpr float kChasePitchSpeed = 5.0f, kChaseYawSpeed = 10.0f;
constexpr float kChaseFollow = 0.05f;
// These must match the enums in body_controller.h, because SyncSpecies casts the panel's indexes
// to them without a check.
constexpr int kLodLevels = 3, kBodySkins = 3, kEyeTypes = 16;

// Panel layout, in GUI pixels from the top-left.
constexpr float kLeft = 5.0f, kScreenColumn = 60.0f, kModelColumn = 100.0f;
constexpr float kButtonWidth = 120.0f, kRowHeight = 20.0f;
constexpr float kTextWidth = cam_cs::kPanelWidth - kLeft;
constexpr sc::Color kTextColor{1.0f, 1.0f, 0.0f, 1.0f};
constexpr const char* kRule = "---------------------------------------------------------";
constexpr std::array<const char*, 8> kKeys = {
    "Middle Mouse = Camera/Zoom",       "Right Mouse = Spine move",
    "Left Mouse = Attack/Rise",         "W,A,S,D = Moves",
    "LeftShift = Run/Landing/Fly Down", "Space = Steps/Jump/Takeoff/Fly Up",
    "E = Growl",                        "Num 1-9 = Idles/Eat/Drink/Sit/Sleep/Die"};
constexpr std::array<const char*, 3> kModeNames = {"Cam Free", "Cam Chase", "Cam Lock"};

void Text(float top, std::string_view text, float width = kTextWidth) {
  gui::Label({kLeft, top, width, kRowHeight}, text);
}
bool Button(float left, float top, std::string_view text) {
  return gui::Button({left, top, kButtonWidth, kRowHeight}, text);
}
// Steps an index through 0 .. count-1, then back to 0.
int Next(int value, int count) { return value + 1 < count ? value + 1 : 0; }

// No creature or no child gives an empty name, which matches no species row and leaves the panel's
// button blank.
std::string_view FirstChildName(const sc::GameObject* creature) {
  if (!creature || creature->transform().childCount() == 0) return {};
  return creature->transform().GetChild(0)->gameObject().name();
}

}  // namespace

// Row order matters: a row's position is also its slot in `species`. The table is static, so the
// row pointers SpeciesOf returns stay valid.
const std::array<cam_cs::Species, 13>& cam_cs::SpeciesTable() {
  static constexpr std::array<Species, 13> kTable = {{
      {"Ptera", "Pteranodon", 10, 15},
      {"Ovi", "Oviraptor", 7, 10},
      {"Steg", "Stegosaurus", 15, 20},
      {"Anky", "Ankylosaurus", 10, 20},
      {"Spino", "Spinosaurus", 20, 35},
      {"Brach", "Brachiosaurus", 20, 40},
      {"Comp", "Compsognathus", 2, 5},
      {"Rex", "Tyrannosaurus Rex", 20, 35},
      {"Rap", "Velociraptor", 7, 10},
      {"Dilo", "Dilophosaurus", 7, 10},
      {"Para", "Parasaurolophus", 15, 20},
      {"Dime", "Dimetrodon", 10, 15},
      {"Tric", "Triceratops", 15, 20},
  }};
  return kTable;
}

const cam_cs::Species* cam_cs::SpeciesOf(const sc::GameObject* creature) {
  const std::string_view child = FirstChildName(creature);
  for (const Species& s : SpeciesTable())
    if (s.child == child) return &s;
  return nullptr;
}

void cam_cs::Awake() { camera_ = GetComponent<sc::Camera>(); }

// An empty list or an index past its end gives null, which callers must handle.
sc::GameObject* cam_cs::CurrentTarget() const {
  return dino >= 0 && dino < static_cast<int>(target.size()) ? target[static_cast<size_t>(dino)].get() : nullptr;
}

void cam_cs::Update() {
  CountFrames();
  Zoom();
  if (const sc::GameObject* creature = CurrentTarget()) PlaceCamera(creature->transform());
}

void cam_cs::CountFrames() {
  frame += 1.0f;
  timer += sc::Time::deltaTime;
  // The frame count itself is shown as the rate. At 0.3 s a frame, the fourth frame brings the
  // timer to 1.2 s and the panel shows 4.
  if (timer > 1.0f) {
    fps = frame;
    frame = 0.0f;
    timer = 0.0f;
  }
}

void cam_cs::Zoom() {
  const float wheel = sc::Input::GetAxis("Mouse ScrollWheel");
  if (wheel > 0.0f && distance > zoom) zoom += kZoomStep;
  if (wheel < 0.0f && zoom < kZoomOutLimit) zoom -= kZoomStep;
}

void cam_cs::PlaceCamera(const sc::Transform& at) {
  const float s = at.localScale().x;
  // Offsets follow the creature's size. For the Anky row (10, 20) at scale 0.25 with zoom 4, the
  // camera sits 2.5 up and 4 back.
  distanceVector = sc::Vector3(0.0f, yadd * s, (zoom - distance) * s);
  const bool dragging = sc::Input::GetMouseButton(kMiddleButton);
  sc::Quaternion rotation;
  switch (cammode) {
    case kFree:
      // The angles live in x (yaw) and y (pitch) across frames and modes, so switching between
      // free and chase starts from the current view.
      if (dragging) {
        x += kFreeDragSpeed * sc::Input::GetAxis("Mouse X");
        y -= kFreeDragSpeed * sc::Input::GetAxis("Mouse Y");
      }
      rotation = math::Euler(y, x, 0.0f);
      break;
    case kChase: {
      const sc::Vector3 euler = at.eulerAngles();
      if (dragging) {
        y += -kChasePitchSpeed * sc::Input::GetAxis("Mouse Y");
        x += kChaseYawSpeed * sc::Input::GetAxis("Mouse X");
      } else {
        // Closes 5% of the remaining angle each frame, going the short way round: from 350 toward
        // 10 the first step lands on 351.
        x = math::LerpAngle(x, euler.y, kChaseFollow);
      }
      rotation = math::Euler(euler.z + y, x, 0.0f);
      break;
    }
    default:
      transform().LookAt(at);
      // Lock mode only turns the camera. Returning here keeps its position, so the offset and zoom
      // have no effect.
      return;
  }
  transform().SetRotation(rotation);
  // Turning the offset by the camera's own rotation makes the camera orbit the creature while it
  // keeps its place in the view.
  transform().SetPosition(at.position() + rotation * distanceVector);
}

void cam_cs::OnGUI() {
  const float pointerX = sc::Input::mousePosition().x;
  // Between 5 and 240 neither test fires, so the panel keeps its state and does not flicker at the
  // edge.
  if (pointerX < kOpenBelowX) gui = true;
  if (pointerX > kPanelWidth) gui = false;
  SyncSpecies();
  if (gui) DrawPanel();
  if (camera_) camera_->wireframe = wireframe;
}

void cam_cs::SyncSpecies() {
  const sc::GameObject* creature = CurrentTarget();
  const Species* row = SpeciesOf(creature);
  // For an unknown species nothing is read or written, and the panel goes on showing the previous
  // creature's values.
  if (!row) return;
  // The row's distance from the start of the table is its index into `species`.
  sc::Ref<BodyController>& controller = species[static_cast<size_t>(row - SpeciesTable().data())];
  // The controller is read before anything is written, otherwise the panel's old values would
  // overwrite the new creature's settings. If it has no controller, `load` stays false and the
  // read is tried again on the next call.
  if (!load) {
    controller = creature->GetComponent<BodyController>();
    BodyController* c = controller.get();
    if (!c) return;
    name = row->title;
    yadd = row->yadd;
    distance = row->distance;
    infos = c->infos;
    AI = c->AI;
    body = static_cast<int>(c->BodySkin);
    eyes = static_cast<int>(c->EyesSkin);
    lod = static_cast<int>(c->LodLevel);
    scale = c->scale;
    load = true;
  } else if (gui) {
    BodyController* c = controller.get();
    if (!c) return;
    // Fields changed elsewhere while the panel is shut are overwritten by the panel's copies once
    // it opens again.
    c->AI = AI;
    c->BodySkin = static_cast<BodyController::skinselect>(body);
    c->EyesSkin = static_cast<BodyController::eyesselect>(eyes);
    c->LodLevel = static_cast<BodyController::lodselect>(lod);
    c->scale = scale;
    infos = c->infos;
  }
}

void cam_cs::DrawPanel() {
  gui::SetColor(kTextColor);
  gui::Box({0.0f, 0.0f, kPanelWidth, static_cast<float>(sc::Screen::height)}, name);

  Text(20, "KEYS:");
  Text(30, kRule);
  // Eight keys at 20 pixels each fill 40 to 200, just above the next heading at 220.
  for (size_t i = 0; i < kKeys.size(); ++i) Text(40.0f + 20.0f * static_cast<float>(i), kKeys[i]);

  Text(220, "SCREEN:");
  Text(230, kRule);
  Text(250, fmt::format("Fps {}", fps), 55);
  if (Button(kScreenColumn, 250, "Fullscreen")) sc::Screen::fullScreen = !sc::Screen::fullScreen;
  if (Button(kScreenColumn, 270, kModeNames[static_cast<size_t>(cammode)])) cammode = Next(cammode, kLock + 1);
  if (Button(kScreenColumn, 290, wireframe ? "Wireframe : ON" : "Wireframe : OFF")) wireframe = !wireframe;
  if (Button(kScreenColumn, 310, "Reset World")) sc::SceneManager::Current().LoadScene(0);

  const float labelWidth = kModelColumn - kLeft;
  Text(360, "MODEL:");
  Text(370, kRule);
  Text(390, infos, labelWidth);
  // -1 stands for Auto, so the button runs -1, 0, 1, 2 and back to -1.
  if (Button(kModelColumn, 390, lod < 0 ? std::string("LOD_Auto") : fmt::format("LOD_{}", lod)))
    lod = lod + 1 < kLodLevels ? lod + 1 : -1;
  Text(430, "Dino AI", labelWidth);
  if (Button(kModelColumn, 430, AI ? "True" : "False")) AI = !AI;
  Text(450, "Body skin", labelWidth);
  if (Button(kModelColumn, 450, fmt::format("Skin {}", body))) body = Next(body, kBodySkins);
  Text(470, "Eyes skin", labelWidth);
  if (Button(kModelColumn, 470, fmt::format("Type {}", eyes))) eyes = Next(eyes, kEyeTypes);
  Text(490, "Model Scale", labelWidth);
  scale = gui::HorizontalSlider({kModelColumn, 490, kButtonWidth, kRowHeight}, scale, kScaleMin, kScaleMax);
  Text(510, "Change Dino", labelWidth);
  // The button is tested first so that it is drawn even when the list is empty; the second test
  // then stops the index from moving.
  if (Button(kModelColumn, 510, FirstChildName(CurrentTarget())) && !target.empty()) {
    dino = Next(dino, static_cast<int>(target.size()));
    // Makes SyncSpecies read the new creature before it writes to it.
    load = false;
  }
}

}  // namespace game
