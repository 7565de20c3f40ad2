/*
 * Makes a scene builder that holds the scene's name and works in two stages, first the world, then
 * the note. The mission text and the volume are read from StaticVariables when the second stage
 * runs, so they show the selection of that moment. The button reports to MissionPlaceholderExit on
 * the canvas, which stores the destination and opens the loading scene.
 */
#include "content/scenes/mission_placeholder_scene.h"

#include <fmt/format.h>

#include "content/menu/frontend_style.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_image.h"
#include "game/profile/static_variables.h"

namespace content {

SC_DEFINE_METHODS(MissionPlaceholderExit, sc::Component, SC_METHOD(MissionPlaceholderExit, OnBtnClick));

namespace {

using namespace frontend;
using game::StaticVariables;
using sc::UiPlacement;

// The order of the tests matters: Free World is named without a level, other modes outside the
// campaign give only their index, and the level key is read just for campaign modes.
std::string MissionLine() {
  const game::HuntMode mode = StaticVariables::_iSelectedMode;
  const char* rifle = StaticVariables::mi_Guntype == game::GunKind::Sniper ? "sniper rifle" : "assault rifle";
  if (mode == game::HuntMode::FreeWorld) return fmt::format("Free World hunt, {}", rifle);
  if (!game::IsCampaignMode(mode)) return fmt::format("mode {}", game::ModeIndex(mode));
  return fmt::format("{} level {}, {}", game::HuntModeName(mode), StaticVariables::CurrentLevelKey(mode).get(), rifle);
}

void BuildWorld() {
  sc::RenderSettings::Reset();
  sc::RenderSettings::fog = true;
  sc::RenderSettings::fogStartDistance = 40.0f;
  sc::RenderSettings::fogEndDistance = 300.0f;
  sc::GameObject* sun = sc::GameObject::Create("Directional Light");
  sun->transform().SetRotation(sc::math::Euler(45.0f, 30.0f, 0.0f));
  sun->AddComponent<sc::Light>();
  sc::GameObject* ground = sc::GameObject::Create("Ground");
  // The plane reaches 300 m from the camera at its middle to each side, which is where the fog
  // ends, so its border doesn't show.
  ground->AddComponent<sc::MeshRenderer>(
      sc::meshes::Share(sc::meshes::Plane(600.0f, 600.0f, 1, 1, {0.3f, 0.45f, 0.25f, 1.0f})), sc::Material::Lit());
  sc::GameObject* cam = sc::GameObject::Create("Main Camera");
  cam->SetTag("MainCamera");
  cam->transform().SetPosition({0.0f, 2.0f, 0.0f});
  cam->AddComponent<sc::Camera>()->farClipPlane = 600.0f;
}

void BuildNote(const std::string& sceneName) {
  sc::Canvas* canvas = sc::UiFactory::CreateCanvas("PlaceholderCanvas", 0);
  sc::GameObject* root = &canvas->gameObject();
  // Created before the button, which needs it as its click target.
  auto* exit = root->AddComponent<MissionPlaceholderExit>();
  sc::UiImage* panel = Panel("Panel", root, UiPlacement::At({0.5f, 0.5f}, {0, 40}, {1300, 560}));
  sc::GameObject* p = &panel->gameObject();
  Label("Title", p, UiPlacement::At({0.5f, 1}, {0, -90}, {1200, 100}), "This mission scene is being built",
        TextSize::kHeading, Palette::kGold);
  Label("Text_Scene", p, UiPlacement::At({0.5f, 0.5f}, {0, 85}, {1200, 70}), sceneName, TextSize::kBody);
  Label("Text_Mission", p, UiPlacement::At({0.5f, 0.5f}, {0, 15}, {1200, 70}), MissionLine(), TextSize::kBody,
        Palette::kMuted, false);
  NamedButton("Btn_Menu", p, UiPlacement::At({0.5f, 0}, {0, 110}, {460, kMainButtonHeight}), "MENU", Palette::kGo,
              exit);
}

}  // namespace

void MissionPlaceholderExit::OnBtnClick(std::string _str) {
  // The button's name arrives as the argument; other names are ignored.
  if (_str != "Btn_Menu") return;
  // Both values are stored before the load is requested: the scene opened next is the loading
  // scene, and _sSceneToLoad names the menu as the one to follow.
  StaticVariables::mb_ShowLevelsel = true;
  StaticVariables::_sSceneToLoad = game::scenes::kMenu;
  world().scenes().LoadScene(game::scenes::kLoading);
}

sc::SceneBuilder MissionPlaceholderScene(std::string sceneName) {
  // The name is captured by value here and again in the stage, so neither depends on the caller's
  // string still existing.
  return [sceneName](sc::SceneBuild& build) {
    build.Stage([] { BuildWorld(); });
    build.Stage([sceneName] {
      sc::AudioListener::SetVolume(static_cast<float>(StaticVariables::iSoundStatus.get()));
      BuildNote(sceneName);
    });
  };
}

}  // namespace content
