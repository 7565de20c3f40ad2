#pragma once
// What the renderer drew in the last frame.
namespace sc {

struct RenderStats {
  int cameras = 0;
  int drawCalls = 0;
  int triangles = 0;
  int lines = 0;  // wireframe cameras
  int renderersDrawn = 0;
  int renderersCulled = 0;
  int particles = 0;
  int decals = 0;
  int uiQuads = 0;
  int uiGlyphs = 0;
  int uiTriangles = 0;  // the interface's, apart from `triangles` (the cameras')
  int effectPasses = 0;
  int guiDrawLists = 0;  // immediate-mode GUI
};

}  // namespace sc
