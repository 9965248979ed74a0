// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's commands on 1 Mbp and 10 Mbp DNA files (and 100 Mbp with --genome,
// a file of the 512 MiB load limit with --limit), from the click to the result standing
// in its box or file, offscreen. Run with repetitions, e.g.
//   helixia_window_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
// Each result carries the process's peak memory so far (peak_MB); run one command alone
// (--benchmark_filter) for the peak it reaches. To measure a shown window with the
// accessibility bridge on, run it under xvfb-run and dbus-run-session with
// QT_QPA_PLATFORM=xcb and QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <string_view>

#include "core/random_sequence.h"
#include "text/sequence_display.h"
#include "text/sequence_reader.h"
#include "text/text_file_loader.h"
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

  // A FASTA file of random DNA, lineLength codes a line, written once per shape a few
  // lines at a time, so that making it adds nothing to the peak memory measured.
  [[nodiscard]] QString DnaFile(std::int64_t bases, std::size_t lineLength = 72) const {
    const QString path =
        folder.filePath(QStringLiteral("dna_%1_%2.fasta").arg(bases).arg(lineLength));
    if (!QFile::exists(path)) {
      RandomGenerator generator(7);
      QFile file(path);
      file.open(QIODevice::WriteOnly);
      file.write(">benchmark sequence\n");
      std::string lines;
      const auto width = static_cast<std::int64_t>(lineLength);
      for (std::int64_t written = 0; written < bases;) {
        lines.clear();
        for (; written < bases && lines.size() < (std::size_t{1} << 20); written += width) {
          const std::int64_t length = std::min(width, bases - written);
          for (std::int64_t i = 0; i < length; ++i) {
            lines += "ACGT"[generator.Bits(2)];
          }
          lines += '\n';
        }
        file.write(lines.data(), static_cast<qint64>(lines.size()));
      }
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

// The process's peak memory so far, on the benchmark's line.
void CountPeak(benchmark::State& state) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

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

// Return in the find bar until the window is drawn again: a 6-base motif with both
// strands, every match counted and marked, the first one selected and told of.
void BM_FindMotif(benchmark::State& state) {
  bench->Load(state.range(0));
  bench->window.findChild<QAction*>(QStringLiteral("mToolsFind"))->trigger();
  bench->window.findChild<QCheckBox*>(QStringLiteral("chBothStrands"))->setChecked(true);
  auto* motif = bench->window.findChild<QLineEdit*>(QStringLiteral("edMotif"));
  for (auto _ : state) {
    state.PauseTiming();
    motif->clear();
    QTest::keyClicks(motif, QStringLiteral("TTGACA"));  // a new motif: no matches kept
    state.ResumeTiming();
    QTest::keyClick(motif, Qt::Key_Return);
    QCoreApplication::processEvents();
    bench->window.repaint();
  }
  auto* matches = bench->window.findChild<QLabel*>(QStringLiteral("laMatches"));
  state.SetLabel(matches->text().toStdString());
  bench->window.findChild<QAction*>(QStringLiteral("mToolsFind"))->trigger();
  QTest::keyClick(motif, Qt::Key_Escape);
}

// The part of a command that fills the DNA box: header and lines written into it.
void BM_ShowDnaBox(benchmark::State& state) {
  bench->Load(state.range(0));
  SequenceBox box(*bench->window.findChild<SequenceEdit*>(QStringLiteral("edDNA")));
  const std::string dna = bench->window.sDNA;
  for (auto _ : state) {
    DisplaySequence(box, bench->window.sHeader, dna, 72, true);
  }
}

constexpr std::int64_t kOneMbp = 1'000'000;
constexpr std::int64_t kTenMbp = 10'000'000;
constexpr std::int64_t kHundredMbp = 100'000'000;
// The bases of the largest file Load takes: a header line, then lines of 72 codes.
constexpr std::int64_t kHeaderBytes = 20;
constexpr std::int64_t kLimitBases = (kLargestLoadedFile - kHeaderBytes) / 73 * 72;
// The longest random request taken: its codons and a stop codon stay within the limit.
constexpr std::int64_t kLargestRandom = kMaxRandomLength - 3;

// Runs a command's benchmark and adds the peak memory to its line.
template <void (*Command)(benchmark::State&)>
void WithPeak(benchmark::State& state) {
  Command(state);
  CountPeak(state);
}

// A benchmark at 1 and 10 Mbp, and at 100 Mbp when asked for, run once each.
benchmark::internal::Benchmark* AtGenomeSizes(benchmark::internal::Benchmark* registered,
                                              bool genomeSized) {
  registered->Arg(kOneMbp)->Arg(kTenMbp)->Unit(benchmark::kMillisecond)->Iterations(1);
  if (genomeSized) {
    registered->Arg(kHundredMbp);
  }
  return registered;
}

// Every command at 1 and 10 Mbp, at 100 Mbp and the load limit when asked for (their
// files take a while to make). Random draws at most kLargestRandom bases.
void RegisterBenchmarks(bool genomeSized, bool loadLimit) {
  using Function = void (*)(benchmark::State&);
  struct Command {
    const char* name;
    Function function;
    std::int64_t largest = kLimitBases;
  };
  const Command commands[] = {{"Load", WithPeak<BM_Load>},
                              {"Transcribe", WithPeak<BM_Transcribe>},
                              {"ReverseComplement", WithPeak<BM_ReverseComplement>},
                              {"ReverseTranscribe", WithPeak<BM_ReverseTranscribe>},
                              {"Translate", WithPeak<BM_Translate>},
                              {"ThreeLetterCode", WithPeak<BM_ThreeLetterCode>},
                              {"Analyze", WithPeak<BM_Analyze>},
                              {"SaveDNA", WithPeak<BM_SaveDNA>},
                              {"SaveRNA", WithPeak<BM_SaveRNA>},
                              {"SaveProtein", WithPeak<BM_SaveProtein>},
                              {"RandomDna", WithPeak<BM_RandomDna>, kLargestRandom},
                              {"SixFrames", WithPeak<BM_SixFrames>},
                              {"FindMotif", WithPeak<BM_FindMotif>},
                              {"ReadDnaBox", WithPeak<BM_ReadDnaBox>},
                              {"ShowDnaBox", WithPeak<BM_ShowDnaBox>}};
  for (const Command& command : commands) {
    auto* registered =
        AtGenomeSizes(benchmark::RegisterBenchmark(command.name, command.function), genomeSized);
    if (loadLimit) {
      registered->Arg(command.largest);
    }
  }
  for (const char* box : {"edDNA", "edRNA", "edProtein"}) {
    AtGenomeSizes(
        benchmark::RegisterBenchmark((std::string("CaretMove/") + box).c_str(), BM_CaretMove, box),
        genomeSized);
  }
  for (const bool marked : {false, true}) {
    AtGenomeSizes(
        benchmark::RegisterBenchmark(marked ? "PageDownRna/marked" : "PageDownRna/unmarked",
                                     BM_PageDownRna, marked),
        genomeSized);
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
  benchmark::RegisterBenchmark("LoadOneBaseLines", WithPeak<BM_LoadOneBaseLines>)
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
  // --genome adds 100 Mbp to every command, --limit the load limit.
  const auto takeFlag = [&argc, argv](std::string_view flag) {
    char** found = std::find(argv + 1, argv + argc, flag);
    if (found == argv + argc) {
      return false;
    }
    std::rotate(found, found + 1, argv + argc);
    --argc;
    return true;
  };
  const bool genomeSized = takeFlag("--genome");
  const bool loadLimit = takeFlag("--limit");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  helixia::RegisterBenchmarks(genomeSized, loadLimit);
  helixia::Bench bench;
  helixia::bench = &bench;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak memory: %.0f MB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
  return 0;
}
