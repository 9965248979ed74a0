// The main window's commands on 1 Mbp and 10 Mbp DNA files, from the click to the
// result standing in its box or file, offscreen. Run with repetitions, e.g.
//   helixia_window_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
// The process's peak memory is printed at the end.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QAction>
#include <QApplication>
#include <QFile>

#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>

#include "core/random_sequence.h"
#include "text/sequence_reader.h"
#include "ui/common/sequence_box.h"
#include "ui/dna/tf_dna.h"
#include "ui/gcode/tf_gen_code.h"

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
  void OpenUrl(const QUrl&) override {}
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
  }

  void Click(const char* name) {
    window.findChild<QPushButton*>(QString::fromLatin1(name))->click();
    QCoreApplication::processEvents();
  }

  // A FASTA file of random DNA, lineLength codes a line, written once per shape.
  QString DnaFile(std::int64_t bases, std::size_t lineLength = 72) {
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
};

Bench* bench = nullptr;

void BM_Load(benchmark::State& state) {
  bench->DnaFile(state.range(0));  // written before the clock runs
  for (auto _ : state) {
    bench->Load(state.range(0));
  }
}

// Millions of one-base lines: the file's own layout must not cost a box fill.
void BM_LoadOneBaseLines(benchmark::State& state) {
  bench->DnaFile(state.range(0), 1);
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

void BM_SaveRNA(benchmark::State& state) {
  bench->Load(state.range(0));
  bench->Click("btTranscription");
  bench->dialogs.file = bench->folder.filePath(QStringLiteral("rna.fasta"));
  for (auto _ : state) {
    bench->Click("btSaveRNA");
  }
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

constexpr std::int64_t kOneMbp = 1'000'000;
constexpr std::int64_t kTenMbp = 10'000'000;

BENCHMARK(BM_Load)->Arg(kOneMbp)->Arg(kTenMbp)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_LoadOneBaseLines)
    ->Arg(kOneMbp)
    ->Arg(5 * kOneMbp)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_Transcribe)->Arg(kOneMbp)->Arg(kTenMbp)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ReverseComplement)
    ->Arg(kOneMbp)
    ->Arg(kTenMbp)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(BM_Translate)->Arg(kOneMbp)->Arg(kTenMbp)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Analyze)->Arg(kOneMbp)->Arg(kTenMbp)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SaveRNA)->Arg(kOneMbp)->Arg(kTenMbp)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RandomDna)->Arg(kOneMbp)->Arg(kTenMbp)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SixFrames)->Arg(kOneMbp)->Arg(kTenMbp)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ReadDnaBox)->Arg(kOneMbp)->Arg(kTenMbp)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace helixia

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  helixia::Bench bench;
  helixia::bench = &bench;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("peak memory: %.0f MB\n", static_cast<double>(usage.ru_maxrss) / 1024.0);
  return 0;
}
