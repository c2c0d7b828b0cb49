/*
 * Builds meshes from models written as JSON. A reader walks a model's list of parts, and a part is
 * either a shape, a group of further parts or the use of another model, so AddNamed, AddParts,
 * AddCopies and AddBody call one another down the tree. Colour and current file pass down by value
 * in a Scope, while the random numbers and the turns of lists are shared by the whole reading.
 * ModelMesh caches the result by name and style.
 */
#include "content/models/model.h"

#include <nlohmann/json.hpp>
#include <unordered_map>
#include <utility>

#include "content/models/data.h"
#include "content/models/model_shapes.h"
#include "engine/render/mesh_cache.h"

namespace rimguard {
namespace {

using Json = nlohmann::json;

constexpr std::size_t kVerticesOfALargeModel = 32'000;

// What a part inherits from the parts round it.
struct Scope {
  const Json* file = nullptr;
  Color color = kWhite;
};

// Reads one model, and those it uses, into a builder.
class ModelReader {
 public:
  ModelReader(World& world, MeshBuilder& builder, const ModelStyle& style)
      : world_(world), builder_(builder), style_(style) {}

  // "props/chest" switches the scope to models/props.json and leaves "chest". A name without a
  // slash is looked up in the file already in scope, so models can use their neighbours by bare
  // name; the outermost name needs its slash, as no file is in scope yet.
  void AddNamed(std::string_view name, Scope scope) {
    if (const std::size_t slash = name.rfind('/'); slash != std::string_view::npos) {
      scope.file = &data::File(world_, fmt::format("models/{}.json", name.substr(0, slash)));
      name.remove_prefix(slash + 1);
    }
    const std::string key(name);
    if (!scope.file || !scope.file->contains(key)) Fatal(fmt::format("there is no model {}", name));
    AddParts(scope.file->at(key), scope, Vec3(0));
  }

 private:
  void AddParts(const Json& parts, Scope scope, Vec3 stackStep) {
    Vec3 offset(0);
    for (const Json& part : parts) {
      // A part left out takes no place in a stack: with a step of 0.5 upwards, the parts that are
      // kept stand at 0, 0.5, 1 and so on without a gap.
      if (!Wanted(part)) continue;
      // Marks where this part begins, so that the mirroring and the move below leave earlier parts
      // alone.
      const MeshPart::Mark start = builder_.mark();
      AddCopies(part, scope);
      AddMirrorImages(part.value("mirror", ""), start);
      if (offset != Vec3(0)) builder_.Since(start).Move(offset);
      offset += stackStep;
    }
  }

  bool Wanted(const Json& part) const {
    const auto chosen = [&](const char* key) {
      return style_.options.count(part.value(key, "")) > 0;
    };
    // When both conditions are met, "unless" wins and the part is left out.
    return (!part.contains("if") || chosen("if")) && !chosen("unless");
  }

  void AddMirrorImages(const std::string& axes, MeshPart::Mark start) {
    for (const char axis : axes) {
      Vec3 flip(1);
      flip[axis - 'x'] = -1;
      // Each axis copies all that has been added since `start`, earlier mirror images included, so
      // "xz" makes four of the part and not three. The letters must be x, y or z, as they index
      // the vector.
      builder_.Since(start).Copy().Scale(flip);
    }
  }

  void AddCopies(const Json& part, Scope scope) {
    const Vec3 step = data::Vector(part, "step", Vec3(0));
    const Vec3 orbit = data::Vector(part, "orbit", Vec3(0));
    const int count = part.value("count", 1);
    for (const Vec3 place : Places(part)) {
      for (int i = 0; i < count; ++i) {
        const auto copy = static_cast<float>(i);
        const Mat4 repetition = Compose(step * copy, Euler(orbit * copy), Vec3(1));
        // The repetition acts after the placement, so "orbit" swings a part round the model's
        // origin: a count of 4, an orbit of [0, 90, 0] and a place at [2, 0, 0] set four copies in
        // a circle of radius 2.
        const Mat4 placement = repetition * Placement(part, place);
        // The body is built anew for each copy, so lists of colours and of models move on from
        // copy to copy.
        AddBody(part, scope).Transform(placement);
      }
    }
  }

  static std::vector<Vec3> Places(const Json& part) {
    const auto at = part.find("at");
    if (at == part.end()) return {Vec3(0)};
    // The first element tells one place, [1, 2, 3], from a list of places, [[1, 2, 3], [4, 5, 6]].
    if (at->front().is_number()) return {data::Vector(*at)};
    std::vector<Vec3> places;
    for (const Json& place : *at) places.push_back(data::Vector(place));
    return places;
  }

  Mat4 Placement(const Json& part, Vec3 place) {
    const Vec3 position = place + Noise(part, "scatter");
    const Vec3 turn = data::Vector(part, "turn", Vec3(0)) + Noise(part, "tumble");
    // One draw serves all three axes, so a single number keeps the proportions: 0.1 gives a size
    // between 0.9 and 1.1 times the usual.
    const Vec3 variation = data::Vector(part, "vary", Vec3(0)) * random_.Range(-1, 1);
    return Compose(position, Euler(turn),
                   data::Vector(part, "scale", Vec3(1)) * (1.0F + variation));
  }

