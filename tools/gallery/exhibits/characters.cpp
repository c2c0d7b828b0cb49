/*
 * Builds character rigs by name and photographs them as contact sheets. The cast and single-look
 * sheets get a new world for each cell from Studio::Sheet, so their cells share nothing. The clip
 * rows and the ragdoll film instead keep one world for all their pictures, so there the order of
 * calls matters: each picture shows what the calls before it left behind.
 */
#include <string>
#include <vector>

#include "content/characters/character.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time/tween.h"
#include "gallery/exhibit.h"

namespace rimguard {
namespace {

// Text counterpart of ExhibitArguments::Number: an index past the last word gives the fallback, so
// "character" with no further words shows the player.
std::string Word(const ExhibitArguments& arguments, std::size_t index, const char* fallback) {
  return index < arguments.words.size() ? arguments.words[index] : fallback;
}

// "fever" is not a cast of its own but the player with the fever outfit switched on, so both names
// build the "player" cast with the "defender" graph. Any name not tested here is passed on as a
// cast with the "rival" graph. The mascot takes no look, and he and the cheerleader return before
// the outfit is touched.
CharacterRig& BuildOne(World& world, const std::string& cast, int look) {
  if (cast == "cheerleader") return BuildCheerleader(world, look);
  if (cast == "mascot") return BuildMascot(world);
  const bool player = cast == "player" || cast == "fever";
  CharacterRig& rig = BuildCharacter(
      world,
      {.cast = player ? "player" : cast, .look = look, .graph = player ? "defender" : "rival"});
  rig.outfit->SetFever(cast == "fever");
  return rig;
}

// Facing -z when `yaw` is 0, which is the side the sun shines on.
void Stage(Studio& studio, CharacterRig& rig, float yaw) {
  // Overrides whatever scale the rig was built with, since the camera below stands at a fixed
  // distance for every cast.
  rig.object().SetLocalScale(1);
  // The camera is on the -z side, hence the half turn: a yaw of -22 gives a rotation of 158
  // degrees.
  rig.object().SetRotation(Yaw(180 + yaw));
  studio.AddFloor();
  studio.Aim({0, 2, -7}, {0, 1.05F, 0}, 14);
  // Rounds to a single tick, as 0.02 * 60 = 1.2.
  studio.Wait(0.02F);
}

// The ball is a child of the hand and so moves with it; it is returned so that the caller can show
// or hide it.
Object& HoldBall(Object& hand, Vec3 offset) {
  MeshBuilder builder;
  builder.Sphere(0.22F).Paint(Rgb(0xFF8324));
  Object& ball = hand.AddChild("Ball", offset);
  ball.Add<MeshRenderer>(builder.Build());
  return ball;
}

const Exhibit kCast("cast", "everyone, side by side", [](Studio& studio, const ExhibitArguments&) {
  // One entry for each cell. The list is complete before the sheet starts because its size is the
  // number of cells, one for the fever look plus the looks of each cast.
  std::vector<std::pair<std::string, int>> looks = {{"fever", 0}};
  for (const char* cast : {"player", "rival", "passer", "cheerleader", "mascot"}) {
    for (int i = 0; i < LookCount(studio.world(), cast); ++i) looks.emplace_back(cast, i);
  }
  return studio.Sheet(static_cast<int>(looks.size()), 7, {280, 400}, [&](int i) {
    Stage(studio, BuildOne(studio.world(), looks[i].first, looks[i].second), -22);
  });
});

const Exhibit kCharacter("character", "CAST LOOK: one look from all round",
                         [](Studio& studio, const ExhibitArguments& arguments) {
                           // The four cells build the same look anew and differ only in yaw, the
                           // last one turned almost fully away from the camera.
                           return studio.Sheet(4, 4, {480, 680}, [&](int i) {
                             constexpr float kYaws[] = {0, -40, -90, 160};
                             Stage(studio,
                                   BuildOne(studio.world(), Word(arguments, 0, "player"),
                                            arguments.Number(1, 0)),
                                   kYaws[i]);
                             // Logged for the first cell only, as the others hold the same rig and
                             // floor.
                             if (i == 0) studio.LogCost("with the floor");
                           });
                         });

// The words from the third on are states, played on a single rig. Each adds exactly kFrames
// pictures, so a sheet kFrames wide gives every state a row of its own.
const Exhibit kClips(
    "clips", "CAST YAW STATE...: a row of frames for each state",
    [](Studio& studio, const ExhibitArguments& arguments) {
      constexpr int kFrames = 10;
      CharacterRig& rig = BuildOne(studio.Reset({190, 250}), Word(arguments, 0, "player"), 0);
      Stage(studio, rig, static_cast<float>(arguments.Number(1, -50)));
      // Replaces the aim that Stage has just set with a wider one, 18 degrees instead of 14,
      // centred a little higher.
      studio.Aim({0, 2, -7}, {0, 1.25F, 0}, 18);
      Object& left = HoldBall(*rig.leftHand, {0.058F, 0.05F, 0.2F});
      Object& right = HoldBall(*rig.rightHand, {-0.04F, 0.1F, 0.198F});
      std::vector<Picture> frames;
      for (std::size_t word = 2; word < arguments.words.size(); ++word) {
        const std::string& state = arguments.words[word];
        // The rig is reused for every state, so both balls are set each time: "Shoot" shows the
        // left one, "Run" and "Dunk" the right one, other states neither.
        left.SetShown(state == "Shoot");
        right.SetShown(state == "Run" || state == "Dunk");
        // Played once before the pictures so that clip() answers for this state and not the
        // previous one.
        rig.animator->Play(state);
        const Clip& clip = rig.animator->clip();
        // A looping clip ends where it began, so its end is left out; any other clip has its last
        // frame on its end. For a clip of 0.9 s the step is 0.09 when it loops, with the last
        // frame at 0.81, and 0.1 when it does not, with the last at 0.9.
        const float step = clip.seconds / (clip.looping ? kFrames : kFrames - 1);
        for (int frame = 0; frame < kFrames; ++frame) {
          // The time is given outright for each picture; the loop has no Wait that would move the
          // clip on.
          rig.animator->Play(state, step * static_cast<float>(frame));
          frames.push_back(studio.Shoot());
        }
      }
      return ContactSheet(frames, kFrames);
    });

const Exhibit kRagdolls(
    "ragdolls", "a leap and its landing, and an opponent going limp",
    [](Studio& studio, const ExhibitArguments&) {
      World& world = studio.Reset({240, 260});
      studio.AddFloor();
      // AddFloor adds only a mesh; this collider gives the falling bodies something to land on.
      world.Create("Floor", {0, -2, 0}).Add<Collider>(Shape::Box({100, 4, 100}));
      CharacterRig& player = BuildCharacter(world, {.role = CharacterDef::Role::kPlayer});
      player.object().SetRotation(Yaw(-90));
      CharacterRig& rival = BuildCharacter(
          world,
          {.role = CharacterDef::Role::kOpponent, .cast = "rival", .look = 1, .graph = "rival"});
      // Far enough along x to stay out of the player's pictures, whose camera follows him from 10
      // units away with a field of 22 degrees.
      rival.object().SetPose({{20, 0, 0}, Yaw(90)});
      std::vector<Picture> frames;
      const auto film = [&](const CharacterRig& rig, int count, float seconds) {
        studio.Follow(rig.hips->object(), count, seconds, frames);
      };
      studio.Wait(1);
      player.hips->AddForce({-9000, 28000, 0});
      // The standing lift is off during the leap and comes back just before the "Land" trigger;
      // left on, it would go on adding its force to the flight.
      player.lift->force = Vec3(0);
      player.animator->SetTrigger("Jumping");
      // These three calls take 8 + 8 + 2 pictures over 0.4 + 1.6 + 0.1 = 2.1 s. With the 6 of the
      // landing they make 24, three full rows of the sheet, so changing one count shifts the
      // rival's rows too.
      film(player, 8, 0.05F);
      film(player, 8, 0.2F);
      film(player, 2, 0.05F);
      player.lift->force = CharacterRig::kStandingLift;
      player.animator->SetTrigger("Land");
      film(player, 6, 0.1F);

      rival.animator->SetBool("Dunk", true);
      // The wait below is as long as this jump, 1.7 s, so the film starts about when the rival
      // goes limp.
      JumpTo(rival.object(), {25, 3.5F, 0}, 2.5F, 1.7F).Linear().OnComplete([&] {
        rival.ragdoll->GoLimp();
      });
      studio.Wait(1.7F);
      film(rival, 8, 0.25F);
      // Brings the rival back for a second fall, this time from standing: place, flag, state and
      // ragdoll are all restored, and he gets half a second to settle before he goes limp again.
      rival.object().SetPosition({20, 0, 0});
      rival.animator->SetBool("Dunk", false);
      rival.animator->Play("Idle");
      rival.ragdoll->Stiffen();
      studio.Wait(0.5F);
      rival.ragdoll->GoLimp();
      film(rival, 8, 0.25F);
      return ContactSheet(frames, 8);
    });

}  // namespace
}  // namespace rimguard
