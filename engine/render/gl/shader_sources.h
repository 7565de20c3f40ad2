#pragma once
// GLSL ES 3.00 sources of the renderer's programs (the version line is added when built).
namespace sc::gl::shaders {

extern const char* const kMeshVertex;      // lit / unlit / x-ray; SKINNED selects bone blending,
                                           // INSTANCED per-instance placement
extern const char* const kSurfaceCommon;  // inputs, fog and albedo; goes before each below
extern const char* const kLitFragment;
extern const char* const kUnlitFragment;
extern const char* const kXRayFragment;
extern const char* const kSpriteVertex;    // particles and decals, world-space quads
extern const char* const kSpriteFragment;
extern const char* const kFullscreenVertex;
extern const char* const kSkyFragment;
extern const char* const kPostFragment;    // camera image effects
extern const char* const kUiVertex;
extern const char* const kUiFragment;      // sprites, and distance-field text with outline

}  // namespace sc::gl::shaders
