/*
 * Walks the loaded objects and reopens each named one with RTLD_NODELETE, which keeps it mapped
 * until exit.
 */
#include "tests/support/gl_libraries.h"

#include <dlfcn.h>
#include <link.h>

namespace sc::test {
namespace {

int PinLibrary(dl_phdr_info* info, size_t, void*) {
  if (info->dlpi_name && *info->dlpi_name) dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
  return 0;
}

}  // namespace

void PinLoadedLibraries() { dl_iterate_phdr(PinLibrary, nullptr); }

}  // namespace sc::test
