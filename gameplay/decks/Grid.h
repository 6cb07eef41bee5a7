#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EventArgs.h"
#include "engine/core/Handle.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

// One cell of a ferry's deck. A car's footprint fills it when the car parks and frees it
// when the car leaves. A filled cell shows its paint in the close-up and its default look on
// the map, so a deck looks empty under the cars that ride on it.
class Grid : public engine::Component {
 public:
  // Takes the renderer of the cell's own object, so a fill before the first frame shows.
  void Awake() override;
  // Registers the zoom handlers for the level.
  void Start() override;
  // Unregisters the zoom handlers.
  void OnDestroy() override;
  // The state dump's "filled": whether a parked car's footprint occupies the cell.
  void ReportState(engine::StateReport& report) override;

  // Occupies the cell: paint look, filled, and a deck check 1 s (real time) later.
  void Fill();
  // Frees the cell: default look, not filled.
  void UnFill();
  // Whether the cell is occupied.
  bool isFilled() const { return filled; }
  // ZoomToShip: a filled cell shows its paint.
  void ZoomIn(const engine::EventArgsPtr& args);
  // ZoomOutMap: a filled cell shows its default look.
  void ZoomOut(const engine::EventArgsPtr& args);

  bool filled = false;  // occupied by a parked car's footprint
  std::vector<std::shared_ptr<engine::Material>>
      DefaultMaterials;                                  // free look, and filled on the map
  std::vector<std::shared_ptr<engine::Material>> Paint;  // filled look in the close-up
  engine::Handle<engine::MeshRenderer> meshRenderer;     // the cell's renderer

 private:
  // Gives the renderer one of the two looks, whole.
  void ShowLook(const std::vector<std::shared_ptr<engine::Material>>& materials);
};
