/*
 * Draws a camera's meshes, first into a shadow map seen from the sun, then lit. Prepare has to run
 * before the lit drawing of a view, since it gathers the list and sets the shadow matrix that the
 * drawing reads. Shadow and lit drawing both pick a shader variant by a mask of features and end
 * in Submit, which fetches the mesh's copy on the card. The warming goes through the same table of
 * variants, so what it builds is there for later drawing.
 */
#include "engine/render/passes/mesh_pass.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/asset.h"
#include "engine/render/passes/packed_mesh.h"
#include "engine/scene/world.h"

namespace rimguard {
namespace {

// The variants of the mesh shader, in the order of kFeatureNames. Whether a drawing sways with the
// crowd and whether it is shadowed are uniforms of each.
enum Feature : unsigned { kSkinned = 1, kTextured = 2, kShiny = 4, kDepthOnly = 8 };
// Entry i names the bit 1 << i, so a new feature needs its name at the matching place.
constexpr std::array kFeatureNames = {"SKINNED", "TEXTURED", "SHINY", "DEPTH_ONLY"};
constexpr int kShadowUnit = 1;

unsigned ShapeFeatures(const DrawItem& item) { return item.boneRowCount > 0 ? kSkinned : 0U; }

// `seeThrough` is left out of the mask, so a solid and a see-through look with the same features
// share one program.
unsigned FeaturesOf(const MeshLook& look) {
  return (look.skinned ? kSkinned : 0U) | (look.textured ? kTextured : 0U) |
         (look.shiny ? kShiny : 0U);
}

// Every look, but that what fades is never skinned.
std::vector<MeshLook> EveryLook() {
  std::vector<MeshLook> looks;
  for (const bool seeThrough : {false, true}) {
    // Counts through the masks 0 to 7, which gives 8 solid looks and, without the skinned ones, 4
    // see-through.
    for (unsigned features = 0; features < kDepthOnly; ++features) {
      if (seeThrough && (features & kSkinned) != 0) continue;
      looks.push_back({.skinned = (features & kSkinned) != 0,
                       .textured = (features & kTextured) != 0,
                       .shiny = (features & kShiny) != 0,
                       .seeThrough = seeThrough});
    }
  }
  return looks;
}

// The shader's `crowd`: seconds, and the heights of the bob and the leap, or none.
Vec3 CrowdMotion(const Material& material, float seconds) {
  if (material.crowdBob <= 0) return {seconds, 0, 0};
  return {seconds, material.crowdBob, material.crowdLeap};
}

// With a shadow distance of 0, Prepare leaves the shadow map undrawn, so nothing may look into it.
bool Shadowed(const Material& material, const Camera& camera) {
  return !material.unlit && material.receivesShadow && camera.shadowDistance > 0;
}

// Undoes the display's gamma, roughly, so that light can be added and multiplied: 0.5 becomes
// about 0.22.
Vec3 Linear(Color color) { return glm::pow(Channels(color), Vec3(2.2F)); }

std::unique_ptr<gl::Texture2d> Upload(const Texture& texture) {
  return std::make_unique<gl::Texture2d>(gl::TextureDef{
      .size = texture.size, .pixels = texture.pixels.data(), .mipmaps = true, .repeats = true});
}

// The card's copy, after which the mesh need keep none of its own.
std::unique_ptr<gl::Geometry> Upload(const SharedMesh& mesh) {
  std::unique_ptr<gl::Geometry> geometry = UploadPacked(*mesh.Whole());
  // Only now, since the upload reads the whole mesh.
  mesh.LetGo();
  return geometry;
}

// The lowest point of whatever the view shows that shadows fall on.
float LowestReceiver(const std::vector<DrawItem>& items, const Frustum& view) {
  // Stays huge if no receiver is in view. ShadowReach then finds no way down, and a caster counts
  // only where its own box is seen.
  float lowest = std::numeric_limits<float>::max();
  for (const DrawItem& item : items) {
    const bool receives = item.material->receivesShadow && !item.material->unlit;
    if (receives && view.Touches(item.worldBounds))
      lowest = std::min(lowest, item.worldBounds.min.y);
  }
  return lowest;
}

// A box round everywhere that a box's shadow passes on its way down along the sun to `lowest`.
Bounds ShadowReach(const Bounds& bounds, Vec3 sunDirection, float lowest) {
  // A sun at or near the horizon, or below it, would give an endless path or one upwards, so the
  // box then covers everything and no caster is dropped.
  const Vec3 down = Direction(sunDirection);
  if (down.y > -0.01F)
    return {Vec3(-std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::max())};
  // Scaled so that the box's top comes down to `lowest`: from 5 to 0 along (0.6, -0.8, 0) the
  // factor is 6.25 and the travel (3.75, -5, 0). A box already below `lowest` travels nowhere.
  const Vec3 travel = down * (std::max(bounds.max.y - lowest, 0.0F) / -down.y);
  return {glm::min(bounds.min, bounds.min + travel), glm::max(bounds.max, bounds.max + travel)};
}

}  // namespace

void MeshPass::DropOrphans() {
  meshes_.DropOrphans();
  textures_.DropOrphans();
}

void MeshPass::Prepare(const View& view) {
  list_.Gather(view.camera);
  if (view.camera.shadowDistance <= 0) return;

  // A box round the near part of the view. It moves by whole texels, or the edges would crawl.
  const Object& eye = view.camera.object();
  // The box is centred one radius ahead of the eye, so along the view it spans from the eye to the
  // shadow distance. At a distance of 40 the radius is 20 and a texel 40 / 640 = 0.0625 wide.
  const float radius = view.camera.shadowDistance / 2;
  shadowTexel_ = 2 * radius / kShadowMapSize;
  const Quat toLight = glm::conjugate(Facing(view.atmosphere.sunDirection));
  const Vec3 middle = toLight * (eye.position() + eye.forward() * radius);
  // The rounding is done in the light's space, where the texels lie along the axes: with texels of
  // 0.0625, a middle at 1.03 becomes 16 texels, or 1.0. The depth range is three times the radius
  // each way, to take in casters that stand between the sun and the box.
  toShadow_ = glm::orthoLH_NO(-radius, radius, -radius, radius, -3 * radius, 3 * radius) *
              Compose(-glm::round(middle / shadowTexel_) * shadowTexel_, toLight, Vec3(1));
  DrawShadowMap(view);
}

void MeshPass::DrawShadowMap(const View& view) {
  // Submit counts towards whichever pass is set here, so the former one has to be put back at the
  // end.
  const RenderPass drawing = std::exchange(view.stats.pass, RenderPass::kShadows);
  shadowMap_.Begin();
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depth away from the sun, more so on slopes, or lit surfaces would speckle
  // themselves with shadow.
  glPolygonOffset(1.5F, 4);
  const Frustum frustum(toShadow_);
  // A shadow that falls wholly out of sight need not be drawn.
  const Frustum seen(view.toClip);
  const float lowest = LowestReceiver(list_.items(), seen);
  for (const DrawItem& item : list_.items()) {
    const bool casts = item.material->castsShadow && !item.material->seeThrough();
    if (!casts || !frustum.Touches(item.worldBounds)) continue;
    if (!seen.Touches(ShadowReach(item.worldBounds, view.atmosphere.sunDirection, lowest)))
      continue;
    // Texture and shine do not alter depth, so the shadows need no variants beyond skinned and
    // unskinned.
    gl::Program& program = ProgramFor(ShapeFeatures(item) | kDepthOnly);
    program.Use();
    program.Set("toClip", toShadow_);
    Submit(program, item, view, item.shadowMesh);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  view.stats.pass = drawing;
}

void MeshPass::DrawLit(const View& view, bool seeThrough) {
  shadowMap_.texture().Bind(kShadowUnit);
  const Frustum frustum(view.toClip);
  const gl::Program* inUse = nullptr;
  for (const DrawItem& item : list_.items()) {
    const Material& material = *item.material;
    if (material.seeThrough() != seeThrough || !frustum.Touches(item.worldBounds)) continue;
    gl::Program& program = ProgramFor(FeaturesOf(LookOf(material, item.boneRowCount > 0)));
    // A program keeps its uniforms, so the light is set only when the program changes from one
    // item to the next. `inUse` starts out null, so the first item sets it too; SetLight is also
    // what makes the program current.
    if (std::exchange(inUse, &program) != &program) SetLight(program, view);
    SetMaterial(program, material);
    program.Set("shadowed", Shadowed(material, view.camera) ? 1 : 0);
    Submit(program, item, view);
  }
}

void MeshPass::WarmLit(const MeshLooks& looks, bool seeThrough) {
  // Three identical vertices make a triangle without area, which covers no pixels but still makes
  // the driver ready the program. WarmShadows draws this speck too, so it has to come after the
  // first WarmLit.
  if (!speck_) {
    Mesh mesh;
    mesh.vertices.resize(3);
    mesh.indices = {0, 1, 2};
    speck_ = UploadPacked(mesh);
  }
  // Gives the textured variants something complete to sample; it has to live until the last speck
  // is drawn.
  const gl::Texture2d texture({.size = {1, 1}, .mipmaps = true, .repeats = true});
  texture.Bind();
  shadowMap_.texture().Bind(kShadowUnit);
  // An empty list of looks stands for all of them.
  for (const MeshLook& look : looks.looks.empty() ? EveryLook() : looks.looks) {
    if (look.seeThrough != seeThrough) continue;
    gl::Program& program = ProgramFor(FeaturesOf(look));
    program.Use();
    // A sampler of the wrong kind would make the drawing an error.
    program.Set("shadowMap", kShadowUnit);
    speck_->DrawTriangles(0, 3);
  }
}

void MeshPass::WarmShadows() {
  shadowMap_.Begin();
  glEnable(GL_POLYGON_OFFSET_FILL);
  for (const unsigned shape : {0U, 0U + kSkinned}) {
    ProgramFor(shape | kDepthOnly).Use();
    speck_->DrawTriangles(0, 3);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
}

// Builds a variant the first time it is asked for. Entries of a std::map stay where they are as
// others are added, so the references given out, and the pointer that DrawLit compares, remain
// good.
gl::Program& MeshPass::ProgramFor(unsigned features) {
  std::optional<gl::Program>& program = programs_[features];
  if (program) return *program;
  std::string prelude = fmt::format("#define MAX_BONES {}\n#define SHADOW_MAP_SIZE {}.0\n",
                                    SkinnedMeshRenderer::kMaxBones, kShadowMapSize);
  // A mask of 5, for instance, defines SKINNED and SHINY.
  for (std::size_t bit = 0; bit < kFeatureNames.size(); ++bit) {
    if (features & (1U << bit)) prelude += fmt::format("#define {}\n", kFeatureNames[bit]);
  }
  return program.emplace("mesh", prelude.append(Asset("shaders/lighting.glsl")));
}

void MeshPass::SetLight(gl::Program& program, const View& view) const {
  const Atmosphere& air = view.atmosphere;
  program.Use();
  program.Set("toClip", view.toClip);
  program.Set("eye", view.camera.object().position());
  program.Set("toSun", -Direction(air.sunDirection));
  program.Set("sunColor", Linear(air.sunColor) * air.sunStrength);
  program.Set("skyFill", Linear(air.skyFill));
  program.Set("groundFill", Linear(air.groundFill));
  program.Set("fog", Vec4(Channels(air.fogColor), air.fogDensity));
  program.Set("toShadow", toShadow_);
  program.Set("shadowTexel", shadowTexel_);
  program.Set("shadowMap", kShadowUnit);
}

void MeshPass::SetMaterial(gl::Program& program, const Material& material) {
  // A solid material is written with an alpha of 1, whatever its colour holds.
  const float alpha = material.seeThrough() ? material.color.a * material.opacity : 1;
  program.Set("tint", Vec4(Channels(material.color), alpha));
  program.Set("emission", Linear(material.emission));
  program.Set("glossAndRim", Vec2(material.gloss, material.rim));
  program.Set("unlit", material.unlit ? 1.0F : 0.0F);
  if (!material.texture) return;
  textures_.Get(material.texture, [&] { return Upload(*material.texture); }).Bind();
}

void MeshPass::Submit(gl::Program& program, const DrawItem& item, const View& view,
                      const MeshPtr* mesh) {
  // Wrapped, since a shader's sines grow coarse on large numbers.
  const auto seconds = static_cast<float>(std::fmod(view.camera.clock().now(), 3600));
  const Material& material = *item.material;
  // A skinned item leaves `toWorld` as the identity, since its bone rows already lead into the
  // world; any other has no rows and relies on `toWorld`.
  program.Set("toWorld", item.toWorld);
  program.Set("boneRows", list_.BoneRowsOf(item));
  program.Set("crowd", CrowdMotion(material, seconds));
  (material.doubleSided ? glDisable : glEnable)(GL_CULL_FACE);
  // A left-handed world shows fronts clockwise, unless it is mirrored once more.
  glFrontFace(glm::determinant(glm::mat3(item.toWorld)) < 0 ? GL_CCW : GL_CW);

  const MeshPtr& drawn = mesh ? *mesh : *item.mesh;
  // The copy is looked up by the mesh actually drawn, so a shadow or distant mesh has its own.
  meshes_.Get(drawn, [&] { return Upload(*drawn); }).DrawTriangles(0, drawn->indexCount());
  view.stats.Count(drawn->triangleCount());
}

}  // namespace rimguard
