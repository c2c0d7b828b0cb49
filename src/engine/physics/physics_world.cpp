/*
 * Runs the physics steps and carries poses between the scene's objects and their bodies. A step
 * takes in moved objects, gathers forces and ragdoll drives, simulates, shows the result and only
 * then reports touches. After the steps the bodies are shown between their last two poses, and
 * before drawing their objects' motion over the frame is measured.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>

#include "engine/physics/bullet/simulation.h"
#include "engine/physics/contact_reporter.h"
#include "engine/physics/ragdoll.h"
#include "engine/scene/world.h"

namespace rimguard {
namespace {

int DepthOf(const Object& object) { return object.parent() ? DepthOf(*object.parent()) + 1 : 0; }

void ApplyForce(const ConstantForce& source) {
  if (auto* body = source.object().Get<RigidBody>()) body->AddForce(source.force);
}

}  // namespace

PhysicsWorld::PhysicsWorld(World& world) : PhysicsWorld(world, LayerMatrix::Everything()) {}

PhysicsWorld::PhysicsWorld(World& world, const LayerMatrix& layers)
    : world_(world),
      simulation_(std::make_unique<Simulation>()),
      reporter_(std::make_unique<ContactReporter>()) {
  SetLayers(layers);
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetLayers(const LayerMatrix& layers) { simulation_->layers = layers; }

std::optional<RayHit> PhysicsWorld::Raycast(Vec3 from, Vec3 to, std::uint32_t layerMask) const {
  return simulation_->Raycast(from, to, layerMask);
}

void PhysicsWorld::Step(float seconds) {
  // Moves made to objects since they were last shown must reach the bodies first, or ShowBodies
  // would overwrite them.
  FollowObjects();
  world_.ForEach<ConstantForce>(ApplyForce);
  world_.ForEach<Ragdoll>([seconds](Ragdoll& ragdoll) { ragdoll.Drive(seconds); });
  simulation_->Step(world_, seconds);
  // A force lasts one step, so a lasting push has to be added again before each.
  world_.ForEach<RigidBody>([](RigidBody& body) { body.force_ = body.torque_ = Vec3(0); });
  // The full fraction puts objects at their newest poses, where the contact calls below find them.
  ShowBodies(1);
  reporter_->Report(simulation_->Touches());
}

void PhysicsWorld::AfterSteps() {
  FollowObjects();
  // At a fraction of 0.25 a body appears a quarter of the way from its previous pose to its
  // current one.
  ShowBodies(world_.clock().stepFraction());
}

void PhysicsWorld::BeforeDrawing() {
  const float seconds = world_.clock().delta();
  world_.ForEach<RigidBody>([seconds](RigidBody& body) { body.TrackObject(seconds); });
}

void PhysicsWorld::FollowObjects() {
  world_.ForEach<RigidBody>([](RigidBody& body) { body.FollowObject(); });
}

// Parents go first, because placing one moves the objects below it.
void PhysicsWorld::ShowBodies(float fraction) {
  dynamic_.clear();
  world_.ForEach<RigidBody>([this](RigidBody& body) {
    if (!body.kinematic) dynamic_.emplace_back(DepthOf(body.object()), &body);
  });
  std::sort(dynamic_.begin(), dynamic_.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& entry : dynamic_) entry.second->Show(fraction);
}

}  // namespace rimguard
