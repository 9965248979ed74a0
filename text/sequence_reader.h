// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a FASTA header and a sequence from a box of text.
#pragma once

#include <string>
#include <string_view>

#include "core/alphabet.h"
#include "text/prompter.h"
#include "text/text_box.h"

namespace helixia {

struct SequenceText {
  std::string header;    // the trimmed first line with its ">", or empty
  std::string sequence;  // the other lines joined, without line breaks
};

// The header is line 1 when the text's first character is ">" (a UTF-8 byte order mark
// in front is skipped). Lines end at CR LF, LF or a lone CR and are joined untrimmed.
// DNA and RNA are upper-cased (a to z only) when allowLowercase is set, then checked:
// an invalid text is reported as "Invalid DNA sequence!" or "Invalid RNA sequence!"
// ("Data error", error icon) and gives an empty header and sequence. PROT text is
// taken as it stands. The strings of room (say, the fields the result will replace) are
// reused for the result, so that reading a genome-sized sequence into fields that hold
// one of that size allocates nothing.
SequenceText ReadSequenceText(SequenceKind kind, std::string_view text, bool allowLowercase,
                              bool allowExtended, Prompter& prompter, SequenceText room = {});

// The same for the text of a box; the box is only read.
SequenceText ReadSequence(SequenceKind kind, const TextBox& box, bool allowLowercase,
                          bool allowExtended, Prompter& prompter, SequenceText room = {});

}  // namespace helixia
