// Cutting a designer's polygon into triangles: a 1,000-point outline must take at most 5 ms.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "framework/utility/Triangulator.h"

namespace {

using Vandrel::Utility::Triangulator::Triangulator;

// A simple outline of `points` corners on a circle of radius 10, every other one pulled in to 6:
// half of its corners are reflex, so most tries at an ear fail.
std::vector<engine::Vector2> Star(int points) {
  std::vector<engine::Vector2> outline;
  for (int i = 0; i < points; ++i) {
    const double angle = 6.283185307179586 * i / points;
    const double radius = i % 2 == 0 ? 10.0 : 6.0;
    outline.push_back({static_cast<float>(radius * std::cos(angle)),
                       static_cast<float>(radius * std::sin(angle))});
  }
  return outline;
}

// The same circle with every corner on it: every corner is convex.
std::vector<engine::Vector2> Circle(int points) {
  std::vector<engine::Vector2> outline;
  for (int i = 0; i < points; ++i) {
    const double angle = 6.283185307179586 * i / points;
    outline.push_back(
        {static_cast<float>(10 * std::cos(angle)), static_cast<float>(10 * std::sin(angle))});
  }
  return outline;
}

void BM_TriangulateStar(benchmark::State& state) {
  const Triangulator triangulator(Star(static_cast<int>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(triangulator.Triangulate());
}
BENCHMARK(BM_TriangulateStar)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_TriangulateCircle(benchmark::State& state) {
  const Triangulator triangulator(Circle(static_cast<int>(state.range(0))));
  for (auto _ : state) benchmark::DoNotOptimize(triangulator.Triangulate());
}
BENCHMARK(BM_TriangulateCircle)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
