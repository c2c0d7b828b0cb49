#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/gl/program.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/program_store.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect.h"
#include "offscreen/offscreen_context.h"

namespace rimguard {
namespace {

constexpr Color kRed = Rgb(0xC83214);

// A camera that looks down on a white floor and a red cube above it.
class RendererTest : public testing::Test {
 protected:
  RendererTest() {
    world.Shared<Screen>().Resize({90, 160});
    world.Shared<Atmosphere>().sunDirection = {1, -1, 0};
    world.Shared<Atmosphere>().fogDensity = 0;
    camera.object().SetRotation(Euler(90, 0, 0));
    world.Create("Floor", -kUp / 2.0F).Add<MeshRenderer>(Cuboid({40, 1, 40}));
    cube.material = {.color = kRed, .unlit = true};
  }

  // Built again from its recipe once the card holds it.
  static MeshPtr Cuboid(Vec3 size) {
    return Share([size] {
      MeshBuilder builder;
      builder.Cuboid(size);
      return builder.Take();
    });
  }

  glm::ivec3 ColorAt(Vec3 point) {
    const Screen& screen = world.Shared<Screen>();
    const glm::ivec2 pixel = Vec2(camera.WorldToCanvas(point)) * screen.pixelsPerUnit();
    return context.Capture(world).at(pixel.x, screen.windowPixels().y - 1 - pixel.y);
  }
  bool RedAt(Vec3 point) { return glm::distance(Vec3(ColorAt(point)), Vec3(200, 50, 20)) < 8; }

