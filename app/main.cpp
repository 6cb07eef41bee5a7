#include <malloc.h>

#include "app/Program.h"

int main(int argc, char** argv) {
  // One malloc arena for every thread. The window opens and the device builds its programs on
  // a thread of their own beside the loading, and an arena of that thread's own would keep
  // what it freed for it alone, resident for the rest of the run.
  mallopt(M_ARENA_MAX, 1);
  // Blocks of 256 KiB and more (decoded pictures, the driver's buffers) are mapped on their own
  // and given back when freed. Left to itself glibc raises this threshold to the largest block
  // freed so far, and later blocks of that size then stay in the heap once freed.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  // Fixing that threshold also fixes when the heap's free top is given back; a frame's
  // short-lived blocks would hand it back and fault it in again every frame.
  mallopt(M_TRIM_THRESHOLD, 8 * 1024 * 1024);
  return app::Run(argc, argv);
}
