/*
 * Looks up the graphic's RectTransform afresh on each call.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace sc {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

}  // namespace sc
