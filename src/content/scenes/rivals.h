#pragma once

#include <string_view>

#include "engine/scene/template.h"
#include "game/opponents/opponent.h"

namespace rimguard {

enum class Carries { kNothing, kLeft, kRight };

struct RivalDef {
  int look = 0;
  // The hand in which he brings a ball of his own.
  Carries ball = Carries::kNothing;
  std::string_view graph = "rival";
  std::string_view cast = "rival";
};

int RivalLookCount(World& world);

// His body, facing the defended hoop.
CharacterRig& BuildRivalBody(World& world, const RivalDef& def);
void EquipRival(Opponent& opponent, CharacterRig& rig, const RivalDef& def);

template <class Kind>
Kind& BuildRival(World& world, const RivalDef& def) {
  CharacterRig& rig = BuildRivalBody(world, def);
  auto& opponent = rig.object().Add<Kind>();
  EquipRival(opponent, rig, def);
  return opponent;
}

// `look`, unless the rival brought on just before wore it: then the next one, so that no two
// neighbours in a line look alike.
int LookUnlikeTheLast(World& world, int look);

// An entry for a level's `enemyTypes`.
template <class Kind>
Template<Object> Rival(const RivalDef& def) {
  return [def](World& world) -> Object& {
    RivalDef own = def;
    own.look = LookUnlikeTheLast(world, def.look);
    return BuildRival<Kind>(world, own).object();
  };
}

}  // namespace rimguard
