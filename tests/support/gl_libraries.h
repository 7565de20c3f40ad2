#pragma once
// For tests that open GL windows under the leak checker.
namespace sc::test {

// Keeps every library loaded now (the GL driver a probe window pulled in) from being unloaded
// when a window closes. The driver leaves allocations behind when it is unloaded, which the leak
// checker would report against our tests; pinned, they stay reachable.
void PinLoadedLibraries();

}  // namespace sc::test
