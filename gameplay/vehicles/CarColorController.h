#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

// Gives each car a body material drawn at random.
class CarColorController : public engine::Component {
 public:
  // Picks the body material on the first frame.
  void Start() override;
  // Puts a random one of `mats` into slot `changeIndex` of the body's own material list.
  void ChangeMaterial();

  engine::Handle<engine::MeshRenderer> meshRenderer;    // the car body's renderer
  std::vector<std::shared_ptr<engine::Material>> mats;  // the body materials to choose from
  int changeIndex = 0;                                  // the material slot replaced
};
