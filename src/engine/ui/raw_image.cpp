/*
 * Hands the node's whole box to the brush as one patch that shows `region` of the texture.
 */
#include "engine/ui/raw_image.h"

#include "engine/ui/paint/brush.h"

namespace rimguard {

void RawImage::Paint(Brush& brush) const {
  if (!texture) return;
  brush.DrawView({.box = brush.frame.box,
                  .radius = cornerRadius,
                  .source = Patch::Source::kView,
                  .region = region},
                 texture);
}

}  // namespace rimguard
