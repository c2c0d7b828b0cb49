#include "engine/render/renderer.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/input/screen.h"
#include "engine/render/gl/painter.h"
#include "engine/render/gl/program.h"
#include "engine/render/passes/backdrop_pass.h"
#include "engine/render/passes/mesh_pass.h"
#include "engine/render/passes/speck_pass.h"
#include "engine/scene/world.h"
#include "engine/ui/paint/canvas_painter.h"
#include "engine/ui/ui_system.h"

namespace rimguard {
namespace {

void Clear(Color color, GLbitfield buffers) {
  const Vec4 value = Premultiplied(color);
  glClearColor(value.r, value.g, value.b, value.a);
  glClear(buffers);
}

void BeginSolid() {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

void BeginBlending() {
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// The main camera, unless an opaque screen of the interface hides the world.
const Camera* ShownCamera(World& world) {
  return world.Shared<UiSystem>().HidesWorld() ? nullptr : Camera::Main(world);
}

// The size, shrunk in its own proportions to fit in the room: unchanged when it fits, or when there
// is no room yet to fit it in.
glm::ivec2 FittedSize(glm::ivec2 size, glm::ivec2 room) {
  if (glm::any(glm::lessThanEqual(room, glm::ivec2(0)))) return size;
  const Vec2 scales = Vec2(room) / Vec2(glm::max(size, 1));
  return glm::round(Vec2(size) * std::min({1.0F, scales.x, scales.y}));
}

}  // namespace

// Everything that belongs to one GL context.
class Renderer::Device {
 public:
  // Compiles the programs at once, before the first frame: of the meshes, those of the looks that
  // the world's meshes come in.
  explicit Device(const MeshLooks& looks) {
    frame_.Begin({1, 1});
    BeginSolid();
    meshes_.WarmLit(looks, false);
    BeginBlending();
    meshes_.WarmLit(looks, true);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    meshes_.WarmShadows();
    glDisable(GL_SCISSOR_TEST);
    // A driver builds the copy again for a texture's format, unlike the screen's.
    DrawStats uncounted;
    CopyInto(gl::ColorTarget({1, 1}), uncounted);
  }

  void Draw(World& world, DrawStats& stats) {
    meshes_.DropOrphans();
    targets_.DropOrphans();
    const Screen& screen = world.Shared<Screen>();
    world.ForEach<Camera>([&](const Camera& camera) {
      if (camera.target) DrawPicture(camera, TargetFor(camera.target, screen), stats);
    });
    // Left in the frame, to be copied onto the screen under the interface.
    const Camera* main = ShownCamera(world);
    if (main) DrawCamera(*main, screen.viewport().size(), stats);

    BeginWindow(screen);
    stats.pass = RenderPass::kInterface;
    const Mat4 toClip = glm::ortho(0.0F, screen.size().x, 0.0F, screen.size().y);
    const PaintContext context = ContextFor(world, toClip, ~0U, stats);
    // A veil is put on the picture only where nothing comes between them.
    const bool linesOnCanvas = specks_.GatherCanvas(world);
    const ScreenVeil veil = painter_->LayOutScreen(context, main && !linesOnCanvas);
    if (main) backdrop_.DrawPicture(frame_, veil, stats);
    BeginBlending();
    specks_.DrawCanvas(toClip, stats);
    painter_->PaintScreen(context);
  }

  // What the pictures held is gone with the context.
  void ForgetPictures() const {
    targets_.ForEachSource([](const RenderTexture& texture) { texture.holdsDrawing = false; });
  }

 private:
  void DrawPicture(const Camera& camera, const gl::ColorTarget& target, DrawStats& stats) {
    DrawCamera(camera, target.size(), stats);
    CopyInto(target, stats);
    camera.target->holdsDrawing = true;
  }

  // The frame's picture, smoothed.
  void CopyInto(const gl::ColorTarget& target, DrawStats& stats) {
    target.Begin();
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    backdrop_.DrawPicture(frame_, stats);
  }

  // Into the frame's corner of `size`.
  void DrawCamera(const Camera& camera, glm::ivec2 size, DrawStats& stats) {
    World& world = camera.world();
    stats.pass = camera.target ? RenderPass::kPictures : RenderPass::kScene;
    const View view{camera, camera.atmosphere ? *camera.atmosphere : world.Shared<Atmosphere>(),
                    camera.projection() * camera.view(), stats};
    BeginSolid();
    meshes_.Prepare(view);
    frame_.Begin(size);
    Clear(camera.backdrop.value_or(kBlack), GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    meshes_.DrawSolid(view);
    if (!camera.backdrop) backdrop_.DrawSky(view);

    BeginBlending();
    meshes_.DrawSeeThrough(view);
    glDisable(GL_CULL_FACE);
    specks_.DrawWorld(view);
    painter_->PaintWorld(ContextFor(world, view.toClip, camera.layerMask, stats));
    frame_.Finish();
    ++camera.timesDrawn;
  }

  static void BeginWindow(const Screen& screen) {
    const glm::ivec2 corner = screen.viewport().min;
    const glm::ivec2 size = screen.viewport().size();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Clear(kBlack, GL_COLOR_BUFFER_BIT);
    glViewport(corner.x, corner.y, size.x, size.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
  }

  // A picture never shows larger than the screen, so one larger is drawn at the screen's size, in
  // its own proportions: every drawing then fits in the frame that the screen's picture needs.
  const gl::ColorTarget& TargetFor(const RenderTexturePtr& texture, const Screen& screen) {
    return targets_.Get(texture, [&] {
      const glm::ivec2 size = FittedSize(texture->size, screen.viewport().size());
      return std::make_unique<gl::ColorTarget>(size);
    });
  }

  PaintContext ContextFor(World& world, const Mat4& toClip, std::uint32_t layers,
                          DrawStats& stats) {
    const auto textureOf = [this](const RenderTexturePtr& texture) {
      const gl::ColorTarget* target = targets_.Find(texture);
      return target ? target->texture().id() : 0;
    };
    return {world, stats, toClip, layers, textureOf};
  }

  MeshPass meshes_;
  BackdropPass backdrop_;
  SpeckPass specks_;
  std::unique_ptr<Painter> painter_ = MakeCanvasPainter();
  gl::Frame frame_;
  Uploads<RenderTexture, gl::ColorTarget> targets_;
};

Renderer::Renderer(ProgramStore* programs) { gl::Program::KeepIn(programs); }

// The device's programs go first, while the store is still theirs.
Renderer::~Renderer() {
  device_.reset();
  gl::Program::KeepIn(nullptr);
}

void Renderer::Draw(World& world) {
  if (!device_) device_ = std::make_unique<Device>(world.Shared<MeshLooks>());
  stats_ = {};
  device_->Draw(world, stats_);
}

void Renderer::OnContextLost() {
  if (device_) device_->ForgetPictures();
  device_.reset();
}

void Renderer::PassOver(World& world) {
  world.ForEach<Camera>([](const Camera& camera) {
    if (!camera.target) return;
    ++camera.timesDrawn;
    camera.target->holdsDrawing = true;
  });
  if (const Camera* main = ShownCamera(world)) ++main->timesDrawn;
}

}  // namespace rimguard
