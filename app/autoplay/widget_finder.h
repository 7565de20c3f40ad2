#pragma once
// Finds the widgets the bot presses, the way a player finds them on the screen: by the name of
// the button, or by what a button is bound to (a mode button calls SelectMode with its mode, a
// level button Select_Level with its number). One walk over the scene indexes every widget by
// name; the index is rebuilt when the scene changes, when an indexed widget is gone, or when a
// name is missing and objects have come or gone since (adverts and popups come and go).
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace sc {
class GameObject;
class RectTransform;
class Scene;
class World;
}  // namespace sc

namespace autoplay {

class WidgetFinder {
 public:
  explicit WidgetFinder(sc::World& world) : world_(world) {}

  // Every live widget called `name` in the active and persistent scenes, in hierarchy order.
  const std::vector<sc::Ref<sc::RectTransform>>& All(std::string_view name);
  // The first widget called `name` a touch at its centre would reach, or null.
  sc::RectTransform* Tappable(std::string_view name);
  bool CanTap(std::string_view name) { return Tappable(name) != nullptr; }
  // The first widget called `name`, shown or not, or null.
  sc::RectTransform* Any(std::string_view name);

  // A tappable button under `root` (null: anywhere) whose click calls `method` with the int
  // argument `arg`.
  sc::RectTransform* TappableBoundTo(std::string_view method, int arg, sc::GameObject* root = nullptr);

  // Whether the widget is switched on and a touch at its centre would reach it.
  bool CanTap(const sc::RectTransform& widget) const;

  // Call once per frame: drops the cache when the scene changed.
  void NewFrame();

 private:
  void Index();
  std::vector<sc::GameObject*> Roots() const;

  sc::World& world_;
  std::map<std::string, std::vector<sc::Ref<sc::RectTransform>>, std::less<>> index_;
  bool indexed_ = false;
  int indexedOnFrame_ = 0;
  size_t indexedObjects_ = 0;
  const sc::Scene* scene_ = nullptr;
  std::string sceneName_;
  int frame_ = 0;
};

}  // namespace autoplay
