#pragma once
// The OpenGL ES 3.0 API. Desktop GL 3.3 core contexts are driven through the same entry points.
#include <GLES3/gl3.h>

#ifndef GL_CONTEXT_LOST
#define GL_CONTEXT_LOST 0x0507
#endif