  Vec3 Noise(const Json& part, const char* key) {
    // Draws even when the part lacks the key, so adding "scatter" to one part does not shift the
    // random numbers of those after it. The braces fix the order of the draws as x, y, z, which
    // parentheses would not.
    const Vec3 unit{random_.Range(-1, 1), random_.Range(-1, 1), random_.Range(-1, 1)};
    return unit * data::Vector(part, key, Vec3(0));
  }

  MeshPart AddBody(const Json& part, Scope scope) {
    const MeshPart::Mark start = builder_.mark();
    // Set before the contents are read, so that they inherit it. The scope is a copy, and the next
    // part does not see the change.
    if (part.contains("color")) scope.color = ReadColor(part["color"], scope);
    if (part.contains("use")) {
      AddNamed(NextOf(part["use"]), scope);
    } else if (part.contains("parts")) {
      AddParts(part["parts"], scope, data::Vector(part, "stack", Vec3(0)));
    } else {
      AddModelShape(builder_, part).Paint(scope.color);
    }

    // Covers nested parts too, so "top", "glow" and "bone" on a group apply to its whole contents,
    // after anything those parts set for themselves.
    const MeshPart body = builder_.Since(start);
    if (part.contains("top")) body.Gradient(scope.color, ReadColor(part["top"], scope));
    if (part.contains("glow")) body.Glow(part["glow"].get<float>());
    if (part.contains("bone")) body.Skin(part["bone"].get<int>());
    return part.value("facets", false) ? body.Faceted() : body;
  }

  // A text, or from a list of them the next in turn.
  std::string_view NextOf(const Json& choices) {
    const Json& chosen =
        choices.is_array() ? choices[turns_[&choices]++ % choices.size()] : choices;
    return chosen.get_ref<const std::string&>();
  }

  // A name or a hex colour, then perhaps "+20" (per cent towards white) or "-20" (towards black).
  Color ReadColor(const Json& value, Scope scope) {
    const std::string_view text = NextOf(value);
    // The first sign ends the name, so colour names cannot contain "+" or "-". "wood-20" is wood
    // mixed 0.2 of the way to black with its alpha kept, and a bare "+20" lightens the inherited
    // colour.
    const std::size_t sign = text.find_first_of("+-");
    const Color base = LookUpColor(text.substr(0, sign), scope);
    if (sign == std::string_view::npos) return base;
    const float percent = std::stof(std::string(text.substr(sign + 1)));
    return Mix(base, (text[sign] == '+' ? kWhite : kBlack).WithAlpha(base.a), percent / 100);
  }

  Color LookUpColor(std::string_view name, Scope scope) const {
    if (name.empty()) return scope.color;
    if (name.front() == '#') return data::HexColor(name);
    // The style is asked before the file's palette, which is how a style recolours a model.
    if (const auto found = style_.palette.find(name); found != style_.palette.end()) {
      return found->second;
    }
    const std::string key(name);
    const auto palette = scope.file->find("palette");
    if (palette == scope.file->end() || !palette->contains(key)) {
      Fatal(fmt::format("there is no colour named {}", name));
    }
    return data::HexColor(*palette, key.c_str(), kWhite);
  }

  World& world_;
  MeshBuilder& builder_;
  const ModelStyle& style_;
  // A fixed seed, so a model comes out the same in each build.
  Random random_{1};
  std::unordered_map<const Json*, std::size_t> turns_;
};

}  // namespace

void ModelStyle::AddColors(const Json& colors) {
  for (const auto& entry : colors.items()) {
    palette[entry.key()] = data::HexColor(entry.value().get_ref<const std::string&>());
  }
}

MeshPart AddModel(World& world, MeshBuilder& builder, std::string_view name,
                  const ModelStyle& style) {
  const MeshPart::Mark start = builder.mark();
  // A new reader each time, so the random numbers and turns do not depend on models added before.
  ModelReader(world, builder, style).AddNamed(name, {});
  return builder.Since(start);
}

MeshPtr ModelMesh(World& world, std::string_view name) { return ModelMesh(world, name, "", {}); }

MeshPtr ModelMesh(World& world, std::string_view name, std::string_view styleName,
                  const ModelStyle& style) {
  return world.Shared<MeshCache>().Get(fmt::format("{}:{}", name, styleName), [&] {
    // Holds its own copies of the name and the style, and so does not lean on the caller's
    // arguments. The world is held by reference.
    return Share([&world, name = std::string(name), style] {
      MeshBuilder builder;
      builder.Reserve(kVerticesOfALargeModel);
      AddModel(world, builder, name, style);
      return builder.Take();
    });
  });
}

MeshRenderer& ShowModel(Object& object, std::string_view name, Material material) {
  return object.Add<MeshRenderer>(ModelMesh(object.world(), name), std::move(material));
}

}  // namespace rimguard
