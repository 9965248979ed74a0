// SPDX-License-Identifier: GPL-3.0-or-later
// A prompter that records every message and question and answers from a script.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "text/prompter.h"

namespace helixia::testing {

class ScriptedPrompter final : public Prompter {
 public:
  // Each asked question pops the next answer; a question with none left fails the test.
  explicit ScriptedPrompter(std::deque<bool> answers = {}) : answers_(std::move(answers)) {}

  ~ScriptedPrompter() override {
    EXPECT_TRUE(answers_.empty()) << "unasked questions were scripted";
  }

  void Notify(std::string_view caption, std::string_view text, MessageIcon icon) override {
    const char* iconName = icon == MessageIcon::Error     ? "error"
                           : icon == MessageIcon::Warning ? "warning"
                                                          : "information";
    asked.push_back(std::string(caption) + "|" + std::string(text) + "|" + iconName);
  }

  bool Confirm(std::string_view caption, std::string_view text) override {
    asked.push_back(std::string(caption) + "|" + std::string(text) + "|question");
    if (answers_.empty()) {
      ADD_FAILURE() << "unexpected question: " << text;
      return false;
    }
    const bool answer = answers_.front();
    answers_.pop_front();
    return answer;
  }

  std::vector<std::string> asked;

 private:
  std::deque<bool> answers_;
};

}  // namespace helixia::testing
