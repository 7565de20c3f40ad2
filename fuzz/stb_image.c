/* stb_image from Debian's header, built with the fuzz build's instrumentation (Debian's libstb
   is built without it, so the sanitizers could not see inside the decoder). */
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
