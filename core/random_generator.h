// SPDX-License-Identifier: GPL-3.0-or-later
// Uniform random draws for the random sequence generator.
#pragma once

#include <bit>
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

// The program's generator: a 64-bit Mersenne Twister, seeded once at start-up. Each of
// its numbers is 64 independent random bits, handed out a few at a time, so that the
// millions of small draws of a genome-sized sequence take a fraction of a number each.
// Inline, for the same reason.
class RandomGenerator final : public RandomSource {
 public:
  explicit RandomGenerator(std::uint64_t seed) : engine_(seed) {}

  // A power of two takes just its bits; other bounds multiply and shift with rejection
  // of the short first interval (unbiased, and almost never more than one try), using
  // 16 bits for bounds up to 2^16, 32 up to 2^32, else a whole number.
  std::uint64_t Below(std::uint64_t bound) override {
    if (bound <= 1) {
      return 0;
    }
    if (std::has_single_bit(bound)) {
      return Bits(std::countr_zero(bound));
    }
    if (bound <= kBelow16) {
      return MultiplyAndShift<16>(bound);
    }
    if (bound <= kBelow32) {
      return MultiplyAndShift<32>(bound);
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

  // count uniform random bits (1 to 64) as a whole number below 2^count.
  [[nodiscard]] std::uint64_t Bits(int count) {
    if (count > kPoolBits / 2) {
      return engine_() >> (kPoolBits - count);
    }
    if (poolLeft_ < count) {
      pool_ = engine_();
      poolLeft_ = kPoolBits;
    }
    const std::uint64_t bits = pool_ & ((std::uint64_t{1} << count) - 1);
    pool_ >>= count;
    poolLeft_ -= count;
    return bits;
  }

 private:
  static constexpr int kPoolBits = 64;
  static constexpr std::uint64_t kBelow16 = std::uint64_t{1} << 16;
  static constexpr std::uint64_t kBelow32 = 0xFFFFFFFFU;

  template <int kWidth>
  std::uint64_t MultiplyAndShift(std::uint64_t bound) {
    constexpr std::uint64_t kMask = (std::uint64_t{1} << kWidth) - 1;
    std::uint64_t product = Bits(kWidth) * bound;
    std::uint64_t low = product & kMask;
    if (low < bound) {
      const std::uint64_t threshold = (kMask + 1) % bound;
      while (low < threshold) {
        product = Bits(kWidth) * bound;
        low = product & kMask;
      }
    }
    return product >> kWidth;
  }

  std::mt19937_64 engine_;
  std::uint64_t pool_ = 0;
  int poolLeft_ = 0;
};

}  // namespace helixia
