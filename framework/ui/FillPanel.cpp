/*
 * Passes the given share on to the fill image, if one is set.
 */
#include "framework/ui/FillPanel.h"

namespace Vandrel::Utility {

void FillPanel::SetFill(float fillAmount) {
  if (fillImage) fillImage->SetFillAmount(fillAmount);
}

}  // namespace Vandrel::Utility
