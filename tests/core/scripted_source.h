// SPDX-License-Identifier: GPL-3.0-or-later
// A random source for tests: plays back queued draws and records every bound asked for.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "core/random_generator.h"

namespace helixia {

// Gives the queued draws in order, then 0 once they run out.
class ScriptedSource final : public RandomSource {
 public:
  explicit ScriptedSource(std::deque<std::uint64_t> draws = {}) : draws_(std::move(draws)) {}
  std::uint64_t Below(std::uint64_t bound) override {
    bounds.push_back(bound);
    if (draws_.empty()) {
      return 0;
    }
    const std::uint64_t draw = draws_.front();
    draws_.pop_front();
    EXPECT_LT(draw, bound) << "scripted draw out of range";
    return draw;
  }
  std::vector<std::uint64_t> bounds;

 private:
  std::deque<std::uint64_t> draws_;
};

}  // namespace helixia
