#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <glm/gtc/type_precision.hpp>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/input/screen.h"
#include "engine/render/texture.h"

namespace rimguard {

class Canvas;

// What assets/shaders/interface.frag works from. Lengths are in the node's own units.
struct UiVertex {
  Vec3 position;
  // From the middle of the shape.
  Vec2 point;
  // In pixels of a sheet, or in fractions of a camera's view.
  Vec2 uv;
  // Half the width and height, the corner radius and the ring's width. For a distance field: its
  // reach, and how far it is fattened.
  Vec4 shape;
  // The outline's width, the blur, and the cosine and sine of half the sweep.
  Vec4 edge;
  // Where the colour comes from (a Patch::Source), and 1 to make it grey.
  Vec2 source;
  glm::u8vec4 fill;
  glm::u8vec4 outline;
};

// The triangles of some canvases, from back to front.
struct DrawList {
  // A run that can be drawn in one call, because it shows at most one camera's view.
  struct Batch {
    std::size_t firstIndex = 0;
    RenderTexturePtr view;
  };

  // A convex polygon of consecutive vertices, whose triangles are a fan from the first.
  struct Piece {
    std::uint32_t firstVertex = 0;
    std::uint32_t count = 0;
    // Where it shows its fill alone and whole, in the list's space: of a rounded rectangle, the
    // box as wide as that and the box as tall, which cross. Either may be empty.
    std::array<Box, 2> whole;
    // Whether that fill is opaque, and so hides there whatever lies under it.
    bool opaque = false;
  };

  // A colour, not premultiplied, that changes only upwards: `low` at the height `lowY` of the
  // list's space, `high` at `highY`, and between and beyond them linearly.
  struct Veil {
    Vec4 low{0};
    Vec4 high{0};
    float lowY = 0;
    float highY = 1;
  };

  std::vector<UiVertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Batch> batches;
  std::vector<Piece> pieces;
  // Of the list's space in a pixel, where it lies flat on the screen. Elsewhere 0, and then no
  // piece is opaque.
  float unitsPerPixel = 0;

  void Clear();
  // `placement` takes canvas units to the space the list is drawn in.
  void Add(const Canvas& canvas, const Mat4& placement = Mat4(1));
  // Lets the triangles that follow show `view`.
  void Use(const RenderTexturePtr& view);
  // Leaves out the parts of pieces that a later opaque piece hides, which a software renderer
  // would fill and blend for nothing. What is drawn looks the same.
  void DropHidden();
  // Takes its first piece away when that covers `screen` whole with a colour that changes only
  // upwards, and returns that colour. Otherwise it takes nothing.
  std::optional<Veil> TakeVeil(const Box& screen);
  // Of its triangles, in square units of its space: a pixel counts once for each triangle on it.
  float Area() const;
};

}  // namespace rimguard
