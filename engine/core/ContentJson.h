#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {

// The JSON value authored content is read as. Object members come in name order, so a file
// with several errors reports the first by that order.
using ContentJson = nlohmann::json;

}  // namespace engine
