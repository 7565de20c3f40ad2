/*
 * Queues the stages that build the menu scene. They share one MenuBuild through a shared_ptr that
 * each lambda copies, so it outlives this call. The canvas stage has to run before the last one,
 * which dereferences the menu component made there.
 */
#include "content/menu/menu_scene.h"

#include <memory>

#include "content/menu/frontend_sprites.h"
#include "content/menu/menu_backdrop.h"
#include "content/menu/menu_build.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_factory.h"
#include "engine/ui/ui_image.h"
#include "game/frontend/menu_handler.h"

namespace content {

void BuildMenuScene(sc::SceneBuild& build) {
  auto b = std::make_shared<MenuBuild>();
  build.Stage([b] { b->gunStage = BuildMenuBackdrop().gunStage; });
  build.Stage([b] {
    // The menu component stays outside both roots, which it switches on and off.
    b->menu = sc::GameObject::Create("MenuHandler")->AddComponent<game::MenuHandler>();
    sc::Canvas* canvas = sc::UiFactory::CreateCanvas("MenuCanvas", 0);
    canvas->scaleMode = sc::CanvasScaleMode::Expand;  // every layout fits 1920×1080 units
    b->canvas = &canvas->gameObject();
    sc::UiImage* shade = sc::UiFactory::CreateImage("Vignette", b->canvas, sc::UiPlacement::Fill(), sc::Color::White(),
                                                    FrontendSprite("vignette"));
    // The vignette fills the canvas and is only decoration, so it takes no part in hit tests.
    shade->raycastTarget = false;
    b->menuRoot = &sc::UiFactory::CreateRect("Menu", b->canvas, sc::UiPlacement::Fill())->gameObject();
    BuildMenuPages(*b);
  });
  build.Stage([b] { BuildLevelLists(*b); });
  build.Stage([b] {
    BuildArmoury(*b);
    // Handed over last: menuRoot comes from the canvas stage, and armouryRoot is read only after
    // BuildArmoury has run.
    b->menu->_gMenuObj = b->menuRoot;
    b->menu->_gUpgradeObj = b->armouryRoot;
  });
}

}  // namespace content
