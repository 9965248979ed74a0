// SPDX-License-Identifier: GPL-3.0-or-later
// Sixteen bytes at a time, for the loops over genome-sized sequences. The compiler's
// vector types (GCC and Clang) turn each operation into one SSE2 instruction on
// x86-64 and into the like elsewhere; comparisons give 0xFF where they hold, else 0.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace helixia {

using ByteBlock = std::uint8_t __attribute__((vector_size(16)));

inline constexpr std::size_t kBlockBytes = sizeof(ByteBlock);

inline ByteBlock LoadBlock(const char* bytes) {
  ByteBlock block;
  std::memcpy(&block, bytes, kBlockBytes);
  return block;
}

inline void StoreBlock(char* bytes, ByteBlock block) { std::memcpy(bytes, &block, kBlockBytes); }

// Every byte of the block set to value.
inline ByteBlock Splat(std::uint8_t value) { return ByteBlock{} + value; }

// A comparison's result as a mask of whole bytes.
template <typename Comparison>
ByteBlock Mask(Comparison comparison) {
  return reinterpret_cast<ByteBlock>(comparison);
}

// True when every byte of the mask is set.
inline bool AllSet(ByteBlock mask) {
  std::uint64_t halves[2];
  std::memcpy(halves, &mask, kBlockBytes);
  return (halves[0] & halves[1]) == ~std::uint64_t{0};
}

// The block in reverse byte order: its halves swapped, each mirrored (a byte shuffle
// has no single SSE2 instruction).
inline ByteBlock Reversed(ByteBlock block) {
  std::uint64_t halves[2];
  std::memcpy(halves, &block, kBlockBytes);
  const std::uint64_t mirrored[2] = {__builtin_bswap64(halves[1]), __builtin_bswap64(halves[0])};
  std::memcpy(&block, mirrored, kBlockBytes);
  return block;
}

}  // namespace helixia
