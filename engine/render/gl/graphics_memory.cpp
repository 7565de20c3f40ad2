/*
 * Finds out how much video memory the graphics card has by trying vendor extensions in turn and
 * keeping the first usable figure in megabytes. CurrentContextMemoryProbe wraps the real SDL, GL
 * and GLX calls in function objects, and ReportedGraphicsMemoryMb calls the driver only through
 * them. The GLX path looks its functions up by name at run time and gives up at the first one that
 * is absent or fails.
 */
#include "engine/render/gl/graphics_memory.h"

#include <SDL2/SDL.h>

#include <cstring>

#include "engine/render/gl/gl_api.h"

namespace sc::gl {

namespace {

constexpr unsigned int kNvxDedicatedVidmemKb = 0x9047;  // GPU_MEMORY_INFO_DEDICATED_VIDMEM_NVX
constexpr unsigned int kAtiTextureFreeMemoryKb = 0x87FC;  // TEXTURE_FREE_MEMORY_ATI: 4 values, [0] the pool's total
constexpr int kGlxScreen = 0x800C;                        // GLX_SCREEN
constexpr int kGlxRendererVideoMemoryMb = 0x8187;         // GLX_RENDERER_VIDEO_MEMORY_MESA

// GLX entry points by address, so the engine needs no Xlib headers; void* stands for Display* and GLXContext.
using GetCurrentContextFn = void* (*)();
using GetCurrentDisplayFn = void* (*)();
using QueryContextFn = int (*)(void* display, void* context, int attribute, int* value);
using QueryExtensionsStringFn = const char* (*)(void* display, int screen);
using QueryRendererIntegerFn = int (*)(int attribute, unsigned int* value);

template <class Fn>
Fn Load(const char* name) {
  return reinterpret_cast<Fn>(SDL_GL_GetProcAddress(name));
}

// Matches whole names only, so a search for "GLX_foo" skips "GLX_foo_bar" and goes on behind it.
// The name must not be empty, or the search would not advance.
bool ListsExtension(const char* list, const char* name) {
  const size_t length = std::strlen(name);
  for (const char* p = list; (p = std::strstr(p, name)) != nullptr; p += length)
    if ((p == list || p[-1] == ' ') && (p[length] == ' ' || p[length] == '\0')) return true;
  return false;
}

// Only a current GLX context is asked, and only once its screen lists the extension: a GLX
// function pointer exists whether or not the driver implements it.
std::optional<int> GlxMesaVideoMemoryMb() {
  const auto currentContext = Load<GetCurrentContextFn>("glXGetCurrentContext");
  const auto currentDisplay = Load<GetCurrentDisplayFn>("glXGetCurrentDisplay");
  const auto queryContext = Load<QueryContextFn>("glXQueryContext");
  const auto extensions = Load<QueryExtensionsStringFn>("glXQueryExtensionsString");
  if (!currentContext || !currentDisplay || !queryContext || !extensions) return std::nullopt;
  void* context = currentContext();
  // Under EGL there is no current GLX context, so the display stays null and the query ends two
  // lines below.
  void* display = context ? currentDisplay() : nullptr;
  int screen = 0;
  if (!display || queryContext(display, context, kGlxScreen, &screen) != 0) return std::nullopt;  // 0 is Success
  const char* list = extensions(display, screen);
  if (!list || !ListsExtension(list, "GLX_MESA_query_renderer")) return std::nullopt;
  const auto query = Load<QueryRendererIntegerFn>("glXQueryCurrentRendererIntegerMESA");
  unsigned int mb = 0;
  if (!query || !query(kGlxRendererVideoMemoryMb, &mb)) return std::nullopt;
  return static_cast<int>(mb);
}

}  // namespace

std::optional<int> ReportedGraphicsMemoryMb(const GraphicsMemoryProbe& probe) {
  const auto kilobytes = [&probe](const char* extension, unsigned int pname) -> std::optional<int> {
    // Four slots because the ATI query writes four integers; the NVX one fills just the first.
    int values[4] = {0, 0, 0, 0};
    // The drivers answer in kilobytes, so 8388608 becomes 8192 MB. Anything under 1024 KB rounds
    // down to 0 and counts as no answer, which lets the next source be tried.
    if (!probe.hasExtension(extension) || !probe.getIntegers(pname, values) || values[0] / 1024 <= 0)
      return std::nullopt;
    return values[0] / 1024;
  };
  if (auto mb = kilobytes("GL_NVX_gpu_memory_info", kNvxDedicatedVidmemKb)) return mb;
  if (auto mb = kilobytes("GL_ATI_meminfo", kAtiTextureFreeMemoryKb)) return mb;
  if (auto mb = probe.mesaVideoMemoryMb(); mb && *mb > 0) return mb;
  return std::nullopt;
}

GraphicsMemoryProbe CurrentContextMemoryProbe() {
  return {
      .hasExtension = [](const char* extension) { return SDL_GL_ExtensionSupported(extension) == SDL_TRUE; },
      .getIntegers =
          [](unsigned int pname, int* values) {
            // Each glGetError call clears one recorded error. The cap of 16 keeps the loop finite
            // when the driver goes on reporting errors, as a lost context may.
            for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
            }  // earlier errors are not this query's
            glGetIntegerv(pname, values);
            return glGetError() == GL_NO_ERROR;
          },
      .mesaVideoMemoryMb = GlxMesaVideoMemoryMb,
  };
}

}  // namespace sc::gl
