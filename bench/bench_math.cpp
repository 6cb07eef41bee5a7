// Hot paths of the engine maths that transforms, cameras and tweens call every frame.
#include <benchmark/benchmark.h>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace {

using engine::AnimationCurve;
using engine::Keyframe;
using engine::Matrix4x4;
using engine::Quaternion;
using engine::Vector3;

// Each pass rotates the previous result, so the calls form a chain that cannot be computed once
// and reused. A rotation keeps the vector's length, so v stays near its starting length of about
// 3.74.
void BM_QuaternionRotateVector(benchmark::State& state) {
  Quaternion q = Quaternion::Euler(10, 20, 30);
  Vector3 v{1, 2, 3};
  for (auto _ : state) {
    v = q * v;
    benchmark::DoNotOptimize(v);
  }
}
BENCHMARK(BM_QuaternionRotateVector);

void BM_QuaternionEuler(benchmark::State& state) {
  float angle = 0;
  for (auto _ : state) {
    // The angles change every pass, so no result can be carried over from the last one.
    benchmark::DoNotOptimize(Quaternion::Euler(angle, angle * 2, angle * 3));
    angle += 0.1f;
  }
}
BENCHMARK(BM_QuaternionEuler);

void BM_QuaternionEulerAngles(benchmark::State& state) {
  Quaternion q = Quaternion::Euler(10, 20, 30);
  for (auto _ : state) {
    // Marking the input as possibly changed forces the conversion to run again on the same q.
    benchmark::DoNotOptimize(q);
    benchmark::DoNotOptimize(q.eulerAngles());
  }
}
BENCHMARK(BM_QuaternionEulerAngles);

void BM_QuaternionSlerp(benchmark::State& state) {
  Quaternion a = Quaternion::Euler(10, 20, 30), b = Quaternion::Euler(-40, 100, 5);
  float t = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(Quaternion::Slerp(a, b, t));
    // The test comes before the step, so one value just above 1 is also passed to Slerp before t
    // returns to 0.
    t = t > 1 ? 0 : t + 0.01f;
  }
}
BENCHMARK(BM_QuaternionSlerp);

void BM_QuaternionLookRotation(benchmark::State& state) {
  // Not of unit length (about 1.06), so the call is timed on an unnormalised direction.
  Vector3 direction{0.3f, -0.2f, 1};
  for (auto _ : state) {
    benchmark::DoNotOptimize(direction);
    benchmark::DoNotOptimize(Quaternion::LookRotation(direction));
  }
}
BENCHMARK(BM_QuaternionLookRotation);

void BM_MatrixTrs(benchmark::State& state) {
  Quaternion q = Quaternion::Euler(10, 20, 30);
  Vector3 p{1, 2, 3}, s{1, 2, 1};
  for (auto _ : state) {
    benchmark::DoNotOptimize(p);
    benchmark::DoNotOptimize(Matrix4x4::TRS(p, q, s));
  }
}
BENCHMARK(BM_MatrixTrs);

void BM_MatrixMultiply(benchmark::State& state) {
  Matrix4x4 a = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {1, 2, 1});
  Matrix4x4 b = Matrix4x4::TRS({-1, 0, 3}, Quaternion::Euler(40, 0, 30), {1, 1, 1});
  for (auto _ : state) {
    // Hiding one operand is enough to make the product be worked out afresh each pass.
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(a * b);
  }
}
BENCHMARK(BM_MatrixMultiply);

void BM_MatrixInverse(benchmark::State& state) {
  // No scale factor is zero, so the matrix has an inverse.
  Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {1, 2, 1});
  for (auto _ : state) {
    benchmark::DoNotOptimize(m);
    benchmark::DoNotOptimize(m.inverse());
  }
}
BENCHMARK(BM_MatrixInverse);

void BM_CurveEvaluate(benchmark::State& state) {
  AnimationCurve curve;
  for (int i = 0; i < state.range(0); ++i) curve.AddKey(Keyframe(i, i % 3, 0.5f, -0.5f));
  // Keys sit at 0 to n - 1 but t sweeps to n: with 2 keys about half the passes fall beyond the
  // last key, with 64 only about one in 64.
  float t = 0, end = static_cast<float>(state.range(0));
  for (auto _ : state) {
    benchmark::DoNotOptimize(curve.Evaluate(t));
    t = t > end ? 0 : t + 0.013f;
  }
}
BENCHMARK(BM_CurveEvaluate)->Arg(2)->Arg(8)->Arg(64);

void BM_Vector3SmoothDamp(benchmark::State& state) {
  Vector3 position, velocity, target{10, 0, 5};
  for (auto _ : state) {
    position = Vector3::SmoothDamp(position, target, velocity, 0.3f, 1.0f / 60.0f);
    // Starting again on arrival keeps the damping working on a moving position; velocity carries
    // over.
    if (position == target) position = Vector3::zero();
    benchmark::DoNotOptimize(position);
  }
}
BENCHMARK(BM_Vector3SmoothDamp);

}  // namespace
