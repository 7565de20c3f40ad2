#pragma once
// What the parts of the menu scene builder share while "0_Menu" is built (one build at a time).
namespace sc {
class GameObject;
}
namespace game {
class MenuHandler;
class UpgradeManager;
}  // namespace game

namespace content {

struct MenuBuild {
  game::MenuHandler* menu = nullptr;
  sc::GameObject* canvas = nullptr;
  sc::GameObject* menuRoot = nullptr;     // MenuHandler::_gMenuObj: the pages and the level lists
  sc::GameObject* armouryRoot = nullptr;  // MenuHandler::_gUpgradeObj
  game::UpgradeManager* armoury = nullptr;
  sc::GameObject* gunStage = nullptr;  // parent of the gun models
};

// The four menu pages (main, settings, an unused about page, mode selection) under menuRoot.
void BuildMenuPages(MenuBuild& b);
// The Dino, Deer and Wild level lists (30 items each; the Dino list with the mission brief),
// above the pages.
void BuildLevelLists(MenuBuild& b);
// The armoury under armouryRoot, its gun models under gunStage.
void BuildArmoury(MenuBuild& b);

}  // namespace content
