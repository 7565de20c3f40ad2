#pragma once
// Draws the immediate-mode GUI's frame over everything else with Dear ImGui's OpenGL 3 backend,
// which saves and restores the GL state it touches. The backend is set up in the GUI's context on
// the first frame and taken down with it (ImmediateGuiSystem::ShutdownRenderer). On an ES context
// it also sets some desktop-only state, which fails harmlessly; the window drains those errors
// after each frame.
#include "engine/render/gl/shader_program.h"
#include "engine/render/render_stats.h"

namespace sc {
class ImmediateGuiSystem;
}

namespace sc::gl {

// False when the backend cannot be set up; nothing is drawn then.
bool DrawImmediateGui(ImmediateGuiSystem& gui, GlslDialect dialect, RenderStats& stats);

}  // namespace sc::gl
