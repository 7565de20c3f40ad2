/*
 * Registers PlayIn so that it can be called by name.
 */
#include "content/menu/tween_in_on_enable.h"

namespace content {

SC_DEFINE_METHODS(TweenInOnEnable, sc::Component, SC_METHOD(TweenInOnEnable, PlayIn));

}  // namespace content
