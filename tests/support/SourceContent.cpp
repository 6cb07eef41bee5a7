// Every test program reads the game's content from the source tree unless a test points the
// content root elsewhere.
#include "engine/scene/Content.h"

namespace {

const bool kSourceContent = [] {
  engine::Content::SetRoot(FERRYPORT_CONTENT_DIR);
  return true;
}();

}  // namespace
