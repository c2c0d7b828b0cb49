// What need not be drawn of a draw list: what a later opaque piece hides, and a first veil over the
// whole screen, which the world's picture takes over.
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/ui/frame.h"
#include "engine/ui/paint/draw_list.h"

namespace rimguard {
namespace {

using Polygon = std::vector<UiVertex>;

// Hiding fewer pixels than this is not worth the cut.
constexpr float kLeastPixels = 32 * 32;

// Every attribute is linear along an edge.
UiVertex Between(const UiVertex& a, const UiVertex& b, float t) {
  const auto bytes = [t](glm::u8vec4 from, glm::u8vec4 to) {
    return glm::u8vec4(glm::mix(Vec4(from), Vec4(to), t) + 0.5F);
  };
  return {.position = glm::mix(a.position, b.position, t),
          .point = glm::mix(a.point, b.point, t),
          .uv = glm::mix(a.uv, b.uv, t),
          .shape = glm::mix(a.shape, b.shape, t),
          .edge = glm::mix(a.edge, b.edge, t),
          .source = glm::mix(a.source, b.source, t),
          .fill = bytes(a.fill, b.fill),
          .outline = bytes(a.outline, b.outline)};
}

// The part of `polygon` where `side` · (position[axis] − at) is not negative.
Polygon Cut(const Polygon& polygon, int axis, float at, float side) {
  Polygon kept;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const UiVertex& from = polygon[i];
    const UiVertex& to = polygon[(i + 1) % polygon.size()];
    const float here = side * (from.position[axis] - at);
    const float next = side * (to.position[axis] - at);
    if (here >= 0) kept.push_back(from);
    if (here * next >= 0) continue;
    kept.push_back(Between(from, to, here / (here - next)));
    // Exactly on the line, so that the pieces on either side of it meet without a seam.
    kept.back().position[axis] = at;
  }
  return kept.size() >= 3 ? kept : Polygon();
}

float AreaOf(const Box& box) {
  const Vec2 size = glm::max(box.size(), Vec2(0));
  return size.x * size.y;
}

Box BoundsOf(const UiVertex* corners, std::size_t count) {
  Box bounds{Vec2(corners[0].position), Vec2(corners[0].position)};
  for (std::size_t i = 1; i < count; ++i) {
    bounds = {glm::min(bounds.min, Vec2(corners[i].position)),
              glm::max(bounds.max, Vec2(corners[i].position))};
  }
  return bounds;
}

// Where an opaque piece hides what lies under it: a box, or the cross of two boxes that share
// their middle.
using Hole = std::array<Box, 2>;

float Covered(const Box& bounds, const Hole& hole) {
  return AreaOf(Intersection(bounds, hole[0])) + AreaOf(Intersection(bounds, hole[1]));
}

// The edges of the hole across, left to right.
std::vector<float> LinesAcross(const Hole& hole) {
  std::vector<float> lines;
  for (const Box& box : hole) {
    if (AreaOf(box) > 0) lines.insert(lines.end(), {box.min.x, box.max.x});
  }
  std::sort(lines.begin(), lines.end());
  lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
  return lines;
}

// The height that the hole covers all the way from `left` to `right`; empty where it does not.
std::pair<float, float> HeightCovered(const Hole& hole, float left, float right) {
  std::pair<float, float> height{1e30F, -1e30F};
  for (const Box& box : hole) {
    if (AreaOf(box) <= 0 || box.min.x > left || box.max.x < right) continue;
    height = {std::min(height.first, box.min.y), std::max(height.second, box.max.y)};
  }
  return height;
}

// What of `polygon` lies outside `hole`, in convex pieces: cut first across, into strips over each
// of which the hole covers one height, and only then up, so that a gradient's colour is rounded at
// no more than one cut of an edge.
void AddOutside(const Polygon& polygon, const Hole& hole, std::vector<Polygon>& outside) {
  const auto keep = [&outside](Polygon part) {
    if (!part.empty()) outside.push_back(std::move(part));
  };
  const std::vector<float> lines = LinesAcross(hole);
  if (lines.empty()) return keep(polygon);
  keep(Cut(polygon, 0, lines.front(), -1));
  Polygon rest = Cut(polygon, 0, lines.front(), 1);
  for (std::size_t line = 1; line < lines.size() && !rest.empty(); ++line) {
    Polygon strip = Cut(rest, 0, lines[line], -1);
    rest = Cut(rest, 0, lines[line], 1);
    const auto [low, high] = HeightCovered(hole, lines[line - 1], lines[line]);
    if (low >= high || strip.empty()) {
      keep(std::move(strip));
      continue;
    }
    keep(Cut(strip, 1, low, -1));
    keep(Cut(strip, 1, high, 1));
  }
  keep(std::move(rest));
}

// What of `polygons` lies outside `hole`. One that `hole` barely touches stays whole.
std::vector<Polygon> Outside(const std::vector<Polygon>& polygons, const Hole& hole, float least) {
  std::vector<Polygon> outside;
  for (const Polygon& polygon : polygons) {
    if (Covered(BoundsOf(polygon.data(), polygon.size()), hole) < least) {
      outside.push_back(polygon);
    } else {
      AddOutside(polygon, hole, outside);
    }
  }
  return outside;
}

// Of a piece like `like`.
void AddFan(DrawList& list, const Polygon& polygon, const DrawList::Piece& like) {
  const auto first = static_cast<std::uint32_t>(list.vertices.size());
  list.vertices.insert(list.vertices.end(), polygon.begin(), polygon.end());
  for (std::uint32_t i = 2; i < polygon.size(); ++i) {
    list.indices.insert(list.indices.end(), {first, first + i - 1, first + i});
  }
  list.pieces.push_back(
      {first, static_cast<std::uint32_t>(polygon.size()), like.whole, like.opaque});
}

// What is drawn of a piece.
struct Shown {
  std::size_t piece = 0;
  Polygon polygon;
};

// Refills `list` with what is shown, in the order of its pieces, each batch starting where it did.
void Refill(DrawList& list, const std::vector<Shown>& shown) {
  std::vector<std::size_t> firstIndexOf;
  std::size_t index = 0;
  for (const DrawList::Piece& piece : list.pieces) {
    firstIndexOf.push_back(index);
    index += 3 * (piece.count - 2);
  }
  const std::vector<DrawList::Batch> batches = std::exchange(list.batches, {});
  const std::vector<DrawList::Piece> pieces = std::exchange(list.pieces, {});
  list.vertices.clear();
  list.indices.clear();
  std::size_t batch = 0;
  for (const Shown& part : shown) {
    while (batch < batches.size() && batches[batch].firstIndex <= firstIndexOf[part.piece]) {
      list.batches.push_back({list.indices.size(), batches[batch++].view});
    }
    AddFan(list, part.polygon, pieces[part.piece]);
  }
  while (batch < batches.size())
    list.batches.push_back({list.indices.size(), batches[batch++].view});
}

}  // namespace

