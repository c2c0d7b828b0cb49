#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/frame.h"

namespace rimguard {

// The root of a tree of nodes. Canvases do not nest.
class Canvas final : public Component {
 public:
  enum class Space {
    // Covers the screen, over the whole picture, and takes the pointer.
    kScreen,
    // A flat sign in the object's xy plane, with its rect's pivot on the object. It reads the
    // right way round to someone who looks along the object's z, and is seen by the cameras that
    // see its layer.
    kWorld,
  };

  Space space = Space::kScreen;
  // Higher ones are drawn later.
  int order = 0;

  // These three are for a canvas in the world.
  float unitsPerMeter = 100;
  // Turns to the camera, whatever its object's rotation.
  bool facesCamera = false;
  // Shows through whatever stands in front of it.
  bool alwaysOnTop = false;

  Frame frame() const;

 protected:
  void OnCreate() override;
};

Canvas& AddScreenCanvas(Object& object, int order = 0);
// `size` is in canvas units.
Canvas& AddWorldCanvas(Object& object, Vec2 size);

// The active canvases of one kind, from back to front.
std::vector<Canvas*> ShownCanvases(World& world, Canvas::Space space);

}  // namespace rimguard
