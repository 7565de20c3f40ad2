#pragma once
// A small multicast event: handlers are added and removed by id and called in the order added.
// Handlers may add or remove handlers while the event is being raised; the change applies to the
// next Emit.
#include <functional>
#include <utility>
#include <vector>

namespace sc {

template <class... Args>
class Signal {
 public:
  using Handler = std::function<void(Args...)>;

  int Add(Handler handler) {
    handlers_.emplace_back(nextId_, std::move(handler));
    return nextId_++;
  }
  void Remove(int id) {
    std::erase_if(handlers_, [id](const auto& h) { return h.first == id; });
  }
  void Clear() { handlers_.clear(); }
  size_t size() const { return handlers_.size(); }

  void Emit(Args... args) const {
    const auto snapshot = handlers_;
    for (const auto& h : snapshot) {
      if (h.second) h.second(args...);
    }
  }

 private:
  std::vector<std::pair<int, Handler>> handlers_;
  int nextId_ = 1;
};

}  // namespace sc
