/*
 * Keeps one GL texture per image address, uploaded on first use and again when the image's version
 * or size changes. Entries hold weak references, so the cache does not keep images alive; textures
 * of vanished images stay until Collect or Release runs. Deleting needs a current context, also
 * from the destructor.
 */
#include "engine/render/gl/texture_cache.h"

namespace sc::gl {

GLuint CreateTexture(int width, int height, GLenum internalFormat, GLenum format, const void* pixels,
                     bool mipmaps, bool linear) {
  GLuint t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  // Rows are tightly packed. With the default alignment of 4, a one-byte format 5 pixels wide
  // would be read in steps of 8.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(internalFormat), width, height, 0, format, GL_UNSIGNED_BYTE,
               pixels);
  const GLint mag = linear ? GL_LINEAR : GL_NEAREST;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : mag);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mipmaps ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mipmaps ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  return t;
}

GLuint TextureCache::Get(const ImagePtr& image) {
  // A buffer shorter than four bytes per pixel is refused, as the upload would read past its end.
  if (!image || image->empty() || image->rgba.size() < static_cast<size_t>(image->width) * image->height * 4)
    return 0;
  Entry& e = entries_[image.get()];
  // The address alone proves nothing: a new image can be allocated where a freed one stood, and
  // the weak reference tells them apart.
  if (e.texture && !e.source.expired() && e.source.lock() == image && e.version == image->version &&
      e.width == image->width && e.height == image->height)
    return e.texture;
  if (e.texture) glDeleteTextures(1, &e.texture);
  e.texture = CreateTexture(image->width, image->height, GL_RGBA8, GL_RGBA, image->rgba.data(), mipmaps_);
  e.version = image->version;
  e.width = image->width;
  e.height = image->height;
  e.source = image;
  return e.texture;
}

void TextureCache::Collect() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.source.expired()) {
      if (it->second.texture) glDeleteTextures(1, &it->second.texture);
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

void TextureCache::Release() {
  for (auto& [key, e] : entries_)
    if (e.texture) glDeleteTextures(1, &e.texture);
  entries_.clear();
}

}  // namespace sc::gl
