// Contact sheets of every category's items as the shop shows them, and the wardrobe worn.
#include <string>

#include "content/characters/character.h"
#include "content/items/item_model.h"
#include "gallery/exhibit.h"

namespace rimguard {
namespace {

struct Shelf {
  const char* word;
  MainCategories category;
};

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
      studio.Aim(Direction({0.35F, 0.3F, 1}) * 2.6F, Vec3(0), 24);
      studio.Wait(0.02F);
    });
  }
  return studio.Sheet(0, 1, {10, 10}, [](int) {});
}

// Every garment of a category on the player, in the middle of a leap and of a tumble.
Picture Worn(Studio& studio, const ExhibitArguments& arguments) {
  const std::string word = arguments.words.empty() ? "hats" : arguments.words[0];
  const int look = arguments.Number(1, 0);
  const MainCategories category = word == "bags"       ? MainCategories::Bag
                                  : word == "sleeves"  ? MainCategories::Sleeve
                                  : word == "sneakers" ? MainCategories::Sneaker
                                                       : MainCategories::Hat;
  return studio.Sheet(Category(category).count, 7, {240, 340}, [&](int code) {
    CharacterRig& rig = BuildCharacter(studio.world(), {.look = look, .scale = 1});
    Outfit& outfit = *rig.outfit;
    outfit.SetCharacter(look);
    if (category == MainCategories::Hat) outfit.SetHat(code);
    if (category == MainCategories::Bag) outfit.SetBag(code);
    if (category == MainCategories::Sleeve) outfit.SetSleeve(code);
    if (category == MainCategories::Sneaker) outfit.SetSneakers(code);
    if (code % 2 == 0) {
      rig.animator->SetTrigger("Block");
    } else {
      rig.animator->SetBool("Jumping", true);
    }
    rig.object().SetRotation(Yaw(code % 2 == 0 ? 200.0F : 150.0F));
    studio.AddFloor();
    studio.Aim({0, 1.6F, -6}, {0, 1.05F, 0}, 24);
    studio.Wait(0.35F);
  });
}

const Exhibit kItems("items", "CATEGORY: every item of a shop category, as its slot shows it",
                     Items);
const Exhibit kWorn("worn", "CATEGORY [LOOK]: every garment of a category, worn mid-move", Worn);

}  // namespace
}  // namespace rimguard
