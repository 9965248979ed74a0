// SPDX-License-Identifier: GPL-3.0-or-later
// The Tools menu's two reference windows, and the window's handles on them.
#include <stdexcept>

#include "ui/bases/tf_bases.h"
#include "ui/dna/tf_dna.h"
#include "ui/gcode/tf_gen_code.h"
#include "ui/rseq/tf_rseq.h"
#include "ui/widgets/reference_window.h"

namespace helixia {
namespace {

// Turns a stored window pointer into a reference. The pointers are null until the matching Use
// method has run, and what fills the message, as in "The base codes window is missing."
template <typename Window>
Window& Present(Window* window, const char* what) {
  if (window == nullptr) {
    throw std::logic_error(std::string("The ") + what + " is missing.");
  }
  return *window;
}

}  // namespace

// Only the address is kept, so the window must outlive every later use; TranslateRna reads its
// GeneticCode through GenCodeWindow.
void TfDNA::UseGeneticCodeWindow(TfGenCode& genCode) { genCode_ = &genCode; }

void TfDNA::UseBasesWindow(TfBases& bases) { bases_ = &bases; }

void TfDNA::UseRandomDialog(TfRSeq& rseq) { rseq_ = &rseq; }

TfGenCode& TfDNA::GenCodeWindow() const { return Present(genCode_, "genetic code window"); }

TfBases& TfDNA::BasesWindow() const { return Present(bases_, "base codes window"); }

TfRSeq& TfDNA::RandomDialog() const { return Present(rseq_, "random sequence dialog"); }

// BasesWindow throws on a null pointer before ToggleWindow is entered.
void TfDNA::mToolsBaseCodesClick() { ToggleWindow(BasesWindow()); }

void TfDNA::mToolsGenCodeClick() { ToggleWindow(GenCodeWindow()); }

}  // namespace helixia
