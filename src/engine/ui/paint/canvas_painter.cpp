/*
 * Draws canvases through OpenGL by gathering their triangles in one DrawList and sending it batch
 * by batch through one shader program. PaintWorld fills and flushes the list twice, first with
 * depth testing and then without. Screen canvases take two calls: LayOutScreen fills the list and
 * leaves it there, and PaintScreen measures, draws and clears it. Both kinds share the list, so
 * PaintWorld must not run between those two calls, or it would draw the screen's triangles among
 * its own.
 */
#include "engine/ui/paint/canvas_painter.h"

#include <cmath>
#include <cstddef>
#include <glm/gtc/matrix_transform.hpp>
#include <optional>

#include "engine/core/asset.h"
#include "engine/input/screen.h"
#include "engine/render/gl/objects.h"
#include "engine/render/gl/program.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/paint/draw_list.h"

#define STBI_ONLY_PNG
#define STBI_NO_LINEAR
#define STBI_NO_STDIO
#define STBI_NO_THREAD_LOCALS
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

namespace rimguard {
namespace {

// The view's value is both the offset from GL_TEXTURE0 and what the sampler uniform is set to, so
// one constant must serve both.
enum TextureUnit { kFieldsUnit, kPicturesUnit, kViewUnit };

gl::Texture2d LoadSheet(std::string_view path, int channels) {
  const std::string_view png = Asset(path);
  glm::ivec2 size(0);
  const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()),
                            static_cast<int>(png.size()), &size.x, &size.y, nullptr, channels),
      stbi_image_free);
  if (!pixels) Fatal(fmt::format("cannot decode {}", path));
  // The decoder returns `channels` bytes a pixel, so only 1 and 4 match the formats chosen here.
  const GLenum format = channels == 1 ? GL_R8 : GL_RGBA8;
  return gl::Texture2d({size, format, pixels.get(), channels > 1});
}

// The camera's right and up are the directions in which clip space's x and y grow.
Quat CameraRotation(const Mat4& toClip) {
  // GLM stores columns, so the matrix is transposed to read the rows that yield clip x and y.
  const Mat4 rows = glm::transpose(toClip);
  const Vec3 right = glm::normalize(Vec3(rows[0]));
  const Vec3 up = glm::normalize(Vec3(rows[1]));
  return glm::quat_cast(glm::mat3(right, up, glm::cross(right, up)));
}

// Dividing the scale by unitsPerMeter makes 100 canvas units span one metre when it is 100 and the
// object's scale is 1.
Mat4 Placement(const Canvas& canvas, const Mat4& toClip) {
  const Object& object = canvas.object();
  return Compose(object.position(), canvas.facesCamera ? CameraRotation(toClip) : object.rotation(),
                 object.scale() / canvas.unitsPerMeter);
}

class CanvasPainter final : public Painter {
 public:
  void PaintWorld(const PaintContext& context) override {
    PaintSigns(context, false);
    glDisable(GL_DEPTH_TEST);
    PaintSigns(context, true);
    glEnable(GL_DEPTH_TEST);
  }

  ScreenVeil LayOutScreen(const PaintContext& context, bool givesVeil) override {
    const Screen& screen = context.world.Shared<Screen>();
    // Drops a layout that was never painted, which would otherwise be drawn again under this one.
    list_.Clear();
    // At 2 pixels to a unit this is 0.5. It must be above 0, or DropHidden returns without doing
    // anything.
    list_.unitsPerPixel = 1 / screen.pixelsPerUnit();
    for (const Canvas* canvas : ShownCanvases(context.world, Canvas::Space::kScreen)) {
      list_.Add(*canvas);
    }
    // The veil has to be taken before DropHidden, which may cut the first piece into several;
    // TakeVeil would then remove just one of them.
    const std::optional<DrawList::Veil> veil =
        givesVeil ? list_.TakeVeil({Vec2(0), screen.size()}) : std::nullopt;
    list_.DropHidden();
    if (!veil) return {};
    const auto row = [&screen](float y) {
      // With the viewport starting at row 10 and 2 pixels to a unit, a height of 30 becomes row
      // 70.
      return screen.viewport().min.y + y * screen.pixelsPerUnit();
    };
    return {veil->low, veil->high, row(veil->lowY), row(veil->highY)};
  }

