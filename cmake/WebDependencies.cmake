# The browser build's libraries: built from Debian's source packages by scripts/web-libs.sh into
# ~/.cache/scopeclaw/web-libs/<name>-<version>/ (or $SC_WEB_LIBS), with the targets the desktop
# build gets from pkg-config and CMake packages. OpenGL ES (WebGL 2) and OpenAL come with
# emscripten itself.
if(DEFINED ENV{SC_WEB_LIBS})
  set(sc_web_libs_default "$ENV{SC_WEB_LIBS}")
elseif(DEFINED ENV{XDG_CACHE_HOME})
  set(sc_web_libs_default "$ENV{XDG_CACHE_HOME}/scopeclaw/web-libs")
else()
  set(sc_web_libs_default "$ENV{HOME}/.cache/scopeclaw/web-libs")
endif()
set(SC_WEB_LIBS "${sc_web_libs_default}" CACHE PATH "Where scripts/web-libs.sh put the libraries")

# sc_web_library(TARGET PACKAGE LIBS...): an imported target over SC_WEB_LIBS/PACKAGE-*/.
function(sc_web_library target package)
  file(GLOB prefixes LIST_DIRECTORIES true "${SC_WEB_LIBS}/${package}-*")
  list(FILTER prefixes EXCLUDE REGEX "/src$")
  list(LENGTH prefixes found)
  if(NOT found EQUAL 1)
    message(FATAL_ERROR "${package}: expected one build in ${SC_WEB_LIBS} (run scripts/web-libs.sh)")
  endif()
  set(libs "")
  foreach(lib ${ARGN})
    set(path "${prefixes}/lib/lib${lib}.a")
    if(NOT EXISTS "${path}")
      message(FATAL_ERROR "${package}: ${path} is missing (run scripts/web-libs.sh)")
    endif()
    list(APPEND libs "${path}")
  endforeach()
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${prefixes}/include"
    INTERFACE_LINK_LIBRARIES "${libs}")
  set(${package}_PREFIX "${prefixes}" PARENT_SCOPE)
endfunction()

sc_web_library(PkgConfig::SDL2 libsdl2 SDL2)
set_property(TARGET PkgConfig::SDL2 APPEND PROPERTY INTERFACE_INCLUDE_DIRECTORIES "${libsdl2_PREFIX}/include/SDL2")
sc_web_library(PkgConfig::BULLET bullet BulletDynamics BulletCollision LinearMath)
set_property(TARGET PkgConfig::BULLET APPEND PROPERTY INTERFACE_INCLUDE_DIRECTORIES "${bullet_PREFIX}/include/bullet")
sc_web_library(PkgConfig::SQLITE sqlite3 sqlite3)
sc_web_library(PkgConfig::PUGIXML pugixml pugixml)
sc_web_library(sc_web_zlib zlib z)
sc_web_library(PkgConfig::PNG libpng1.6 png16)
set_property(TARGET PkgConfig::PNG APPEND PROPERTY INTERFACE_LINK_LIBRARIES sc_web_zlib)
sc_web_library(PkgConfig::JPEG libjpeg-turbo jpeg)
sc_web_library(PkgConfig::IMGUI imgui imgui)
set_property(TARGET PkgConfig::IMGUI APPEND PROPERTY INTERFACE_INCLUDE_DIRECTORIES "${imgui_PREFIX}/include/imgui")

# Header-only: fmt in its header-only form, glm, nlohmann-json, stb (its implementations are
# compiled once in engine/render/text/stb_web.cpp).
sc_web_library(sc_web_headers headers)
add_library(fmt::fmt INTERFACE IMPORTED GLOBAL)
set_target_properties(fmt::fmt PROPERTIES INTERFACE_LINK_LIBRARIES sc_web_headers
  INTERFACE_COMPILE_DEFINITIONS FMT_HEADER_ONLY=1)
add_library(glm::glm INTERFACE IMPORTED GLOBAL)
set_target_properties(glm::glm PROPERTIES INTERFACE_LINK_LIBRARIES sc_web_headers)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_LINK_LIBRARIES sc_web_headers)
add_library(stb::stb INTERFACE IMPORTED GLOBAL)
set_target_properties(stb::stb PROPERTIES INTERFACE_LINK_LIBRARIES sc_web_headers
  INTERFACE_INCLUDE_DIRECTORIES "${headers_PREFIX}/include/stb")

# Emscripten's own WebGL 2 and OpenAL.
add_library(PkgConfig::GLES INTERFACE IMPORTED GLOBAL)
add_library(PkgConfig::OPENAL INTERFACE IMPORTED GLOBAL)
set_target_properties(PkgConfig::OPENAL PROPERTIES INTERFACE_LINK_LIBRARIES openal)
# The browser's fetch in place of libcurl (engine/net/net_system_web.cpp).
add_library(PkgConfig::CURL INTERFACE IMPORTED GLOBAL)
set_target_properties(PkgConfig::CURL PROPERTIES INTERFACE_LINK_OPTIONS "-sFETCH=1")

find_package(Threads REQUIRED)
