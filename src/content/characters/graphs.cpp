/*
 * Turns JSON files into animator graphs, which CharacterGraph hands out through a cache shared by
 * the world. BuildGraph bakes a file's own states into clips, reads its transitions, then takes
 * over the rest from the graph it extends by calling CharacterGraph again. The chain of "extends"
 * must therefore end in a file without one.
 */
#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "content/characters/character.h"
#include "content/characters/clip_baker.h"
#include "content/models/data.h"
#include "engine/render/mesh_cache.h"

namespace rimguard {
namespace {

constexpr std::string_view kFirstState = "Idle";

// Read once a world: graphs that extend one another read the same files again and again.
const Json& ReadGraphFile(World& world, std::string_view name) {
  return data::File(world, fmt::format("animation/{}.json", name));
}

// A file's own poses, over those of the graph it extends.
Json PosesOf(World& world, const Json& file) {
  const Json& base = Member(file, "extends");
  Json poses = base.is_null() ? Json::object()
                              : PosesOf(world, ReadGraphFile(world, base.get<std::string>()));
  // A pose of the same name replaces the base's as a whole; their channels are not merged.
  poses.update(file.value("poses", Json::object()));
  return poses;
}

AnimatorTransition ReadTransition(const Json& values) {
  AnimatorTransition transition{.from = values.value("from", ""),
                                .to = values.at("to").get<std::string>(),
                                .when = values.value("when", ""),
                                .unless = values.value("unless", "")};
  // Without "exit" the transition keeps the exitTime that AnimatorTransition starts with.
  if (values.contains("exit")) transition.exitTime = values.at("exit").get<float>();
  transition.fadeSeconds = values.value("fade", transition.fadeSeconds);
  return transition;
}

// The base's states that were not replaced, and its transitions at a lower priority.
void Inherit(AnimatorGraph& graph, const AnimatorGraph& base, const Json& ownStates) {
  for (const AnimatorState& state : base.states) {
    // An inherited state keeps the clip that was baked with the base's poses, so a pose that this
    // file redefines does not alter it.
    if (!ownStates.contains(state.name)) graph.states.push_back(state);
  }
  graph.transitions.insert(graph.transitions.end(), base.transitions.begin(),
                           base.transitions.end());
}

AnimatorGraphPtr BuildGraph(World& world, std::string_view name) {
  const Json& file = ReadGraphFile(world, name);
  const Json poses = PosesOf(world, file);
  const Json& states = Member(file, "states");
  auto graph = std::make_shared<AnimatorGraph>();
  for (const auto& state : states.items()) {
    graph->states.push_back({state.key(), std::make_shared<Clip>(BakeClip(state.value(), poses))});
  }
  for (const Json& values : Member(file, "transitions")) {
    graph->transitions.push_back(ReadTransition(values));
  }
  if (const Json& base = Member(file, "extends"); !base.is_null()) {
    Inherit(*graph, *CharacterGraph(world, base.get<std::string>()), states);
  }
  // Json objects iterate in the order of their keys, so "Dance1" comes before "Idle", and an
  // inherited "Idle" lands behind the file's own states. This brings it to the front and leaves
  // the others in order.
  std::stable_partition(graph->states.begin(), graph->states.end(),
                        [](const AnimatorState& state) { return state.name == kFirstState; });
  return graph;
}

}  // namespace

AnimatorGraphPtr CharacterGraph(World& world, std::string_view name) {
  return world.Shared<BuildCache<AnimatorGraph>>().Get(name,
                                                       [&] { return BuildGraph(world, name); });
}

}  // namespace rimguard
