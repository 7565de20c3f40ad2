/*
 * Writes the global render settings and adds a sun object to the scene, so it belongs in a scene's
 * build and each further call would add another sun.
 */
#include "content/render_test/daylight_sky.h"

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"

namespace content {

void BuildDaylightSky(float fogStart, float fogEnd) {
  // Comes first: later it would wipe the values set below.
  sc::RenderSettings::Reset();
  sc::RenderSettings::ambientLight = {0.45f, 0.5f, 0.55f, 1.0f};
  sc::RenderSettings::skyTopColor = {0.28f, 0.5f, 0.85f, 1.0f};
  sc::RenderSettings::skyHorizonColor = {0.75f, 0.84f, 0.9f, 1.0f};
  sc::RenderSettings::skyGroundColor = {0.5f, 0.55f, 0.5f, 1.0f};
  sc::RenderSettings::fog = true;
  // Copied after the horizon colour is set, so that distant ground fades into the sky without a
  // visible edge.
  sc::RenderSettings::fogColor = sc::RenderSettings::skyHorizonColor;
  sc::RenderSettings::fogMode = sc::FogMode::Linear;
  sc::RenderSettings::fogStartDistance = fogStart;
  sc::RenderSettings::fogEndDistance = fogEnd;

  sc::GameObject* sun = sc::GameObject::Create("Directional Light");
  sun->transform().SetRotation(sc::math::Euler(50.0f, 30.0f, 0.0f));
  sun->AddComponent<sc::Light>()->intensity = 1.0f;
}

}  // namespace content
