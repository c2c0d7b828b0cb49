#include "content/courts/fans.h"

#include <algorithm>
#include <array>

#include "content/courts/court_design.h"
#include "engine/render/mesh_cache.h"

namespace rimguard {
namespace {

// These match the model "stands" in assets/models/courts/common.json. The upgrade fills the first
// three stands, which the usual camera sees.
constexpr std::array<float, 5> kStandX = {9.5F, 0, -9.5F, 19, -23};
constexpr int kUpgradedStands = 3;
constexpr int kTiers = 4;
constexpr Vec3 kFirstTier{0, 0.6F, -13.2F};
constexpr Vec3 kTierStep{0, 0.6F, -1.1F};
constexpr int kSeats = 8;
constexpr float kSeatWidth = 1.02F;
constexpr int kPoses = 7;
// The ball flies in front of the crowd, which is washed out and evenly lit so as not to hide it.
constexpr float kHaze = 0.2F;
constexpr float kGlow = 0.4F;

// Rows count along the front tier of the upgraded stands first; the other stands come last.
Vec3 RowCenter(int row) {
  const bool upgraded = row < FanStand::kRows;
  const int stand = upgraded ? row % kUpgradedStands : row / kTiers;
  const int tier = upgraded ? row / kUpgradedStands : row % kTiers;
  return kFirstTier + kRight * kStandX[stand] + kTierStep * static_cast<float>(tier);
}

bool AlwaysTaken(int row, int seat) { return (seat * 3 + row * 5 + row / 3 * 2) % kSeats < 3; }

// A handful of different people, to be copied about the stands.
std::vector<Mesh> BuildPeople(World& world, const CourtDesign& court) {
  constexpr std::array kSkins = {0xFFD9B8, 0xB9794E, 0xF0B98A, 0x8A5A3C};
  constexpr std::array kHair = {0x4A3428, 0xF2C75C, 0x2E2A3A, 0xC2683A, 0x6B4A35};
  constexpr std::array kShirts = {0xFFE07A, 0x8FE3C0, 0xFFFFFF, 0xFFB3CF, 0xC3ADF7, 0x9ADCF5};
  std::vector<Mesh> people;
  for (int i = 0; i < 2 * kPoses + 3; ++i) {
    ModelStyle style = court.style;
    style.palette["skin"] = Rgb(kSkins[i % kSkins.size()]);
    style.palette["hair"] = Rgb(kHair[i % kHair.size()]);
    style.palette["shirt"] = Rgb(kShirts[i % kShirts.size()]);
    MeshBuilder builder;
    AddModel(world, builder, fmt::format("fans/fan{}", i % kPoses), style).Edit([&](Vertex& v) {
      v.color = Mix(v.color, court.atmosphere.fogColor, kHaze);
      v.glow = kGlow;
    });
    people.push_back(builder.Take());
  }
  return people;
}

// The same row and seat always hold the same person, however full the stand is.
void Seat(MeshBuilder& crowd, const std::vector<Mesh>& people, int row, int seat) {
  Random random(row * kSeats + seat + 1);
  const float own = random.Range(0, 1);
  const float along = (static_cast<float>(seat) - (kSeats - 1) / 2.0F) * kSeatWidth;
  const Vec3 place = RowCenter(row) + kRight * (along + random.Range(-0.12F, 0.12F));
  const Quat facing = Yaw(random.Range(-5, 30));
  crowd.Append(random.Pick(people))
      .Edit([&](Vertex& v) {
        v.uv = {own, 0.55F + 0.3F * v.position.y};
      })
      .Transform(Compose(place, facing, Vec3(random.Range(0.9F, 1.08F))));
}

Mesh BuildCrowd(World& world, int court, int rowsShown) {
  const std::vector<Mesh> people = BuildPeople(world, ReadCourtDesign(court));
  std::vector<glm::ivec2> seats;
  for (int row = 0; row < static_cast<int>(kStandX.size()) * kTiers; ++row) {
    for (int seat = 0; seat < kSeats; ++seat) {
      if (row < rowsShown || AlwaysTaken(row, seat)) seats.emplace_back(row, seat);
    }
  }
  // Room for the people in the seats that are taken, and no more: a crowd is large.
  std::size_t mostVertices = 0;
  for (const Mesh& person : people) mostVertices = std::max(mostVertices, person.vertices.size());
  MeshBuilder crowd;
  crowd.Reserve(seats.size() * mostVertices);
  for (const glm::ivec2 taken : seats) Seat(crowd, people, taken.x, taken.y);
  return crowd.Take();
}

MeshPtr CachedCrowd(World& world, int court, int rowsShown) {
  auto& cache = world.Shared<MeshCache>();
  const std::string key = fmt::format("crowd:{}:{}", court, rowsShown);
  // One crowd is kept at a time, and the last goes before the next is built.
  cache.Evict("crowd:", key);
  return cache.Get(key, [&] {
    return Share([&world, court, rowsShown] { return BuildCrowd(world, court, rowsShown); });
  });
}

}  // namespace

FanStand& BuildFanStand(World& world, int court) {
  const World::Construction construction(world);
  Object& object = world.Create("Fans");
  auto& stand = object.Add<FanStand>();
  stand.crowd = object.Add<MeshRenderer>();
  stand.crowd->material = {
      .gloss = 0, .rim = 0, .castsShadow = false, .receivesShadow = false, .crowdBob = 0.06F};
  stand.crowdWithRows = [&world, court](int rows) { return CachedCrowd(world, court, rows); };
  for (int row = 0; row < FanStand::kRows; ++row)
    stand.rowPositions.push_back(RowCenter(row) + kUp);
  return stand;
}

}  // namespace rimguard
