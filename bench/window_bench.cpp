// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's commands on 1 Mbp and 10 Mbp DNA files (and 100 Mbp with --genome),
// from the click to the result standing in its box or file, offscreen. Run with
// repetitions, e.g.
//   helixia_window_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
// The process's peak memory is printed at the end.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <string_view>

#include "core/random_sequence.h"
#include "text/sequence_reader.h"
#include "ui/dna/tf_dna.h"
#include "ui/gcode/tf_gen_code.h"
#include "ui/widgets/sequence_box.h"

namespace helixia {
namespace {

// Answers every file dialog with the file set beforehand and every question with Yes.
class FixedDialogs final : public Dialogs {
 public:
  void Message(QWidget*, const QString& caption, const QString& text, MessageIcon) override {
    std::fprintf(stderr, "unexpected message: %s: %s\n", qPrintable(caption), qPrintable(text));
  }
  bool Question(QWidget*, const QString&, const QString&) override { return true; }
  std::optional<QString> OpenFileName(QWidget*, const QString&, const QString&) override {
    return file;
  }
  std::optional<QString> SaveFileName(QWidget*, const QString&, const QString&) override {
    return file;
  }
  QString InputText(QWidget*, const QString&, const QString&, const QString& text) override {
    return text;
  }
  void OpenUrl(QWidget*, const QUrl&) override {}
  void ShowModal(QDialog&) override {}

  QString file;
};

struct Bench {
  QTemporaryDir folder;
  FixedDialogs dialogs;
  TfDNA window{dialogs};
  TfGenCode genCode;

  Bench() {
    window.UseGeneticCodeWindow(genCode);
    window.show();
    QApplication::setActiveWindow(&window);
    if (!QTest::qWaitForWindowActive(&window)) {
      std::fprintf(stderr, "the window is not active: the boxes will not lead\n");
    }
  }

  void Click(const char* name) {
    window.findChild<QPushButton*>(QString::fromLatin1(name))->click();
    QCoreApplication::processEvents();
  }

  // A FASTA file of random DNA, lineLength codes a line, written once per shape.
  [[nodiscard]] QString DnaFile(std::int64_t bases, std::size_t lineLength = 72) const {
    const QString path =
        folder.filePath(QStringLiteral("dna_%1_%2.fasta").arg(bases).arg(lineLength));
    if (!QFile::exists(path)) {
      RandomGenerator generator(7);
      const auto length = static_cast<std::int32_t>(bases);
      const std::string dna =
          RandomSequence(SequenceKind::DNA, length, length, 0, false, generator).sequence;
      QFile file(path);
      file.open(QIODevice::WriteOnly);
      file.write(">benchmark sequence\n");
      std::string lines;
      lines.reserve(dna.size() + dna.size() / lineLength + 1);
      for (std::size_t i = 0; i < dna.size(); i += lineLength) {
        lines.append(dna, i, lineLength);
        lines += '\n';
      }
      file.write(lines.data(), static_cast<qint64>(lines.size()));
    }
    return path;
  }

  void Load(std::int64_t bases, std::size_t lineLength = 72) {
    dialogs.file = DnaFile(bases, lineLength);
    Click("btLoadDNA");
  }

  SequenceEdit& Box(const char* name) {
    return *window.findChild<SequenceEdit*>(QString::fromLatin1(name));
  }