  void PaintScreen(const PaintContext& context) override {
    const float pixelsPerUnit = context.world.Shared<Screen>().pixelsPerUnit();
    // An area scales with the square of the length: 50 square units at 2 pixels to a unit count as
    // 200 pixels.
    context.stats.interfacePixels +=
        static_cast<int>(std::lround(list_.Area() * pixelsPerUnit * pixelsPerUnit));
    Flush(context);
  }

 private:
  void PaintSigns(const PaintContext& context, bool onTop) {
    // Replaces the value that LayOutScreen left, since signs do not lie flat on the screen.
    list_.unitsPerPixel = 0;
    for (const Canvas* canvas : ShownCanvases(context.world, Canvas::Space::kWorld)) {
      // The shift binds tighter than the mask, so this tests the bit numbered by the layer: layer
      // 3 is seen when the mask holds 8.
      const bool seen = (context.layerMask >> canvas->object().layer() & 1U) != 0;
      if (seen && canvas->alwaysOnTop == onTop)
        list_.Add(*canvas, Placement(*canvas, context.toClip));
    }
    Flush(context);
  }

  void Flush(const PaintContext& context) {
    if (!list_.indices.empty()) {
      program_.Use();
      program_.Set("toClip", context.toClip);
      program_.Set("fields", kFieldsUnit);
      program_.Set("pictures", kPicturesUnit);
      program_.Set("view", kViewUnit);
      fields_.Bind(kFieldsUnit);
      pictures_.Bind(kPicturesUnit);
      geometry_.Upload(list_.vertices, list_.indices);
      for (std::size_t i = 0; i < list_.batches.size(); ++i) DrawBatch(context, i);
      // A view left bound here could be sampled while a camera draws into it, which GL leaves
      // undefined.
      blank_.Bind(kViewUnit);
      glActiveTexture(GL_TEXTURE0);
    }
    // Cleared even when there are no indices, because adding a canvas that paints nothing still
    // opens a batch.
    list_.Clear();
  }

  void DrawBatch(const PaintContext& context, std::size_t index) {
    const DrawList::Batch& batch = list_.batches[index];
    const bool last = index + 1 == list_.batches.size();
    // A batch stores just its start and ends where the next one begins. With starts 0 and 12 and
    // 30 indices in all, the two draw 4 and 6 triangles.
    const std::size_t end = last ? list_.indices.size() : list_.batches[index + 1].firstIndex;
    const GLuint view = batch.view ? context.textureOf(batch.view) : 0;
    glActiveTexture(GL_TEXTURE0 + kViewUnit);
    glBindTexture(GL_TEXTURE_2D, view != 0 ? view : blank_.id());
    geometry_.DrawTriangles(batch.firstIndex, end - batch.firstIndex);
    context.stats.Count(static_cast<int>(end - batch.firstIndex) / 3);
  }

  static constexpr std::uint32_t kTransparent = 0;

  gl::Program program_{"interface"};
  gl::Texture2d fields_ = LoadSheet("ui/fields.png", 1);
  gl::Texture2d pictures_ = LoadSheet("ui/pictures.png", 4);
  // Stands in for a view that no camera has drawn yet.
  gl::Texture2d blank_{{.pixels = &kTransparent}};
  gl::Geometry geometry_{sizeof(UiVertex),
                         {{3, offsetof(UiVertex, position)},
                          {4, offsetof(UiVertex, point)},
                          {4, offsetof(UiVertex, shape)},
                          {4, offsetof(UiVertex, edge)},
                          {2, offsetof(UiVertex, source)},
                          {4, offsetof(UiVertex, fill), GL_UNSIGNED_BYTE, true},
                          {4, offsetof(UiVertex, outline), GL_UNSIGNED_BYTE, true}}};
  DrawList list_;
};

}  // namespace

std::unique_ptr<Painter> MakeCanvasPainter() { return std::make_unique<CanvasPainter>(); }

}  // namespace rimguard
