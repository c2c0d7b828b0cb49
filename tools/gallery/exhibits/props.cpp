/*
 * Photographs balls, hoops, stickers, effects and named models, each apart from the game. All but
 * the effects put one subject in each cell of Studio::Sheet, with a fresh world for each. An
 * effect needs several moments of the same world, so that exhibit resets the studio itself and
 * joins strips of pictures into its sheet.
 */
#include <array>

#include "content/effects/effects.h"
#include "content/models/model.h"
#include "content/props/ball_look.h"
#include "content/props/hoop.h"
#include "content/props/sticker.h"
#include "gallery/exhibit.h"

namespace rimguard {
namespace {

Picture Balls(Studio& studio, const ExhibitArguments& /*arguments*/) {
  // Codes run from 0 to kMoneyBallLook inclusive, hence the one more.
  return studio.Sheet(kMoneyBallLook + 1, 8, {200, 200}, [&](int code) {
    DressBall(studio.world().Create("Ball").Add<MeshRenderer>(), code, BallFacing::kOnShow);
    studio.Aim({0.2F, 0.2F, 0.75F}, Vec3(0), 24);
  });
}

Picture Hoops(Studio& studio, const ExhibitArguments& /*arguments*/) {
  return studio.Sheet(kHoopDesigns, 9, {220, 460}, [&](int code) {
    BuildHoopModel(studio.world(), code);
    studio.Aim({9, 1, 15}, {0, -1, -1}, 17);
    studio.Wait(0.1F);
  });
}

Picture Stickers(Studio& studio, const ExhibitArguments& /*arguments*/) {
  // Design 0 is left out: cell 0 shows design 1, and the last cell design kStickerDesigns - 1.
  return studio.Sheet(kStickerDesigns - 1, 8, {240, 240}, [&](int index) {
    studio.Fit(BuildStickerModel(studio.world(), index + 1), kForward);
  });
}

Picture Effects(Studio& studio, const ExhibitArguments& /*arguments*/) {
  // The array deduces a single element type, so a builder can join the list only if its signature
  // is the same as the others'.
  constexpr std::array kBuilders = {BuildBlockBurst,     BuildFeverBlockBurst, BuildFeverFlare,
                                    BuildUpgradeSparkle, BuildPickupPop,       BuildBossHit,
                                    BuildLandingDust};
  std::vector<Picture> strips;
  // Runs one step past the array; that last step is the confetti, which is built and played by a
  // call of its own.
  for (std::size_t i = 0; i <= kBuilders.size(); ++i) {
    World& world = studio.Reset({200, 220});
    const bool confetti = i == kBuilders.size();
    // The cast to void discards the builder's result so that both arms of the conditional have the
    // same type. The test also keeps the index inside the array.
    confetti ? BuildConfetti(world).Play() : void(kBuilders[i](world));
    studio.camera().backdrop = Rgb(0x7FB8B0);
    studio.Aim({0, 3, 13}, {0, confetti ? 4 : 0.5F, 0}, confetti ? 46 : 30);
    // Four ticks, as 0.07 * 60 = 4.2, so that the first picture shows the effect already under
    // way.
    studio.Wait(0.07F);
    // Pictures are 8 ticks apart for a burst, as 0.13 * 60 = 7.8, and 36 for the confetti.
    strips.push_back(studio.Strip(4, confetti ? 0.6F : 0.13F));
  }
  return ContactSheet(strips, 2);
}

Picture Models(Studio& studio, const ExhibitArguments& arguments) {
  // One cell for each word, in the order typed.
  return studio.Sheet(static_cast<int>(arguments.words.size()), 5, {360, 360}, [&](int i) {
    studio.Fit(ShowModel(studio.world().Create("Model"), arguments.words[i]).object());
  });
}

const Exhibit kBalls("balls", "every ball", Balls);
const Exhibit kHoops("hoops", "every hoop", Hoops);
const Exhibit kStickers("stickers", "every floor sticker", Stickers);
const Exhibit kEffects("effects", "each effect as it plays", Effects);
const Exhibit kModels("models", "FILE/MODEL...: models of assets/models", Models);

}  // namespace
}  // namespace rimguard