  // A key pressed in a box, until the window is drawn again.
  void Press(SequenceEdit& box, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(&box, static_cast<Qt::Key>(key), modifiers);
    QCoreApplication::processEvents();
    window.repaint();
  }
};

Bench* bench = nullptr;

void BM_Load(benchmark::State& state) {
  static_cast<void>(bench->DnaFile(state.range(0)));  // written before the clock runs
  for (auto _ : state) {
    bench->Load(state.range(0));
  }
}

// Millions of one-base lines: the file's own layout must not cost a box fill.
void BM_LoadOneBaseLines(benchmark::State& state) {
  static_cast<void>(bench->DnaFile(state.range(0), 1));
  for (auto _ : state) {
    bench->Load(state.range(0), 1);
  }
}

void BM_Transcribe(benchmark::State& state) {
  bench->Load(state.range(0));
  for (auto _ : state) {
    bench->Click("btTranscription");
  }
}

void BM_ReverseComplement(benchmark::State& state) {
  bench->Load(state.range(0));
  for (auto _ : state) {
    bench->Click("btRevCompl");
  }
}

void BM_Translate(benchmark::State& state) {
  bench->Load(state.range(0));
  bench->Click("btTranscription");
  for (auto _ : state) {
    bench->Click("btTranslationRNA");
  }
}

// A caret move halfway through a box linked with the others after Transcribe and
// Translate, from the key press until the linked selections, the marks and the position
// line are drawn.
void BM_CaretMove(benchmark::State& state, const char* boxName) {
  bench->Load(state.range(0));
  bench->Click("btTranscription");
  bench->Click("btTranslationRNA");
  SequenceEdit& box = bench->Box(boxName);
  box.setFocus();
  box.SendScintilla(QsciScintillaBase::SCI_GOTOPOS,
                    box.SendScintilla(QsciScintillaBase::SCI_GETLENGTH) / 2);
  bench->Press(box, Qt::Key_Right);
  for (auto _ : state) {
    bench->Press(box, Qt::Key_Down);
  }
  SequenceEdit& linked = bench->Box(&box == &bench->Box("edRNA") ? "edProtein" : "edRNA");
  if (linked.Selection().Empty()) {
    std::fprintf(stderr, "%s led no other box: is the window active?\n", boxName);
  }
}

// A page down in the RNA box until it is drawn, after Translate (the translated stretch
// marked) or after Transcribe alone: what the marks cost on screen.
void BM_PageDownRna(benchmark::State& state, bool marked) {
  bench->Load(state.range(0));
  bench->Click("btTranscription");
  if (marked) {
    bench->Click("btTranslationRNA");
  }
  SequenceEdit& box = bench->Box("edRNA");
  box.setFocus();
  for (auto _ : state) {
    bench->Press(box, Qt::Key_PageDown);
  }
}

void BM_ReverseTranscribe(benchmark::State& state) {
  bench->Load(state.range(0));
  bench->Click("btTranscription");
  for (auto _ : state) {
    bench->Click("btRevTranscription");
  }
}

void BM_ThreeLetterCode(benchmark::State& state) {
  bench->Load(state.range(0));
  bench->Click("btTranscription");
  for (auto _ : state) {
    state.PauseTiming();
    bench->Click("btTranslationRNA");  // the one-letter polypeptide each time
    state.ResumeTiming();
    bench->Click("btCode3");
  }
}

// Saves the box beside the button after the commands that fill it, over the same file.
void SaveAfter(benchmark::State& state, std::initializer_list<const char*> commands,
               const char* save) {
  bench->Load(state.range(0));
  for (const char* command : commands) {
    bench->Click(command);
  }
  bench->dialogs.file = bench->folder.filePath(QStringLiteral("saved.fasta"));
  for (auto _ : state) {
    bench->Click(save);
  }
}

void BM_SaveDNA(benchmark::State& state) { SaveAfter(state, {}, "btSaveDNA"); }

void BM_SaveRNA(benchmark::State& state) { SaveAfter(state, {"btTranscription"}, "btSaveRNA"); }

void BM_SaveProtein(benchmark::State& state) {
  SaveAfter(state, {"btTranscription", "btTranslationRNA"}, "btSaveProtein");
}

// From the click to the last cell of the panel written.
void BM_Analyze(benchmark::State& state) {
  bench->Load(state.range(0));
  for (auto _ : state) {
    bench->Click("btAnalyze");
  }
}

// Random DNA from the click until it stands in its box.
void BM_RandomDna(benchmark::State& state) {
  bench->window.iRandomMin = static_cast<std::int32_t>(state.range(0));
  bench->window.iRandomMax = bench->window.iRandomMin;
  for (auto _ : state) {
    bench->Click("btRandomDNA");
  }
}

// Six reading frames from the click until the file is closed, the dialogs answered at once.
void BM_SixFrames(benchmark::State& state) {
  bench->Load(state.range(0));
  bench->dialogs.file = bench->folder.filePath(QStringLiteral("frames.txt"));
  for (auto _ : state) {
    bench->window.findChild<QAction*>(QStringLiteral("mToolsRFrames6"))->trigger();
    QCoreApplication::processEvents();
  }
}

// The part of a command that reads the DNA box: its text, checked and upper-cased.
void BM_ReadDnaBox(benchmark::State& state) {
  bench->Load(state.range(0));
  auto* box = bench->window.findChild<SequenceEdit*>(QStringLiteral("edDNA"));
  DialogsPrompter prompter(bench->dialogs, &bench->window);
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        ReadSequence(SequenceKind::DNA, SequenceBox(*box), true, false, prompter));
  }
}

// One line of codes (the display format 0) in the DNA box: each key from the press to the
// window drawn again, the caret in the first sequence line; then Load and Transcribe.
struct LongLineStep {
  const char* name;
  int key;
  Qt::KeyboardModifiers modifiers;
};
constexpr LongLineStep kLongLineKeys[] = {{"TypeCode", Qt::Key_A, Qt::NoModifier},
                                          {"Backspace", Qt::Key_Backspace, Qt::NoModifier},
                                          {"End", Qt::Key_End, Qt::NoModifier},
                                          {"Home", Qt::Key_Home, Qt::NoModifier},
                                          {"CtrlEnd", Qt::Key_End, Qt::ControlModifier}};