  OffscreenContext context;
  World world;
  Camera& camera = world.Create("Camera", {0, 16, 0}).Add<Camera>();
  MeshRenderer& cube = world.Create("Cube", {0, 4, 0}).Add<MeshRenderer>(Cuboid(Vec3(1.5F)));
};

TEST_F(RendererTest, KeepsUnlitColoursAndCastsShadowsAlongTheSunFromTheShadowMesh) {
  EXPECT_TRUE(RedAt({0, 4, 0}));
  EXPECT_LT(ColorAt({4, 0, 0}).r, ColorAt({-4, 0, 0}).r - 40);

  cube.shadowMesh = Cuboid(Vec3(0.01F));
  EXPECT_NEAR(ColorAt({4, 0, 0}).r, ColorAt({-4, 0, 0}).r, 2);
  cube.shadowMesh = nullptr;

  cube.material.opacity = 0.5F;
  EXPECT_NEAR(ColorAt({0, 4, 0}).g, (50 + ColorAt({-4, 0, 0}).g) / 2.0, 8);
  EXPECT_EQ(ColorAt({4, 0, 0}), ColorAt({-4, 0, 0}));
}

// The sun shines towards +x and down, so a cube out of sight on the -x side still throws its shadow
// into the picture, and one on the +x side throws it further out.
TEST_F(RendererTest, DrawsTheShadowsOfWhatIsOutOfSightOnlyWhereTheyFallInSight) {
  cube.object().SetPosition({-9, 4, 0});
  EXPECT_LT(ColorAt({-5, 0, 0}).r, ColorAt({5, 0, 0}).r - 40);
  const int triangles = context.renderer().stats().triangles;
  cube.object().SetPosition({9, 4, 0});
  context.Draw(world);
  EXPECT_EQ(context.renderer().stats().triangles, triangles - cube.mesh->triangleCount());
}

TEST_F(RendererTest, SkipsWhatIsOutOfViewOrOnAnotherLayer) {
  context.Draw(world);
  const int calls = context.renderer().stats().drawCalls;
  world.Create("Far away", {200, 0, 0}).Add<MeshRenderer>(cube.mesh);
  cube.object().SetLayer(5);
  camera.layerMask = ~LayerBit(5);
  EXPECT_FALSE(RedAt({0, 4, 0}));
  EXPECT_EQ(context.renderer().stats().drawCalls, calls - 2);
}

TEST_F(RendererTest, ASkinnedMeshGoesWhereItsBoneGoes) {
  Object& body = world.Create("Body", {100, 0, 0});
  Object& bone = body.AddChild("Bone");
  auto& skin = body.Add<SkinnedMeshRenderer>();
  skin.mesh = cube.mesh;
  skin.material = cube.material;
  skin.Bind({bone});
  bone.SetPosition({-3, 2, 5});
  EXPECT_TRUE(RedAt({-3, 2, 5}));
}

// The card keeps a small mesh's indices in 16 bits; one with more vertices than those count still
// draws every triangle where it lies.
TEST_F(RendererTest, AMeshOfMoreVerticesThanShortIndicesCountDrawsWhole) {
  Mesh large;
  large.vertices.resize(70000);
  const std::shared_ptr<const Mesh> small = cube.mesh->Whole();
  large.vertices.insert(large.vertices.end(), small->vertices.begin(), small->vertices.end());
  for (const std::uint32_t index : small->indices) large.indices.push_back(70000 + index);
  cube.mesh = Share(std::move(large));
  EXPECT_TRUE(RedAt({0, 4, 0}));
}

// Seen from afar, stripes one texel wide blur into the grey halfway between them.
TEST_F(RendererTest, ATextureSeenSmallIsDrawnFromItsShrunkenLevels) {
  cube.material.texture = PaintTexture(
      {256, 256}, [](Vec2 uv) { return static_cast<int>(uv.x * 256) % 2 == 0 ? kBlack : kWhite; });
  cube.material.color = kWhite;
  const glm::ivec3 seen = ColorAt({0, 4, 0});
  EXPECT_NEAR(seen.r, 128, 12);
  EXPECT_NEAR(seen.g, seen.r, 2);
}

// Sixteen units below the camera the cube stands a twenty-fifth of the picture high; one and a half
// units below, nearly half of it.
TEST_F(RendererTest, AFigureSmallInThePictureIsDrawnFromItsDistantMesh) {
  Object& body = world.Create("Body");
  Object& bone = body.AddChild("Bone");
  auto& skin = body.Add<SkinnedMeshRenderer>();
  skin.mesh = cube.mesh;
  skin.distantMesh = Cuboid(Vec3(0.01F));
  skin.material = cube.material;
  skin.Bind({bone});
  cube.object().Hide();

  bone.SetPosition({0, 0, 1});
  EXPECT_FALSE(RedAt({0, 0, 1}));
  bone.SetPosition({0, 14.5F, 0});
  EXPECT_TRUE(RedAt({0, 14.5F, 0}));
}

TEST_F(RendererTest, ACanvasLineCoversTheScene) {
  auto& line = world.Create("Line").Add<LineRenderer>();
  line.onCanvas = true;
  line.points = {{0, 1500, 0}, {1080, 1500, 0}};
  line.ribbon = {.startWidth = 100, .endWidth = 100, .startColor = kRed, .endColor = kRed};
  EXPECT_TRUE(RedAt(camera.CanvasToWorld({300, 1500}, 5)));
  EXPECT_FALSE(RedAt(camera.CanvasToWorld({300, 1650}, 5)));
}

TEST_F(RendererTest, APreviewShowsItsOwnLayerUprightOverATransparentBackdrop) {
  cube.object().SetLayer(5);
  camera.layerMask = ~LayerBit(5);
  const glm::ivec3 floor = ColorAt({0, 0, -4});

  auto& preview = world.Create("Preview", {0, 3, -5}).Add<Camera>();
  preview.layerMask = LayerBit(5);
  preview.backdrop = kWhite.WithAlpha(0);
  preview.target = std::make_shared<RenderTexture>();
  Object& canvas = AddScreenCanvas(world.Create("Canvas")).object();
  AddNode(canvas, "Picture").Add<RawImage>().texture = preview.target;
  EXPECT_TRUE(RedAt({0, 0, 4}));
  EXPECT_EQ(ColorAt({0, 0, -4}), floor);
}

// How many pixels mix the red of the cube with the grey of the floor, neither mostly one nor mostly
// the other: red over grey raises red above green by 150 at the most.
int Blended(const Picture& picture) {
  int blended = 0;
  for (const glm::u8vec4 pixel : picture.pixels) {
    const float red = (static_cast<float>(pixel.r) - static_cast<float>(pixel.g)) / 150;
    blended += red > 0.25F && red < 0.75F ? 1 : 0;
  }
  return blended;
}

// The red cube, turned so that its edges run aslant, is smoothed into the floor along them on the
// screen, and in a preview's picture shown a texel a pixel.
TEST_F(RendererTest, EdgesAslantAreSmoothedOnTheScreenAndInAPicture) {
  world.Shared<Screen>().Resize({270, 480});
  cube.object().SetRotation(Yaw(30));
  EXPECT_GT(Blended(context.Capture(world)), 30);

  cube.object().SetLayer(5);
  camera.layerMask = ~LayerBit(5);
  EXPECT_EQ(Blended(context.Capture(world)), 0);
  Object& eye = world.Create("Preview", {0, 16, 0});
  eye.SetRotation(Euler(90, 0, 0));
  auto& preview = eye.Add<Camera>();
  preview.layerMask = LayerBit(5);
  preview.target = std::make_shared<RenderTexture>(RenderTexture{.size = {128, 128}});
  Object& canvas = AddScreenCanvas(world.Create("Canvas")).object();
  AddNode(canvas, "Picture", At({0, 0}, {512, 512})).Add<RawImage>().texture = preview.target;
  EXPECT_GT(Blended(context.Capture(world)), 12);
}

// Once on the card, a mesh keeps no copy of its own, unless nothing could build it again.
TEST_F(RendererTest, NeitherAPreviewCameraNorALostContextChangesTheScreen) {
  MeshBuilder kept;
  kept.Cuboid(Vec3(1));
  const MeshPtr keeper = world.Create("Kept", {3, 4, 0}).Add<MeshRenderer>(kept.Build()).mesh;
  EXPECT_EQ(cube.mesh->bytesKept(), 24 * sizeof(Vertex) + 36 * sizeof(std::uint32_t));
  const Picture before = context.Capture(world);
  EXPECT_EQ(cube.mesh->bytesKept(), 0);
  EXPECT_EQ(keeper->bytesKept(), 24 * sizeof(Vertex) + 36 * sizeof(std::uint32_t));
  world.Create("Preview").Add<Camera>().target = std::make_shared<RenderTexture>();
  EXPECT_TRUE(context.Capture(world).pixels == before.pixels);
  context.renderer().OnContextLost();
  EXPECT_TRUE(context.Capture(world).pixels == before.pixels);
}

// A driver compiles a program when it is built and first drawn with, which on a phone can cost a
// frame: the renderer does both for every variant that the game draws before its first frame.
TEST_F(RendererTest, NoFrameAfterTheFirstBuildsAProgram) {
  context.Draw(world);
  const int built = gl::Program::built();
  Object& body = world.Create("Body", {2, 3, 0});
  auto& skin = body.Add<SkinnedMeshRenderer>();
  skin.mesh = cube.mesh;
  skin.material = {.texture = PaintTexture({2, 2}, [](Vec2) { return kWhite; }), .gloss = 1};
  skin.Bind({body.AddChild("Bone")});
  cube.material = {.color = kRed, .rim = 1, .crowdBob = 1};
  world.Create("Fading", {-2, 3, 0}).Add<MeshRenderer>(cube.mesh).material = {.opacity = 0.5F};
  world.Create("Preview").Add<Camera>().target = std::make_shared<RenderTexture>();
  context.Draw(world);
  EXPECT_EQ(gl::Program::built(), built);
}

// A driver keeps every program it has built, so only the variants of the looks that the world's
// meshes come in are built ahead, and a look met later when it is first drawn.
TEST_F(RendererTest, BuildsTheLooksOfTheWorldsMeshesAheadAndAnotherWhenItIsFirstDrawn) {
  World empty;
  empty.Shared<Screen>().Resize({90, 160});
  const auto builtAhead = [&](std::vector<MeshLook> looks) {
    empty.Shared<MeshLooks>().looks = std::move(looks);
    context.renderer().OnContextLost();
    const int before = gl::Program::built();
    context.Draw(empty);
    return gl::Program::built() - before;
  };
  const int plain = builtAhead({{}});
  EXPECT_EQ(builtAhead({{}, {.seeThrough = true}}), plain);
  EXPECT_EQ(builtAhead({{}, {.skinned = true, .shiny = true}}), plain + 1);
  EXPECT_GT(builtAhead({}), plain + 6);

  world.Shared<MeshLooks>().looks = {{}, {.shiny = true}};
  context.renderer().OnContextLost();
  context.Draw(world);
  const int built = gl::Program::built();
  Object& body = world.Create("Body", {100, 0, 0});
  Object& bone = body.AddChild("Bone");
  auto& skin = body.Add<SkinnedMeshRenderer>();
  skin.mesh = cube.mesh;
  skin.material = {
      .color = kRed, .texture = PaintTexture({2, 2}, [](Vec2) { return kWhite; }), .unlit = true};
  skin.Bind({bone});
  bone.SetPosition({-3, 2, 5});
  EXPECT_TRUE(RedAt({-3, 2, 5}));
  EXPECT_EQ(gl::Program::built(), built + 1);
}

// A program kept from an earlier run draws the same picture without compiling anything. Bytes that
// were cut short or changed since are never handed to the driver: the program is compiled again,
// and kept whole again.
TEST_F(RendererTest, KeptProgramsDrawTheSamePictureWithoutCompiling) {
  struct Store final : ProgramStore {
    std::map<std::string, std::string, std::less<>> kept;
    std::optional<std::string> Load(std::string_view key) override {
      const auto found = kept.find(key);
      return found == kept.end() ? std::nullopt : std::optional(found->second);
    }
    void Keep(std::string_view key, std::string_view bytes) override {
      kept[std::string(key)] = bytes;
    }
  } store;
  gl::Program::KeepIn(&store);
  context.renderer().OnContextLost();
  const Picture first = context.Capture(world);
  const int programs = static_cast<int>(store.kept.size());
  EXPECT_GE(programs, 10);

  // How many programs the next drawing compiles, once every kept one is damaged.
  const auto compiledAfter = [&](const std::function<void(std::string&)>& damage) {
    for (auto& [key, bytes] : store.kept) damage(bytes);
    const int compiled = gl::Program::compiled();
    context.renderer().OnContextLost();
    EXPECT_EQ(Unlike(context.Capture(world), first), 0);
    return gl::Program::compiled() - compiled;
  };
  EXPECT_EQ(compiledAfter([](std::string&) {}), 0);
  EXPECT_EQ(compiledAfter([](std::string& bytes) { bytes.resize(bytes.size() / 2); }), programs);
  EXPECT_EQ(compiledAfter([](std::string& bytes) { bytes[bytes.size() / 2] ^= 1; }), programs);
  EXPECT_EQ(compiledAfter([](std::string&) {}), 0);
  gl::Program::KeepIn(nullptr);
}

// Only what covers the whole screen, whole and opaque, saves drawing the world behind it.
TEST_F(RendererTest, AnOpaqueScreenOfTheInterfaceHidesTheWorldOnlyWhileItCoversItAll) {
  context.Draw(world);
  const int worldTriangles = context.renderer().stats().triangles;
  Object& canvas = AddScreenCanvas(world.Create("Canvas")).object();
  Object& sheet = AddNode(canvas, "Sheet", Stretched(Vec2(-8)));
  auto& image = sheet.Add<Image>();
  const auto hides = [&](auto change) {
    image.hidesWorld = true;
    image.color = kWhite;
    sheet.SetLocalScale(1);
    change();
    context.Draw(world);
    return context.renderer().stats().triangles < worldTriangles;
  };
  EXPECT_TRUE(hides([] {}));
  EXPECT_FALSE(hides([&] { image.hidesWorld = false; }));
  EXPECT_FALSE(hides([&] { image.color = kWhite.WithAlpha(0.98F); }));
  EXPECT_FALSE(hides([&] { sheet.SetLocalScale(0.9F); }));
  EXPECT_FALSE(hides([&] { sheet.SetShown(false); }));
  EXPECT_TRUE(hides([&] { sheet.SetShown(true); }));
}

// What an opaque piece of the interface hides is left undrawn, up to its straight sides between
// its rounded corners, which a software renderer would blend for nothing, and the picture is the
// one that a card letting 0.1 % through gives.
TEST_F(RendererTest, TheInterfaceLeavesUndrawnWhatAnOpaquePieceHidesAndLooksTheSame) {
  world.Shared<Screen>().Resize({270, 480});
  Object& canvas = AddScreenCanvas(world.Create("Canvas")).object();
  AddNode(canvas, "Veil", Stretched(Vec2(-8))).Add<Image>().sprite = {.fill = kRed.WithAlpha(0.5F)};
  Object& card = AddNode(canvas, "Card", At({0, 200}, {700, 900}));
  auto& face = card.Add<Image>();
  face.sprite = {.radius = 160, .fill = kWhite, .outline = 20, .lip = 40, .shadow = 12};
  AddNode(card, "Badge", At({300, 400}, {200, 200})).Add<Image>().sprite = {.radius = 100};
  const auto draw = [&](float alpha) {
    face.color = kWhite.WithAlpha(alpha);
    const Picture picture = context.Capture(world);
    return std::pair(picture, context.renderer().stats().interfacePixels);
  };
  const auto [opaque, opaqueFill] = draw(1);
  const auto [clear, clearFill] = draw(0.999F);

  EXPECT_LT(opaqueFill, clearFill - 270 * 480 / 5);
  // Between its corners, a rounded card hides as much as a square one: its corners cost less than
  // a quarter more than the square card's pixels.
  face.sprite.radius = 0;
  const int squareFill = draw(1).second;
  EXPECT_LT(opaqueFill, 1.25 * squareFill);
  EXPECT_EQ(Unlike(opaque, clear), 0);
}

// A veil over the whole screen under the rest of the interface is put on the world's picture as it
// is copied to the screen, and looks as it would drawn over it: here it is not when a clear sheet
// lies under it.
TEST_F(RendererTest, AVeilOverTheWholeScreenIsDrawnWithTheWorldAndLooksTheSame) {
  world.Shared<Screen>().Resize({300, 480});
  Object& canvas = AddScreenCanvas(world.Create("Canvas")).object();
  Object& under = AddNode(canvas, "Under", Stretched(Vec2(-8)));
  under.Add<Image>().sprite = {.fill = kWhite.WithAlpha(0)};
  AddNode(canvas, "Veil", Stretched(Vec2(-8))).Add<Image>().sprite = {
      .fill = kRed.WithAlpha(0.3F), .fillBottom = Rgb(0x102080).WithAlpha(0.9F)};
  AddNode(canvas, "Card", At({0, 200}, {600, 500})).Add<Image>().sprite = {.radius = 60};
  const auto draw = [&](bool sheetUnder) {
    under.SetShown(sheetUnder);
    const Picture picture = context.Capture(world);
    return std::pair(picture, context.renderer().stats().interfacePixels);
  };
  const auto [veiled, veiledFill] = draw(false);
  const auto [drawn, drawnFill] = draw(true);

  EXPECT_LT(veiledFill, drawnFill - 270 * 480 / 2);
  EXPECT_EQ(Unlike(veiled, drawn), 0);
}

}  // namespace
}  // namespace rimguard
