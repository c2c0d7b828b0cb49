#include <string>
#include <vector>

#include "content/characters/character.h"
#include "gallery/exhibit.h"

namespace rimguard {
namespace {

std::string Word(const ExhibitArguments& arguments, std::size_t index, const char* fallback) {
  return index < arguments.words.size() ? arguments.words[index] : fallback;
}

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
  rig.object().SetLocalScale(1);
  rig.object().SetRotation(Yaw(180 + yaw));
  studio.AddFloor();
  studio.Aim({0, 2, -7}, {0, 1.05F, 0}, 14);
  studio.Wait(0.02F);
}

const Exhibit kCast("cast", "everyone, side by side", [](Studio& studio, const ExhibitArguments&) {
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
                           return studio.Sheet(4, 4, {480, 680}, [&](int i) {
                             constexpr float kYaws[] = {0, -40, -90, 160};
                             Stage(studio,
                                   BuildOne(studio.world(), Word(arguments, 0, "player"),
                                            arguments.Number(1, 0)),
                                   kYaws[i]);
                             if (i == 0) studio.LogCost("with the floor");
                           });
                         });

const Exhibit kClips(
    "clips", "CAST YAW STATE...: a row of frames for each state",
    [](Studio& studio, const ExhibitArguments& arguments) {
      constexpr int kFrames = 10;
      CharacterRig& rig = BuildOne(studio.Reset({190, 250}), Word(arguments, 0, "player"), 0);
      Stage(studio, rig, static_cast<float>(arguments.Number(1, -50)));
      studio.Aim({0, 2, -7}, {0, 1.25F, 0}, 18);
      std::vector<Picture> frames;
      for (std::size_t word = 2; word < arguments.words.size(); ++word) {
        rig.animator->Play(arguments.words[word]);
        const Clip& clip = rig.animator->clip();
        const float step = clip.seconds / (clip.looping ? kFrames : kFrames - 1);
        for (int frame = 0; frame < kFrames; ++frame) {
          rig.animator->Play(arguments.words[word], step * static_cast<float>(frame));
          frames.push_back(studio.Shoot());
        }
      }
      return ContactSheet(frames, kFrames);
    });

}  // namespace
}  // namespace rimguard
