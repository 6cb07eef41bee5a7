/*
 * Each draw call becomes an addition to stats_, which BeginFrame zeroes, so the counts describe
 * one frame and hold until the next one begins.
 */
#include "engine/render/HeadlessDevice.h"

namespace engine {

void HeadlessDevice::BeginFrame(int width, int height) {
  stats_ = DeviceStats();
}

void HeadlessDevice::DrawGradient(Color top, Color bottom, bool behindDrawn) {
  ++stats_.drawCalls;
}

void HeadlessDevice::DrawMeshInstances(const Mesh& mesh, int subMesh, const Material& material,
                                       const DrawLighting& lighting, const MeshInstance* instances,
                                       int count) {
  ++stats_.drawCalls;
  stats_.meshInstances += count;
}

void HeadlessDevice::DrawQuads(const QuadVertex* vertices, int quadCount,
                               const Texture2D* texture) {
  ++stats_.drawCalls;
  stats_.quads += quadCount;
}

bool HeadlessDevice::ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
  // The result is false and the three outputs are left as they were, so a caller must check it
  // first.
  return false;
}

}  // namespace engine
