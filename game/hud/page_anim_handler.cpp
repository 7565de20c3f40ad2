#include "game/hud/page_anim_handler.h"

#include "engine/core/game_object.h"

namespace game {

SC_DEFINE_METHODS(PageAnimHandler, sc::Component, SC_METHOD(PageAnimHandler, Call_TweenIn),
                  SC_METHOD(PageAnimHandler, Call_TweenOut));

namespace {

// Depth first over the objects that are switched on themselves. The walk does not rely on
// activeInHierarchy: a page is created before its descendants are switched on in the same pass.
void Collect(const sc::GameObject& obj, std::vector<sc::Ref<TweenHandler>>& out) {
  for (TweenHandler* t : obj.GetComponents<TweenHandler>()) out.emplace_back(t);
  for (sc::Transform* child : obj.transform().children())
    if (child->gameObject().activeSelf()) Collect(child->gameObject(), out);
}

}  // namespace

void PageAnimHandler::Awake() {
  Tween_Objs.clear();
  Collect(gameObject(), Tween_Objs);
}

void PageAnimHandler::OnEnable() { mb_FstTime = true; }

void PageAnimHandler::Call_TweenIn() {
  for (const sc::Ref<TweenHandler>& t : Tween_Objs)
    if (t) t->Call_Anim();
}

void PageAnimHandler::Call_TweenOut() {
  for (const sc::Ref<TweenHandler>& t : Tween_Objs)
    if (t) t->Reverse_Anim();
}

}  // namespace game
