#pragma once

#include <string>
#include <string_view>

#include "engine/animation/animator_graph.h"
#include "engine/scene/world.h"
#include "game/common/character_rig.h"

namespace rimguard {

struct CharacterDef {
  enum class Role {
    // An active ragdoll that stands by itself, with limbs tagged "Player".
    kPlayer,
    // A kinematic ragdoll inside a solid box.
    kOpponent,
    // No physics.
    kFigure,
  };

  Role role = Role::kFigure;
  // A group of assets/characters/looks.json ("player", "boss", "rival", "passer", "cheerleader",
  // "mascot") and a place in it. Outfit::SetCharacter chooses among the players. A boss is the
  // player of that code in the rivals' red.
  std::string cast = "player";
  int look = 0;
  // A file of assets/animation: "defender", "rival" or "dancer".
  std::string graph = "defender";
  float scale = 1.5F;
  // Seen close up, as in the shop's preview, where his shadow falls on himself: it is cast by his
  // whole mesh, and not by a coarser copy.
  bool closeUp = false;
};

// A new root object at the origin, facing +z, with the soles at its own height.
CharacterRig& BuildCharacter(World& world, const CharacterDef& def);
// Figures that dance on the triggers "Dance1" to "Dance5".
CharacterRig& BuildCheerleader(World& world, int index);
CharacterRig& BuildMascot(World& world);

// The top of his hair, in the world: what the picture must keep of him.
Vec3 TopOfHead(const CharacterRig& rig);

// How many looks a cast has.
int LookCount(World& world, std::string_view cast);
// For Animator::SetGraph.
AnimatorGraphPtr CharacterGraph(World& world, std::string_view name);

}  // namespace rimguard
