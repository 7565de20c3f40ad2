#pragma once
// The frame an OnGUI pass draws into. The immediate-mode GUI itself lives above the core
// (engine/ui/immediate_gui_system.h); the core only says when its frame opens and closes.
namespace sc {

class World;

class GuiHost {
 public:
  virtual ~GuiHost() = default;
  virtual void BeginGuiFrame() = 0;
  virtual void EndGuiFrame() = 0;
};

// Makes a world's host the first time a frame has a live OnGUI component.
using GuiHostFactory = GuiHost* (*)(World&);

}  // namespace sc
