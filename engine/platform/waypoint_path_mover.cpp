#include "engine/platform/waypoint_path_mover.h"

#include "engine/core/time.h"

namespace sc {

void WaypointPathMover::AddEvent(int index, std::string method, Value argument) {
  events.push_back({index, std::move(method), std::move(argument)});
}

void WaypointPathMover::Play() {
  if (next_ >= static_cast<int>(waypoints.size())) next_ = 0;
  moving_ = !waypoints.empty();
}

void WaypointPathMover::Stop() {
  moving_ = false;
  next_ = 0;
}

void WaypointPathMover::Start() {
  if (playOnStart) Play();
}

void WaypointPathMover::Arrive(int index) {
  // Copies: a called method may change the event list or stop the mover.
  const std::vector<WaypointEvent> due = events;
  for (const WaypointEvent& e : due)
    if (e.index == index) gameObject().SendMessage(e.method, e.argument);
}

void WaypointPathMover::Update() {
  if (!moving_) return;
  if (waypoints.empty()) {
    moving_ = false;
    return;
  }
  float budget = speed * Time::deltaTime;
  Transform& t = transform();
  // Several waypoints may be passed in one frame; the budget carries over. A bound on the
  // passes keeps a path of coincident nodes from spinning for ever.
  for (int passes = 0; moving_ && budget > 0.0f && passes <= static_cast<int>(waypoints.size()); ++passes) {
    GameObject* node = waypoints[next_].get();
    if (!node) {  // a destroyed waypoint is skipped
      next_ = (next_ + 1) % static_cast<int>(waypoints.size());
      continue;
    }
    const Vector3 pos = t.position();
    const Vector3 goal = node->transform().position();
    const Vector3 d = goal - pos;
    const float dist = math::Magnitude(d);
    if (orientToPath && dist > 1e-4f) t.SetRotation(math::LookRotation(d / dist, math::kUp));
    if (dist > budget) {
      t.SetPosition(pos + d * (budget / dist));
      return;
    }
    t.SetPosition(goal);
    budget -= dist;
    const int reached = next_;
    ++next_;
    if (next_ >= static_cast<int>(waypoints.size())) {
      if (loop) {
        next_ = 0;
      } else {
        moving_ = false;
        next_ = static_cast<int>(waypoints.size());
      }
    }
    Arrive(reached);
  }
}

}  // namespace sc
