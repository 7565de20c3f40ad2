/*
 * Turns engine callbacks into text lines such as "a.Update", so that a test can compare a whole
 * sequence of calls with an expected list. Recorders keep a pointer to the journal they are given
 * and several may share one, which is what shows their order relative to each other; the journal
 * must outlive their calls.
 */
#pragma once
// A component that writes every call point it receives into a shared journal.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"

namespace sc::test {

using Journal = std::vector<std::string>;

class Recorder : public Component {
  SC_DECLARE_METHODS;

 public:
  explicit Recorder(Journal& j, std::string id = {}) : journal_(&j), id_(std::move(id)) {}
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void OnDisable() override { Note("OnDisable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDestroy() override { Note("OnDestroy"); }

  void Ping() { Note("Ping"); }
  void Take(int v) { Note("Take" + std::to_string(v)); }
  Routine Blink();

  // Looked up for each note, so a recorder without an id uses its object's current name.
  std::string label() const { return id_.empty() ? gameObject().name() : id_; }
  void Note(const std::string& what) { journal_->push_back(label() + "." + what); }

 private:
  Journal* journal_;
  std::string id_;
};

// Only the lines of one kind, in order.
inline Journal Only(const Journal& j, const std::string& what) {
  // A line matches by its ending. "Update" would therefore pick up "a.LateUpdate" too, while
  // ".Update" does not.
  Journal out;
  for (auto& s : j)
    if (s.size() >= what.size() && s.compare(s.size() - what.size(), what.size(), what) == 0)
      out.push_back(s);
  return out;
}

}  // namespace sc::test
