/*
 * Tests how the amount of graphics memory is picked from several driver sources. A fake driver
 * stands behind the probe's three callbacks, and a table states which figure should win. Sources
 * are tried in order, NVX, ATI, then Mesa, and the first that gives at least one whole megabyte is
 * used.
 */
#include "engine/render/gl/graphics_memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>

namespace sc::gl {
namespace {

// A driver that lists some extensions and answers their queries with fixed figures (KB for GL, MB for GLX).
struct FakeDriver {
  // An empty value means the driver lacks that source; zero means it is there but reports nothing.
  std::optional<int> nvxKb = std::nullopt, atiKb = std::nullopt, mesaMb = std::nullopt;
  bool queriesFail = false;

  // The callbacks point back at this driver, so it must outlive the probe.
  GraphicsMemoryProbe Probe() const {
    return {
        .hasExtension =
            [this](const char* e) {
              return (std::strcmp(e, "GL_NVX_gpu_memory_info") == 0 && nvxKb) ||
                     (std::strcmp(e, "GL_ATI_meminfo") == 0 && atiKb);
            },
        .getIntegers =
            [this](unsigned int pname, int* values) {
              if (queriesFail) return false;
              // Writes just the first value. A name other than these two gets -1, so a wrong query
              // cannot look like a real figure.
              values[0] = pname == 0x9047 ? nvxKb.value_or(-1) : pname == 0x87FC ? atiKb.value_or(-1) : -1;
              return true;
            },
        .mesaVideoMemoryMb = [this] { return mesaMb; },
    };
  }
};

TEST(GraphicsMemory, FirstPositiveDriverFigureInMegabytes) {
  struct Case { FakeDriver driver; std::optional<int> mb; const char* what; };
  // Shifting by 20 turns GB into KB: 4 << 20 is 4194304 KB, or 4096 MB. 1000 KB rounds down to 0
  // MB, so Mesa's 768 is taken instead.
  const Case cases[] = {
      {{.nvxKb = 4 << 20}, 4096, "NVX dedicated memory"},
      {{.atiKb = 2 << 20}, 2048, "ATI free texture memory"},
      {{.mesaMb = 24099}, 24099, "Mesa's GLX renderer query"},
      {{.nvxKb = 8 << 20, .atiKb = 2 << 20, .mesaMb = 512}, 8192, "NVX comes first"},
      {{.nvxKb = 0, .atiKb = 3 << 20}, 3072, "a zero figure falls through to the next source"},
      {{.nvxKb = 1000, .mesaMb = 768}, 768, "under a megabyte counts as no figure"},
      {{.nvxKb = 4 << 20, .atiKb = 2 << 20, .queriesFail = true}, std::nullopt, "the GL queries raise errors"},
      {{.mesaMb = 0}, std::nullopt, "Mesa reports nothing"},
      {{}, std::nullopt, "no source: the caller keeps its default"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReportedGraphicsMemoryMb(c.driver.Probe()), c.mb) << c.what;
}

}  // namespace
}  // namespace sc::gl
