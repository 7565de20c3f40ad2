#pragma once
// GPU copies of Images, refreshed when an image's version changes, freed once the image is gone.
#include <memory>
#include <unordered_map>

#include "engine/core/image.h"
#include "engine/render/gl/gl_api.h"

namespace sc::gl {

class TextureCache {
 public:
  // mipmaps: for textures seen at varying distance (3D); the interface draws without.
  explicit TextureCache(bool mipmaps) : mipmaps_(mipmaps) {}
  ~TextureCache() { Release(); }
  // 0 when the image is null or empty.
  GLuint Get(const ImagePtr& image);
  void Collect();
  void Release();

 private:
  struct Entry {
    GLuint texture = 0;
    uint32_t version = 0;
    int width = 0, height = 0;
    std::weak_ptr<Image> source;
  };
  bool mipmaps_;
  std::unordered_map<const Image*, Entry> entries_;
};

// A texture from raw pixels; the caller owns it.
GLuint CreateTexture(int width, int height, GLenum internalFormat, GLenum format, const void* pixels,
                     bool mipmaps, bool linear = true);

}  // namespace sc::gl
