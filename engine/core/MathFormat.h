#pragma once

#include <initializer_list>
#include <string>

namespace engine {

// Writes numbers as "(a, b, c)" with a fixed number of decimals, for the maths
// types' ToString. Values that round to zero are written without a minus sign.
std::string FormatTuple(std::initializer_list<float> values, int decimals);

}  // namespace engine
