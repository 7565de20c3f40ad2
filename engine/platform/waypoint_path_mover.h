#pragma once
// Moves its object along a list of nodes at a constant speed, optionally facing the way it
// goes, and calls methods by name on its object when chosen waypoints are reached. Switching the
// component off pauses it where it stands; Stop() ends the path.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/value.h"

namespace sc {

class WaypointPathMover : public Component {
 public:
  std::vector<Ref<GameObject>> waypoints;  // world positions are read as they stand each frame
  float speed = 5.0f;                      // metres per second of game time
  bool loop = false;                       // after the last waypoint, on to the first again
  bool orientToPath = true;                // face the direction of travel
  bool playOnStart = true;

  // `method` is sent (SendMessage) to this object, with `argument`, on reaching waypoint `index`.
  struct WaypointEvent {
    int index = 0;
    std::string method;
    Value argument;
  };
  std::vector<WaypointEvent> events;
  void AddEvent(int index, std::string method, Value argument = {});

  // Starts (or resumes) toward the current waypoint.
  void Play();
  // Ends the movement; Play() starts over from the first waypoint.
  void Stop();
  bool isMoving() const { return moving_; }
  // Index of the waypoint being moved to.
  int currentWaypoint() const { return next_; }

  void Start() override;
  void Update() override;

 private:
  void Arrive(int index);

  bool moving_ = false;
  int next_ = 0;
};

}  // namespace sc
