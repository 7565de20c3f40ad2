#pragma once
// The graphics memory the GL driver reports, read once the context is current. Drivers report it
// only through extensions, so the answer may be empty; callers keep their default then.
#include <functional>
#include <optional>

namespace sc::gl {

// The driver calls a report needs: the current context's in `CurrentContextMemoryProbe`, fakes in tests.
struct GraphicsMemoryProbe {
  std::function<bool(const char* extension)> hasExtension;
  // glGetIntegerv into up to four values; false when the driver raised an error.
  std::function<bool(unsigned int pname, int* values)> getIntegers;
  // Megabytes of video memory from GLX_MESA_query_renderer; empty off GLX or without the extension.
  std::function<std::optional<int>()> mesaVideoMemoryMb;
};

// Megabytes, from the first source with a positive figure: the dedicated video memory of
// GL_NVX_gpu_memory_info, the free texture memory of GL_ATI_meminfo, Mesa's GLX renderer query.
std::optional<int> ReportedGraphicsMemoryMb(const GraphicsMemoryProbe& probe);

// Asks the current SDL GL context (GLES 3 or GL 3.3, GLX or EGL); EGL has no memory query.
GraphicsMemoryProbe CurrentContextMemoryProbe();

}  // namespace sc::gl
