// Helixia's start-up: the application, then its windows in their order; only the main
// window is shown, and closing it ends the program.
#include <QApplication>

#include "ui/common/qt_dialogs.h"
#include "ui/dna/tf_dna.h"
#include "ui/gcode/tf_gen_code.h"
#include "ui/rseq/tf_rseq.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Helixia"));

  helixia::QtDialogs dialogs;
  helixia::TfDNA fDNA(dialogs);
  helixia::TfGenCode fGenCode;
  fDNA.UseGeneticCodeWindow(fGenCode);

  helixia::TfRSeq fRSeq(dialogs);
  fDNA.UseRandomDialog(fRSeq);

  fDNA.show();
  return QApplication::exec();
}
