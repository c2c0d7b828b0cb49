#include "content/characters/body_mesh.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "content/characters/shapes.h"
#include "content/characters/skinning.h"

namespace rimguard {
namespace {

constexpr std::size_t kUsualVertexCount = 4096;
// From the middle of one digit of a number to the next, in the digits' own units.
constexpr float kDigitAdvance = 0.72F;

}  // namespace

class Tailor {
 public:
  Tailor(const Json& look, const Json& pieces) : look_(look), pieces_(pieces) {
    builder_.mesh().vertices.reserve(kUsualVertexCount);
    for (const auto& [slot, piece] : look_.at("wear").items()) worn_.emplace_back(slot, &piece);
  }

  // Adds up to `count` more pieces. True once every piece is on.
  bool Sew(int count) {
    for (; count > 0 && next_ < worn_.size(); --count) {
      const auto& [slot, piece] = worn_[next_++];
      const MeshPart::Mark start = builder_.mark();
      for (const Json& shape : Piece(*piece)) Add(shape);
      Refit(builder_.Since(start), slot);
    }
    return next_ == worn_.size();
  }

  Mesh Finish() {
    Sew(static_cast<int>(worn_.size()));
    ApplyBuild(builder_.All(), Member(look_, "build"));
    return builder_.Take();
  }

 private:
  const Json& Piece(const Json& name) const { return pieces_.at(name.get<std::string>()); }

  // A palette entry may name another. "skin*0.8" is a darker shade of one.
  Color Paint(const std::string& name) const {
    if (const std::size_t star = name.find('*'); star != std::string::npos) {
      return Mix(kBlack, Paint(name.substr(0, star)), std::strtof(&name[star + 1], nullptr));
    }
    if (name.front() != '#') return Paint(look_.at("paints").at(name).get<std::string>());
    return Rgb(static_cast<std::uint32_t>(std::strtoul(&name[1], nullptr, 16)));
  }

  void Add(const Json& shape) {
    if (look_.at("wear").contains(shape.value("hiddenBy", ""))) return;
    // What lies on a surface, such as a number on a jersey, casts no shadow of its own.
    if (silhouette_ && (shape.contains("onto") || shape.contains("number"))) return;
    const MeshPart part = shape.contains("number") ? AddNumber(shape) : AddShape(shape, context_);
    if (shape.contains("onto")) LayOnto(part, shape);
    SkinTo(part, shape.value("bone", "head"));
    const std::string side = shape.value("side", "right");
    if (side == "both") SwapSides(part.Mirror());
    if (side == "left") SwapSides(part.Scale({-1, 1, 1}));
  }

  // A look whose head is bigger than the one the pieces were modelled on, such as a robot's box,
  // scales what is worn in a slot about a point of the head, so that a hat sits on top of it.
  void Refit(const MeshPart& part, const std::string& slot) const {
    const Json& fit = Member(Member(look_, "fits"), slot);
    if (fit.empty()) return;
    const Vec3 about = ToVec3(fit.at("about"));
    part.Move(-about).Scale(ToVec3(fit.at("scale"), Vec3(1))).Move(about);
  }

  // On the loft that is the first shape of whatever is worn in that slot.
  void LayOnto(const MeshPart& part, const Json& shape) const {
    const Json& piece = Piece(look_.at("wear").at(shape.at("onto").get<std::string>()));
    const bool behind = shape.value("behind", false);
    const Loft front(piece.front().at("loft"), palette_);
    const Loft surface = behind ? front.Reversed() : front;
    part.Edit([&](Vertex& vertex) { surface.Wrap(vertex); });
    if (behind) part.Rotate(0, 180, 0);
  }

  // The digits are drawn with x to the reader's right, which is the model's left.
  MeshPart AddNumber(const Json& shape) {
    const std::string digits = look_.value("number", "");
    const float height = shape.at("number").get<float>();
    const MeshPart::Mark start = builder_.mark();
    float x = -kDigitAdvance * (static_cast<float>(digits.size()) - 1) / 2;
    for (const char digit : digits) {
      for (const Json& stroke : pieces_.at(std::string("digit") + digit)) {
        AddShape(stroke, context_).Move({x, 0, 0});
      }
      x += kDigitAdvance;
    }
    return builder_.Since(start)
        .Scale({-height, height, height})
        .Move(ToVec3(shape.at("at")))
        .Paint(palette_(shape.at("paint")));
  }

  const Json& look_;
  const Json& pieces_;
  // Each slot, and the piece worn in it.
  std::vector<std::pair<std::string, const Json*>> worn_;
  std::size_t next_ = 0;
  const bool silhouette_ = look_.value("silhouette", false);
  MeshBuilder builder_;
  Palette palette_ = [this](const Json& name) { return Paint(name.get<std::string>()); };
  ShapeContext context_{builder_, palette_, look_.value("detail", 1.0F)};
};

Mesh BuildBodyMesh(const Json& look, const Json& pieces) { return Tailor(look, pieces).Finish(); }

BodyTailoring::BodyTailoring(Json look, const Json& pieces)
    : look_(std::make_unique<const Json>(std::move(look))),
      tailor_(std::make_unique<Tailor>(*look_, pieces)) {}
BodyTailoring::BodyTailoring(BodyTailoring&&) noexcept = default;
BodyTailoring& BodyTailoring::operator=(BodyTailoring&&) noexcept = default;
BodyTailoring::~BodyTailoring() = default;

bool BodyTailoring::Continue(int pieces) { return tailor_->Sew(pieces); }
Mesh BodyTailoring::Finish() { return tailor_->Finish(); }

}  // namespace rimguard
