// Uniform random draws for the random sequence generator.
#pragma once

#include <cstdint>
#include <random>

namespace helixia {

// A source of uniform draws; tests replace it to script the draws.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A whole number from 0 to bound - 1, each equally likely; bound is at least 1.
  virtual std::uint64_t Below(std::uint64_t bound) = 0;
};

// The program's generator: a 64-bit Mersenne Twister, seeded once at start-up.
class RandomGenerator final : public RandomSource {
 public:
  explicit RandomGenerator(std::uint64_t seed) : engine_(seed) {}

  // Multiply-and-shift with rejection of the short first interval: unbiased, and
  // almost never more than one draw of the engine. Inline, since sequences of
  // millions of bases make two draws per base.
  std::uint64_t Below(std::uint64_t bound) override {
    if (bound <= 1) {
      return 0;
    }
    using Wide = unsigned __int128;
    Wide product = static_cast<Wide>(engine_()) * bound;
    auto low = static_cast<std::uint64_t>(product);
    if (low < bound) {
      const std::uint64_t threshold = (0 - bound) % bound;
      while (low < threshold) {
        product = static_cast<Wide>(engine_()) * bound;
        low = static_cast<std::uint64_t>(product);
      }
    }
    return static_cast<std::uint64_t>(product >> 64);
  }

 private:
  std::mt19937_64 engine_;
};

}  // namespace helixia