void DrawList::DropHidden() {
  if (unitsPerPixel <= 0) return;
  const float least = kLeastPixels * unitsPerPixel * unitsPerPixel;
  std::vector<Hole> hiders;
  // What is left of the pieces that hiders cut, from the last piece to the first.
  std::vector<Shown> left;
  std::vector<char> cut(pieces.size(), 0);
  for (std::size_t piece = pieces.size(); piece-- > 0;) {
    const Piece& drawn = pieces[piece];
    const UiVertex* corners = &vertices[drawn.firstVertex];
    const Box bounds = BoundsOf(corners, drawn.count);
    std::vector<Polygon> parts;
    for (std::size_t hider = 0; hider < hiders.size() && AreaOf(bounds) >= least; ++hider) {
      if (Covered(bounds, hiders[hider]) < least) continue;
      if (std::exchange(cut[piece], 1) == 0) parts.emplace_back(corners, corners + drawn.count);
      parts = Outside(parts, hiders[hider], least);
      if (parts.empty()) break;
    }
    for (Polygon& part : parts) left.push_back({piece, std::move(part)});
    if (drawn.opaque && AreaOf(drawn.whole[0]) + AreaOf(drawn.whole[1]) >= least) {
      hiders.push_back(drawn.whole);
    }
  }
  if (std::find(cut.begin(), cut.end(), 1) == cut.end()) return;
  std::reverse(left.begin(), left.end());
  std::vector<Shown> shown;
  auto next = left.begin();
  for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
    const auto corners = vertices.begin() + pieces[piece].firstVertex;
    if (cut[piece] == 0) shown.push_back({piece, Polygon(corners, corners + pieces[piece].count)});
    for (; next != left.end() && next->piece == piece; ++next) shown.push_back(std::move(*next));
  }
  Refill(*this, shown);
}

std::optional<DrawList::Veil> DrawList::TakeVeil(const Box& screen) {
  if (pieces.empty() || batches.front().view) return std::nullopt;
  const Piece& veil = pieces.front();
  const bool covers = std::any_of(veil.whole.begin(), veil.whole.end(), [&screen](const Box& box) {
    return glm::all(glm::lessThanEqual(box.min, screen.min)) &&
           glm::all(glm::greaterThanEqual(box.max, screen.max));
  });
  if (!covers) return std::nullopt;
  const auto first = vertices.begin() + veil.firstVertex;
  const auto [low, high] = std::minmax_element(
      first, first + veil.count,
      [](const UiVertex& a, const UiVertex& b) { return a.position.y < b.position.y; });
  const Veil taken{Vec4(low->fill) / 255.0F, Vec4(high->fill) / 255.0F, low->position.y,
                   high->position.y};
  std::vector<Shown> shown;
  for (std::size_t piece = 1; piece < pieces.size(); ++piece) {
    const auto corners = vertices.begin() + pieces[piece].firstVertex;
    shown.push_back({piece, Polygon(corners, corners + pieces[piece].count)});
  }
  Refill(*this, shown);
  return taken;
}

float DrawList::Area() const {
  float area = 0;
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vec2 a(vertices[indices[i]].position);
    const Vec2 b(vertices[indices[i + 1]].position);
    const Vec2 c(vertices[indices[i + 2]].position);
    area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  return area;
}

}  // namespace rimguard
