#include "engine/core/Debug.h"

int main(int argc, char** argv) {
  engine::Debug::Log("ferryport");
  return 0;
}
