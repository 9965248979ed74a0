// SPDX-License-Identifier: GPL-3.0-or-later
// Throughput of the sequence core on a 10 Mbp input, and of motif search at 100 Mbp. Run
// with repetitions, e.g.
//   helixia_core_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <string>

#include "core/alphabet.h"
#include "core/composition.h"
#include "core/motif_search.h"
#include "core/random_sequence.h"
#include "core/transcription.h"
#include "core/translation.h"

namespace helixia {
namespace {

constexpr std::int32_t kLength = 10'000'000;

const std::string& Dna() {
  static const std::string dna = [] {
    RandomGenerator generator(1);
    return RandomSequence(SequenceKind::DNA, kLength, kLength, 0, false, generator).sequence;
  }();
  return dna;
}

const std::string& Rna() {
  static const std::string rna = Transcribe(Dna());
  return rna;
}

// Drawn like the 10 Mbp one with seed 1, so a tool measured beside it can be given the
// same sequence.
const std::string& GenomeSizedDna() {
  static const std::string dna = [] {
    constexpr std::int32_t kGenomeLength = 100'000'000;
    RandomGenerator generator(1);
    return RandomSequence(SequenceKind::DNA, kGenomeLength, kGenomeLength, 0, false, generator)
        .sequence;
  }();
  return dna;
}

TGeneticCode StandardCode() {
  constexpr std::string_view kBases = "ACGU";
  // NCBI table 1 in alphabetical codon order, '_' for stops.
  constexpr std::string_view kAminoAcids =
      "KNKNTTTTRSRSIIMIQHQHPPPPRRRRLLLLEDEDAAAAGGGGVVVV_Y_YSSSS_CWCLFLF";
  TGeneticCode code;
  for (std::size_t i = 0; i < code.size(); ++i) {
    code[i] = {{kBases[i / 16], kBases[i / 4 % 4], kBases[i % 4]}, kAminoAcids[i]};
  }
  return code;
}

template <typename Routine>
void RunOnBytes(benchmark::State& state, const std::string& input, Routine routine) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(routine(input));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(input.size()));
}

void BM_IsValidSequence(benchmark::State& state) {
  RunOnBytes(state, Dna(),
             [](const std::string& s) { return IsValidSequence(SequenceKind::DNA, s, true); });
}
void BM_ReverseComplement(benchmark::State& state) {
  RunOnBytes(state, Dna(), [](const std::string& s) { return ReverseComplement(s); });
}
void BM_Transcribe(benchmark::State& state) {
  RunOnBytes(state, Dna(), [](const std::string& s) { return Transcribe(s); });
}
void BM_ReverseTranscribe(benchmark::State& state) {
  RunOnBytes(state, Rna(), [](const std::string& s) { return ReverseTranscribe(s); });
}
void BM_Translate(benchmark::State& state) {
  const TGeneticCode code = StandardCode();
  RunOnBytes(state, Rna(), [&code](const std::string& s) {
    return Translate(s, code, 1, false, false, nullptr);
  });
}
void BM_CountBases(benchmark::State& state) {
  RunOnBytes(state, Dna(), [](const std::string& s) { return CountBases(s); });
}
void BM_MolecularWeight(benchmark::State& state) {
  RunOnBytes(state, Dna(), [](const std::string& s) { return MolecularWeight(s); });
}
void BM_RandomSequence(benchmark::State& state) {
  RandomGenerator generator(2);
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        RandomSequence(SequenceKind::DNA, kLength, kLength, 10, false, generator));
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * kLength);
}

// A 6-base motif at 100 Mbp, every match counted and the first one asked for.
void FindSixBases(benchmark::State& state, std::string_view motif, bool bothStrands) {
  const std::string& dna = GenomeSizedDna();
  std::size_t count = 0;
  for (auto _ : state) {
    const MotifSearchResult result =
        FindMotif(SequenceKind::DNA, dna, motif, {.bothStrands = bothStrands});
    count = result.matches.Count();
    benchmark::DoNotOptimize(result.matches.NextFrom(0));
  }
  state.counters["matches"] = static_cast<double>(count);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(dna.size()));
}
void BM_FindMotifBothStrands(benchmark::State& state) { FindSixBases(state, "TTGACA", true); }
void BM_FindMotifPalindrome(benchmark::State& state) { FindSixBases(state, "GAATTC", true); }
void BM_FindMotifOneStrand(benchmark::State& state) { FindSixBases(state, "TTGACA", false); }
void BM_FindMotifAmbiguous(benchmark::State& state) { FindSixBases(state, "TTGNCR", true); }

BENCHMARK(BM_IsValidSequence)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReverseComplement)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Transcribe)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReverseTranscribe)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Translate)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountBases)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MolecularWeight)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RandomSequence)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FindMotifBothStrands)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FindMotifPalindrome)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FindMotifOneStrand)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FindMotifAmbiguous)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace helixia
