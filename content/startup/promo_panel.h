#pragma once
// The promotion list loader of the start-up scene (XMLMenu) with its full-screen promotion panel,
// the prefab of one promotion button and the close button that appears five seconds after the
// panel opens.
namespace sc {
class GameObject;
}
namespace game {
class XMLMenu;
}

namespace content {

// Builds the loader and its (hidden) panel under `canvas`.
game::XMLMenu* BuildPromoLoader(sc::GameObject* canvas);

}  // namespace content
