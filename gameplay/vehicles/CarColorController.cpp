#include "gameplay/vehicles/CarColorController.h"

#include "engine/core/Random.h"

void CarColorController::Start() {
  ChangeMaterial();
}

void CarColorController::ChangeMaterial() {
  if (mats.empty() || !meshRenderer) return;
  std::vector<std::shared_ptr<engine::Material>> list = meshRenderer->materials();
  // A slot the body does not have keeps the authored look.
  if (changeIndex < 0 || changeIndex >= static_cast<int>(list.size())) return;
  list[static_cast<std::size_t>(changeIndex)] = mats[engine::Random::Range(0, mats.size())];
  meshRenderer->SetMaterials(std::move(list));
}
