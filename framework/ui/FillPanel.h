#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"

namespace Vandrel::Utility {

// A bar that shows a share by the fill of a filled image.
class FillPanel : public engine::Component {
 public:
  // Sets the shown share, 0 to 1.
  virtual void SetFill(float fillAmount);

  engine::Handle<engine::Image> fillImage;
};

}  // namespace Vandrel::Utility
