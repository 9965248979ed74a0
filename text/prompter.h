// SPDX-License-Identifier: GPL-3.0-or-later
// The modal messages and questions that reading and saving sequences ask the user.
#pragma once

#include <string_view>

namespace helixia {

enum class MessageIcon { Information, Warning, Error };

class Prompter {
 public:
  virtual ~Prompter() = default;

  // A message with a single OK button; returns when it is closed.
  virtual void Notify(std::string_view caption, std::string_view text, MessageIcon icon) = 0;

  // A warning with Yes and No, No the default; true only when the answer is Yes.
  virtual bool Confirm(std::string_view caption, std::string_view text) = 0;
};

}  // namespace helixia
