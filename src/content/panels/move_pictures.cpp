#include "content/panels/move_pictures.h"

#include <algorithm>

#include "content/characters/character.h"
#include "content/modes/mode_props.h"
#include "content/props/ball_look.h"
#include "engine/render/camera.h"
#include "game/common/character_rig.h"
#include "game/common/layers.h"
#include "game/level/ball_controller.h"
#include "game/modes/dunk_props.h"

namespace rimguard {
namespace {

// Far behind the reward camera, which sees this layer too, and beyond its far plane.
constexpr Vec3 kStation{0, -60, 200};
constexpr int kPixels = 192;
// The car or the see-saw stands small behind him, where his pose still shows in front of it.
constexpr float kPropScale = 0.5F;
constexpr Vec3 kPropSpot{-0.4F, 0, -1.3F};
constexpr Vec3 kPlankAngles{283, 0, 0};
// Frames for a new figure to be dressed and posed before its picture is taken.
constexpr int kSettleFrames = 2;

// The clip of each move and the moment of it that shows the move best, in seconds, with the hand
// that carries the ball then.
struct MovePose {
  std::string_view clip;
  float seconds;
  bool leftHand = false;
};

constexpr std::array<MovePose, kDunkMoves.size()> kPoses{{
    {"Dunk0", 0.8F},
    {"Dunk1", 0.75F},
    {"Dunk2", 1.1F},
    {"Dunk3", 1},
    {"Dunk4", 0.8F},
    {"Dunk5", 1.8F},
    {"Dunk0", 1.25F},
    {"Dunk0", 0.8F},
    {"Dunk6", 0.9F, true},
    {"Dunk7", 1.5F},
    {"Dunk8", 1.25F},
    {"Dunk9", 1.5F},
}};

Camera& AddCamera(Object& station) {
  // From his front right, as the contest's camera sees him.
  Object& object = station.AddChild("Camera", {2.2F, 1.25F, 1.8F});
  object.SetLocalRotation(Euler(2, 231, 0));
  auto& camera = object.Add<Camera>();
  camera.layerMask = LayerBit(layer::kRewardPreview);
  camera.backdrop = kWhite.WithAlpha(0);
  camera.fitsShorterSide = true;
  camera.fieldOfView = 42;
  camera.offscreen = true;
  camera.shadowDistance = 0;
  camera.atmosphere = Atmosphere{.sunDirection = {-0.3F, -0.6F, -0.75F}, .sunStrength = 0.85F};
  return camera;
}

class MovePictures final : public Component {
 public:
  std::array<Ref<RawImage>, kDunkMoves.size()> images;

 private:
  void OnEnable() override {
    if (!camera_ && next_ == 0) Begin();
  }

  // Before the animation of the frame, which poses the next figure in time for its picture. Taken
  // once, and again after a lost context has taken them.
  void OnUpdate() override {
    if (!camera_ && next_ == kPoses.size() && Lost()) {
      next_ = 0;
      Begin();
    }
    if (!camera_) return;
    if (settling_ > 0 && --settling_ == 0) {
      drawnBefore_ = camera_->timesDrawn;
      camera_->SetEnabled(true);
    }
    if (settling_ > 0 || camera_->timesDrawn == drawnBefore_) return;
    figure_->Destroy();
    if (++next_ < kPoses.size()) {
      StandInPose(next_);
    } else {
      station_->Destroy();
    }
  }

  void Begin() {
    Object& station = world().Create("Move Pictures", kStation);
    station_ = station;
    camera_ = AddCamera(station);
    StandInPose(0);
  }

  // Stands the player in the pose of move `number`, to be drawn by the end of the next frame.
  void StandInPose(std::size_t number) {
    const MovePose& pose = kPoses[number];
    Object& figure = station_->AddChild("Figure");
    CharacterRig& rig = BuildCharacter(world(), {.graph = "dunker", .scale = 1});
    rig.object().SetParent(figure, Object::Keep::kLocalPose);
    rig.animator->Play(pose.clip, pose.seconds);
    rig.animator->speed = 0;
    Object& ball = (pose.leftHand ? *rig.leftHand : *rig.rightHand).AddChild("Ball");
    ball.SetLocalPosition(pose.leftHand ? BallController::kInLeftPalm : BallController::kInPalm);
    ball.SetScale(BallController::kWorldScale / 1.5F);
    DressBall(ball.Add<MeshRenderer>(), 0, BallFacing::kOnShow);
    AddProp(figure, kDunkMoves[number].props);
    figure.SetLayerOfTree(layer::kRewardPreview);
    figure_ = figure;

    auto texture = std::make_shared<RenderTexture>(RenderTexture{.size = glm::ivec2(kPixels)});
    camera_->target = texture;
    camera_->SetEnabled(false);
    settling_ = kSettleFrames;
    images[number]->texture = texture;
  }

  bool Lost() const {
    return std::any_of(images.begin(), images.end(), [](const Ref<RawImage>& image) {
      return image && image->texture && !image->texture->holdsDrawing;
    });
  }

  // The car or the see-saw that the move leaps over or from.
  void AddProp(Object& figure, DunkProps props) {
    Object* prop = nullptr;
    if (props == DunkProps::kCar) prop = &BuildDunkCar(world(), false).object();
    if (props == DunkProps::kSeeSaw) {
      SeeSawProp& seeSaw = BuildSeeSaw(world());
      seeSaw.plank->SetLocalRotation(Euler(kPlankAngles));
      prop = &seeSaw.object();
    }
    if (prop == nullptr) return;
    prop->SetParent(figure, Object::Keep::kLocalPose);
    prop->SetLocalPose({kPropSpot, Yaw(90)});
    prop->SetLocalScale(kPropScale);
  }

  Ref<Object> station_;
  Ref<Camera> camera_;
  Ref<Object> figure_;
  std::size_t next_ = 0;
  int settling_ = 0;
  std::uint32_t drawnBefore_ = 0;
};

}  // namespace

void AddMovePictures(Object& panel, const std::array<Ref<RawImage>, kDunkMoves.size()>& images) {
  panel.Add<MovePictures>().images = images;
}

}  // namespace rimguard
