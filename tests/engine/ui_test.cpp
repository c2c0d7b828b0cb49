/*
 * Drives the interface through a World with pushed pointer events and checks which buttons, areas
 * and scroll views respond, and how nodes, text and vertices are laid out. Send pushes one event
 * and ticks one frame, and Drag and Tap are built from it. Callbacks made by Note append to the
 * fixture's log, so a test can compare what acted and in which order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/paint/draw_list.h"
#include "engine/ui/paint/text_layout.h"
#include "engine/ui/pointer_area.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect.h"
#include "engine/ui/safe_area_fitter.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_system.h"

namespace rimguard {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = InputEvent::Kind;

constexpr Vec2 kMiddle{540, 960};

class Ui : public testing::Test {
 protected:
  Button& AddButton(Object& parent, const std::string& name, const Place& place) {
    auto& button = AddNode(parent, name, place).Add<Button>();
    // The operation is the name that FindPressPoint and IsButtonShown look a button up by.
    button.operation = name;
    button.action = Note(name);
    return button;
  }

  std::function<void()> Note(const std::string& what) {
    return [this, what] { heard.push_back(what); };
  }

  void Send(Kind kind, Vec2 position) {
    world.Shared<Input>().Push({kind, position});
    world.Tick(1.0 / 60);
  }

  void Drag(Vec2 from, Vec2 to) {
    Send(Kind::kPress, from);
    // The last move stops at three quarters of the way, so the release itself carries the pointer
    // to its end, and one drag takes five frames.
    for (const float t : {0.25F, 0.5F, 0.75F}) Send(Kind::kMove, glm::mix(from, to, t));
    Send(Kind::kRelease, to);
  }

  void Tap(Vec2 point) { Drag(point, point); }
  UiSystem& ui() { return world.Shared<UiSystem>(); }

  World world;
  Canvas& canvas = AddScreenCanvas(world.Create("Canvas"));
  Object& root = canvas.object();
  std::vector<std::string> heard;
};

TEST_F(Ui, NodesFollowTheSafeAreaAndTheirParentsTransforms) {
  world.Shared<Screen>().Resize({540, 1260}, {.top = 50});
  Object& safe = AddNode(root, "Safe");
  safe.Add<SafeAreaFitter>();
  Object& corner = AddNode(safe, "Corner", At(anchor::kTopRight, {-100, -100}, Vec2(100)));
  corner.SetLocalScale(2);
  corner.SetLocalRotation(Euler(0, 0, 90));
  Rect& child = RectOf(AddNode(corner, "Child", At({10, 0}, Vec2(10))));
  // The 540 pixels span 1080 units, so the canvas is 2520 high and the inset of 50 takes 100 off
  // the top. The corner lies at (980, 2320); the child's offset of 10 is doubled and turned from
  // right to up, which gives (980, 2340).
  EXPECT_LT(glm::distance(child.canvasPosition(), Vec2(980, 2340)), 0.01F);

  child.SetCanvasPosition(kMiddle);
  EXPECT_LT(glm::distance(child.canvasPosition(), kMiddle), 0.01F);
}

TEST_F(Ui, OnlyTheTopmostButtonActsAndOnlyWhenReleasedOverIt) {
  AddButton(root, "Under", Stretched());
  Button& over = AddButton(root, "Over", At({0, 0}, Vec2(200)));
  Drag(kMiddle, {100, 100});
  Send(Kind::kPress, kMiddle);
  Send(Kind::kCancel, kMiddle);
  EXPECT_THAT(heard, IsEmpty());

  Tap(kMiddle);
  Tap(*ui().FindPressPoint("Under"));
  over.interactable = false;
  // A button that can't be used still covers the one below it, so this tap adds nothing to the
  // log.
  Tap(kMiddle);
  EXPECT_THAT(heard, ElementsAre("Over", "Under"));

  AddNode(root, "Veil").Add<Image>().blocksPointer = true;
  EXPECT_THAT(ui().PressableButtons(), IsEmpty());
  EXPECT_TRUE(ui().IsButtonShown("Under"));
}

TEST_F(Ui, AButtonThatGoesAwayUnderTheFingerDoesNotAct) {
  Button& hidden = AddButton(root, "Hidden", Stretched());
  Button& destroyed = AddButton(root, "Destroyed", Stretched());
  Send(Kind::kPress, kMiddle);
  // The topmost button goes while it is held. The release must not fall through to "Hidden" below,
  // which never got the press; the second press does reach it, and it is then hidden before the
  // release.
  destroyed.object().Destroy();
  Send(Kind::kMove, kMiddle);
  Send(Kind::kRelease, kMiddle);
  Send(Kind::kPress, kMiddle);
  hidden.object().Hide();
  Send(Kind::kRelease, kMiddle);
  EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Ui, AButtonThatActsOnThePressCanHandTheSameTouchToTheGame) {
  Button& play = AddButton(root, "Play", Stretched());
  play.actsOnPress = true;
  play.action = [&play] { play.object().Hide(); };
  Send(Kind::kPress, kMiddle);
  // The button has acted and hidden itself within this frame, so the game still sees the press and
  // finds no interface under the pointer.
  EXPECT_TRUE(world.Shared<Input>().pointer().pressed);
  EXPECT_FALSE(ui().IsPointerOverUi());
}

TEST_F(Ui, PointerAreasHearOfAStrokeFromOneToAnother) {
  for (const std::string name : {"start", "end"}) {
    const Vec2 offset(name == "start" ? -300 : 300, 0);
    auto& area = AddNode(root, name, At(offset, Vec2(100))).Add<PointerArea>();
    area.onEnter = Note("enter " + name);
    area.onDown = Note("down " + name);
    area.onUp = Note("up " + name);
    area.onExit = Note("exit " + name);
  }
  // The areas span 190 to 290 and 790 to 890, and the moves at 390, 540 and 690 miss both. The
  // release at 840 therefore brings the enter, the up and the exit of "end" in one frame, without
  // a down.
  Drag({240, 960}, {840, 960});
  EXPECT_THAT(heard, ElementsAre("enter start", "down start", "exit start", "enter end", "up end",
                                 "exit end"));
}

TEST_F(Ui, AScrollViewClipsCancelsItsButtonsGlidesAndSpringsBack) {
  Object& window = AddNode(root, "Window", At({0, 0}, {400, 200}));
  // The content spans 340 to 1540 and the window 340 to 740, so "First" fills the window and
  // "Last" lies clipped away to the right.
  Object& content = AddNode(window, "Content", At({400, 0}, {1200, 200}));
  auto& view = window.Add<ScrollView>();
  view.axis = ScrollView::Axis::kHorizontal;
  view.content = RectOf(content);
  view.onDragBegin = Note("begin");
  view.onDragEnd = Note("end");
  AddButton(content, "First", At({-400, 0}, {400, 200}));
  AddButton(content, "Last", At({400, 0}, {400, 200}));
  EXPECT_FALSE(ui().FindPressPoint("Last"));

  // Ten units still count as a tap, so "First" acts. The next drag, of 380 units, scrolls instead
  // and takes the press away from the button.
  Drag(kMiddle, kMiddle - Vec2(10, 0));
  Drag(kMiddle + Vec2(190, 0), kMiddle - Vec2(190, 0));
  EXPECT_THAT(heard, ElementsAre("First", "begin", "end"));
  EXPECT_LT(view.velocity.x, -1000);

  for (int frame = 0; frame < 120; ++frame) world.Tick(1.0 / 60);
  // At -400 the content's right edge meets the window's, so the glide has to come to rest there
  // and not beyond, with "Last" filling the window.
  EXPECT_NEAR(RectOf(content).anchoredPosition().x, -400, 0.5F);
  EXPECT_TRUE(ui().FindPressPoint("Last"));
}

TEST_F(Ui, TextWrapsAndShrinksToStayInItsBox) {
  const auto layOut = [this](std::string_view text, bool wraps, Vec2 room) {
    const TextLayout layout = LayOutText(world.Shared<Glyphs>(), text, {.wraps = wraps}, room);
    for (const TextLayout::Line& line : layout.lines) EXPECT_LE(line.width * layout.size, room.x);
    EXPECT_LE(static_cast<float>(layout.lines.size()) * layout.size, room.y);
    return layout;
  };
  EXPECT_EQ(layOut("Play", false, {400, 100}).size, TextStyle().size);
  EXPECT_EQ(layOut("DEFEND THE LAND", false, {200, 300}).lines.size(), 1U);
  EXPECT_EQ(layOut("DEFEND THE LAND", true, {260, 300}).lines.back().words, "LAND");
  // Line breaks count even where nothing follows them: "a", an empty line, "b" and another empty
  // line.
  EXPECT_EQ(layOut("a\n\nb\n", false, {200, 100}).lines.size(), 4U);
  layOut("Unbreakable words in a box that is far too small", true, {90, 40});
  // The results of these two calls aren't needed, as layOut itself checks the fit; here even empty
  // text has to fit into no room at all.
  layOut("", true, {0, 0});
}

TEST_F(Ui, PaintingKeepsInsideAClipAndBreaksTheBatchOnlyForAnotherView) {
  Object& window = AddNode(root, "Window", At({0, 0}, Vec2(100)));
  RectOf(window).clipsChildren = true;
  const auto first = std::make_shared<RenderTexture>();
  // Two nodes share a view and the third has its own, so two batches are enough; the images drawn
  // in between must not add more. Each node is larger than the window and turned, so its corners
  // have to be cut off at the clip.
  for (const auto& view : {first, first, std::make_shared<RenderTexture>()}) {
    Object& node = AddNode(window, "Node", At({40, 0}, Vec2(200)));
    node.SetLocalRotation(Euler(0, 0, 30));
    node.Add<Image>().sprite = {.icon = "gem"};
    node.Add<RawImage>().texture = view;
  }

  DrawList list;
  list.Add(canvas);
  EXPECT_EQ(list.batches.size(), 2U);
  for (const UiVertex& vertex : list.vertices) {
    EXPECT_TRUE(BoxAround(kMiddle, Vec2(100.1F)).Contains(Vec2(vertex.position)));
  }
}

}  // namespace
}  // namespace rimguard