void LoadOneLine(std::int64_t bases) {
  bench->window.iCodesPerLine = 0;
  bench->Load(bases);
  bench->window.repaint();
}

void BM_LongLineKey(benchmark::State& state, const LongLineStep& step) {
  LoadOneLine(state.range(0));
  SequenceEdit& box = bench->Box("edDNA");
  box.setFocus();
  bench->Press(box, Qt::Key_Down);
  for (auto _ : state) {
    bench->Press(box, step.key, step.modifiers);
  }
  bench->window.iCodesPerLine = 72;
}

void BM_LongLineLoad(benchmark::State& state) {
  static_cast<void>(bench->DnaFile(state.range(0)));  // written before the clock runs
  for (auto _ : state) {
    LoadOneLine(state.range(0));
  }
  bench->window.iCodesPerLine = 72;
}

void BM_LongLineTranscribe(benchmark::State& state) {
  LoadOneLine(state.range(0));
  for (auto _ : state) {
    bench->Click("btTranscription");
    bench->window.repaint();
  }
  bench->window.iCodesPerLine = 72;
}

constexpr std::int64_t kOneMbp = 1'000'000;
constexpr std::int64_t kTenMbp = 10'000'000;
constexpr std::int64_t kHundredMbp = 100'000'000;

// Every command at 1 and 10 Mbp, and at 100 Mbp when asked for (its files take a while
// to make).
void RegisterBenchmarks(bool genomeSized) {
  using Function = void (*)(benchmark::State&);
  const std::pair<const char*, Function> commands[] = {{"Load", BM_Load},
                                                       {"Transcribe", BM_Transcribe},
                                                       {"ReverseComplement", BM_ReverseComplement},
                                                       {"ReverseTranscribe", BM_ReverseTranscribe},
                                                       {"Translate", BM_Translate},
                                                       {"ThreeLetterCode", BM_ThreeLetterCode},
                                                       {"Analyze", BM_Analyze},
                                                       {"SaveDNA", BM_SaveDNA},
                                                       {"SaveRNA", BM_SaveRNA},
                                                       {"SaveProtein", BM_SaveProtein},
                                                       {"RandomDna", BM_RandomDna},
                                                       {"SixFrames", BM_SixFrames},
                                                       {"ReadDnaBox", BM_ReadDnaBox}};
  for (const auto& [name, function] : commands) {
    auto* registered = benchmark::RegisterBenchmark(name, function)
                           ->Arg(kOneMbp)
                           ->Arg(kTenMbp)
                           ->Unit(benchmark::kMillisecond)
                           ->Iterations(1);
    if (genomeSized) {
      registered->Arg(kHundredMbp);
    }
  }
  for (const char* box : {"edDNA", "edRNA", "edProtein"}) {
    auto* registered =
        benchmark::RegisterBenchmark((std::string("CaretMove/") + box).c_str(), BM_CaretMove, box)
            ->Arg(kOneMbp)
            ->Arg(kTenMbp)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    if (genomeSized) {
      registered->Arg(kHundredMbp);
    }
  }
  for (const bool marked : {false, true}) {
    auto* registered =
        benchmark::RegisterBenchmark(marked ? "PageDownRna/marked" : "PageDownRna/unmarked",
                                     BM_PageDownRna, marked)
            ->Arg(kOneMbp)
            ->Arg(kTenMbp)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    if (genomeSized) {
      registered->Arg(kHundredMbp);
    }
  }
  for (const LongLineStep& step : kLongLineKeys) {
    benchmark::RegisterBenchmark((std::string("LongLine") + step.name).c_str(), BM_LongLineKey,
                                 step)
        ->Arg(kTenMbp)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  }
  const std::pair<const char*, Function> longLineCommands[] = {
      {"LongLineLoad", BM_LongLineLoad}, {"LongLineTranscribe", BM_LongLineTranscribe}};
  for (const auto& [name, function] : longLineCommands) {
    benchmark::RegisterBenchmark(name, function)
        ->Arg(kTenMbp)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  }
  benchmark::RegisterBenchmark("LoadOneBaseLines", BM_LoadOneBaseLines)
      ->Arg(kOneMbp)
      ->Arg(5 * kOneMbp)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1);
}

}  // namespace
}  // namespace helixia

int main(int argc, char** argv) {
  // Offscreen unless a platform is named, e.g. QT_QPA_PLATFORM=xcb under xvfb-run to
  // measure painting in a shown window too.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  // --genome adds 100 Mbp to every command.
  const auto genome = std::find(argv + 1, argv + argc, std::string_view("--genome"));
  const bool genomeSized = genome != argv + argc;
  if (genomeSized) {
    std::rotate(genome, genome + 1, argv + argc);
    --argc;
  }
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  helixia::RegisterBenchmarks(genomeSized);
  helixia::Bench bench;
  helixia::bench = &bench;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak memory: %.0f MB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
  return 0;
}
