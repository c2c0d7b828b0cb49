// Contact sheets of every category's items as the shop shows them, and the wardrobe worn.
#include <string>

#include "content/characters/character.h"
#include "content/items/item_model.h"
#include "engine/physics/collider.h"
#include "engine/physics/ragdoll.h"
#include "engine/physics/rigid_body.h"
#include "gallery/exhibit.h"

namespace rimguard {
namespace {

// Ties the word typed on the command line to a category of the shop.
struct Shelf {
  const char* word;
  MainCategories category;
};

// Searched from the front, and the first match wins, so each word may stand here only once.
constexpr Shelf kShelves[] = {
    {"players", MainCategories::Player},   {"hats", MainCategories::Hat},
    {"bags", MainCategories::Bag},         {"sleeves", MainCategories::Sleeve},
    {"balls", MainCategories::Ball},       {"sneakers", MainCategories::Sneaker},
    {"stickers", MainCategories::Sticker}, {"hoops", MainCategories::Hoop},
};

Picture Items(Studio& studio, const ExhibitArguments& arguments) {
  const std::string word = arguments.words.empty() ? "hats" : arguments.words[0];
  for (const Shelf& shelf : kShelves) {
    if (word != shelf.word) continue;
    const int count = Category(shelf.category).count;
    return studio.Sheet(count, 7, {220, 220}, [&](int code) {
      BuildItemModel(studio.world(), shelf.category, code);
      // The direction is scaled to 2.6, so the camera keeps that distance from the origin however
      // its angle is changed.
      studio.Aim(Direction({0.35F, 0.3F, 1}) * 2.6F, Vec3(0), 24);
      studio.Wait(0.02F);
    });
  }
  // Reached when the word matches no shelf: a sheet of no cells, whose callback is never called.
  return studio.Sheet(0, 1, {10, 10}, [](int) {});
}

// Every garment of a category on the player, in the middle of a leap and of a tumble.
Picture Worn(Studio& studio, const ExhibitArguments& arguments) {
  const std::string word = arguments.words.empty() ? "hats" : arguments.words[0];
  const int look = arguments.Number(1, 0);
  // A word other than these three means hats, "players" or a misspelt one included.
  const MainCategories category = word == "bags"       ? MainCategories::Bag
                                  : word == "sleeves"  ? MainCategories::Sleeve
                                  : word == "sneakers" ? MainCategories::Sneaker
                                                       : MainCategories::Hat;
  return studio.Sheet(Category(category).count, 7, {240, 340}, [&](int code) {
    // The same look in every cell, so that the cells differ in the garment and the move.
    CharacterRig& rig = BuildCharacter(studio.world(), {.look = look, .scale = 1});
    Outfit& outfit = *rig.outfit;
    outfit.SetCharacter(look);
    // The category is fixed for the whole sheet, so just one of these four applies; the cell's
    // index is the garment's code.
    if (category == MainCategories::Hat) outfit.SetHat(code);
    if (category == MainCategories::Bag) outfit.SetBag(code);
    if (category == MainCategories::Sleeve) outfit.SetSleeve(code);
    if (category == MainCategories::Sneaker) outfit.SetSneakers(code);
    // Even codes block and odd ones jump, so neighbouring garments are seen in different moves.
    if (code % 2 == 0) {
      rig.animator->SetTrigger("Block");
    } else {
      rig.animator->SetBool("Jumping", true);
    }
    // Bags are seen from behind.
    const float facing = category == MainCategories::Bag ? 0.0F : 180.0F;
    // The turn goes with the move: 25 degrees for a block and -30 for a jump. Hat 4 is therefore
    // turned to 205 and bag 3 to -30.
    rig.object().SetRotation(Yaw(facing + (code % 2 == 0 ? 25.0F : -30.0F)));
    studio.AddFloor();
    studio.Aim({0, 1.6F, -6}, {0, 1.05F, 0}, 24);
    // Runs 21 ticks, which is what carries the rig from its first pose into the move.
    studio.Wait(0.35F);
  });
}

// A player in a whole outfit leaps, goes limp in the air and tumbles: what he wears must follow.
Picture Tumble(Studio& studio, const ExhibitArguments& arguments) {
  World& world = studio.Reset({240, 260});
  studio.AddFloor();
  // The studio's floor is only something to see; the tumbling body needs this collider to land on.
  world.Create("Floor", {0, -2, 0}).Add<Collider>(Shape::Box({100, 4, 100}));
  // The look is the last argument but is read first, as the rig is built with it. A later argument
  // can be given only together with all those before it: a bag needs sneakers, hat and sleeve.
  const int look = arguments.Number(4, 0);
  CharacterRig& player = BuildCharacter(world, {.role = CharacterDef::Role::kPlayer, .look = look});
  Outfit& outfit = *player.outfit;
  outfit.SetCharacter(look);
  outfit.SetSneakers(arguments.Number(0, 19));
  outfit.SetHat(arguments.Number(1, 10));
  outfit.SetSleeve(arguments.Number(2, 8));
  outfit.SetBag(arguments.Number(3, 9));
  player.object().SetRotation(Yaw(-90));
  std::vector<Picture> frames;
  // The camera follows the hips, since the push below acts on them, and is aimed anew before each
  // picture.
  const auto film = [&](int count, float seconds) {
    studio.Follow(player.hips->object(), count, seconds, frames);
  };
  studio.Wait(1);
  player.hips->AddForce({-9000, 28000, 0});
  // Without this the standing lift would go on adding its force through the leap and the fall.
  player.lift->force = Vec3(0);
  player.animator->SetTrigger("Jumping");
  // A step of 0.08 s rounds to 5 ticks, so the leap is filmed for 40 ticks, about 0.67 s, before
  // the ragdoll goes limp.
  film(8, 0.08F);
  player.ragdoll->GoLimp();
  film(8, 0.2F);
  // Eight columns, so the first row is the leap and the second the limp fall; the counts of both
  // films must stay equal to this for that to hold.
  return ContactSheet(frames, 8);
}

const Exhibit kItems("items", "CATEGORY: every item of a shop category, as its slot shows it",
                     Items);
const Exhibit kWorn("worn", "CATEGORY [LOOK]: every garment of a category, worn mid-move", Worn);
const Exhibit kTumble("tumble",
                      "[SNEAKERS HAT SLEEVE BAG LOOK]: an outfit through a leap and a fall",
                      Tumble);

}  // namespace
}  // namespace rimguard
