#pragma once

#include "engine/core/TypeBuilder.h"
#include "engine/physics/LayerMask.h"

// Authors a layer-mask field as its bits (an int), under the field's own name.
template <class T, class C>
engine::TypeBuilder<T>& LayerMaskField(engine::TypeBuilder<T>& type, const char* name,
                                       engine::LayerMask C::*member) {
  return type.template Property<int>(
      name, [member](const T& object) { return (object.*member).value; },
      [member](T& object, int bits) { object.*member = engine::LayerMask(bits); });
}
