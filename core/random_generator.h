// SPDX-License-Identifier: GPL-3.0-or-later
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
  // almost never more than one number of the engine. Bounds below 2^32 take half of
  // one, since sequences of millions of bases make two small draws per base. Inline,
  // for the same reason.
  std::uint64_t Below(std::uint64_t bound) override {
    if (bound <= 1) {
      return 0;
    }
    if (bound <= 0xFFFFFFFFU) {
      return BelowSmall(static_cast<std::uint32_t>(bound));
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
  std::uint32_t BelowSmall(std::uint32_t bound) {
    std::uint64_t product = std::uint64_t{NextHalf()} * bound;
    auto low = static_cast<std::uint32_t>(product);
    if (low < bound) {
      const std::uint32_t threshold = (0U - bound) % bound;
      while (low < threshold) {
        product = std::uint64_t{NextHalf()} * bound;
        low = static_cast<std::uint32_t>(product);
      }
    }
    return static_cast<std::uint32_t>(product >> 32);
  }

  // The engine's numbers, 32 bits at a time.
  std::uint32_t NextHalf() {
    if (hasSpare_) {
      hasSpare_ = false;
      return spare_;
    }
    const std::uint64_t number = engine_();
    spare_ = static_cast<std::uint32_t>(number >> 32);
    hasSpare_ = true;
    return static_cast<std::uint32_t>(number);
  }

  std::mt19937_64 engine_;
  std::uint32_t spare_ = 0;
  bool hasSpare_ = false;
};

}  // namespace helixia
