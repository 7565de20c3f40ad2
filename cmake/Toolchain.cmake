# Compiler flags shared by every target of the project.
find_program(SC_MOLD mold)
if(SC_MOLD AND NOT EMSCRIPTEN)
  add_link_options(-fuse-ld=mold)
endif()

find_program(SC_CCACHE ccache)
if(SC_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_C_COMPILER_LAUNCHER ${SC_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${SC_CCACHE})
endif()

# The browser build: C++ exceptions are caught as on the desktop (emscripten leaves them out by default).
# Its libc++ keeps the coroutine library under std::experimental: cmake/web-include/coroutine.
if(EMSCRIPTEN)
  # Symmetric transfer between routines needs WebAssembly tail calls (every current browser).
  add_compile_options(-fexceptions -mtail-call -Wno-deprecated-experimental-coroutine)
  add_link_options(-fexceptions -mtail-call)
  include_directories(SYSTEM ${PROJECT_SOURCE_DIR}/cmake/web-include)
endif()

set(SC_SANITIZE "" CACHE STRING "Sanitizers to build with (for example address,undefined)")
if(SC_SANITIZE)
  add_compile_options(-fsanitize=${SC_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${SC_SANITIZE})
endif()
# The fuzz build instruments every library for coverage; the fuzz targets link libFuzzer's main.
if(SC_BUILD_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# Warnings for our own code; third-party headers come in as system includes.
# -Wno-restrict: g++ 12 reports false positives on std::string concatenation at -O3.
# clang builds only the fuzz targets: it shows its warnings, g++ is the compiler that fails on them.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(SC_WARNINGS -Wall -Wextra -Wnon-virtual-dtor)
else()
  set(SC_WARNINGS -Wall -Wextra -Wshadow=local -Wnon-virtual-dtor -Wno-restrict -Werror)
endif()
