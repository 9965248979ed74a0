// SPDX-License-Identifier: GPL-3.0-or-later
// Throughput of the sequence core on inputs of 1, 10 and 100 Mbp, and of motif search at
// 100 Mbp. Run with repetitions, e.g.
//   helixia_core_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "core/alphabet.h"
#include "core/composition.h"
#include "core/motif_search.h"
#include "core/random_sequence.h"
#include "core/transcription.h"
#include "core/translation.h"

namespace helixia {
namespace {

// Times the core's routines on cached random sequences and reports bytes per second. The
// benchmarks that read a sequence fetch it before their timed loop, then pass a routine to
// RunOnBytes or RunInPlace, or a motif to FindSixBases. The caches in Dna and Rna last until the
// process ends, so later benchmarks reuse what earlier ones made. The registrations at the end set
// the sizes, units and clock.
constexpr std::int64_t kGenomeLength = 100'000'000;

// Random DNA of the length, drawn with seed 1 whatever the length, so a tool measured
// beside it can be given the same sequence.
const std::string& Dna(std::int64_t length) {
  // The library may call a benchmark function several times while it settles the number of
  // iterations; the cache keeps those calls from drawing the sequence again. References into a
  // std::map stay valid when other lengths are added.
  static std::map<std::int64_t, std::string> made;
  std::string& dna = made[length];
  if (dna.empty()) {
    RandomGenerator generator(1);
    // The largest size used, 100,000,000, fits in 32 bits. It is passed as both the lower and the
    // upper bound to fix the length.
    const auto bases = static_cast<std::int32_t>(length);
    dna = RandomSequence(SequenceKind::DNA, bases, bases, 0, false, generator).sequence;
  }
  return dna;
}

// Transcribed from the cached DNA of the same length, so the RNA and DNA benchmarks work on
// matching sequences. A first call may fill both caches.
const std::string& Rna(std::int64_t length) {
  static std::map<std::int64_t, std::string> made;
  std::string& rna = made[length];
  if (rna.empty()) {
    rna = Transcribe(Dna(length));
  }
  return rna;
}

TGeneticCode StandardCode() {
  constexpr std::string_view kBases = "ACGU";
  // NCBI table 1 in alphabetical codon order, '_' for stops.
  constexpr std::string_view kAminoAcids =
      "KNKNTTTTRSRSIIMIQHQHPPPPRRRRLLLLEDEDAAAAGGGGVVVV_Y_YSSSS_CWCLFLF";
  TGeneticCode code;
  for (std::size_t i = 0; i < code.size(); ++i) {
    // The index is read as three base-4 digits into kBases, the first base being the highest. For
    // i = 14 they are 0, 3 and 2, giving AUG, and kAminoAcids[14] is M. Reordering either string
    // alone would assign wrong amino acids.
    code[i] = {{kBases[i / 16], kBases[i / 4 % 4], kBases[i % 4]}, kAminoAcids[i]};
  }
  return code;
}

// The result is built and destroyed inside the timed loop, so its allocation counts towards the
// time. DoNotOptimize keeps the compiler from dropping a result that nothing reads.
template <typename Routine>
void RunOnBytes(benchmark::State& state, const std::string& input, Routine routine) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(routine(input));
  }
  // One byte per base: 10 iterations over 1,000,000 bases count as 10,000,000 bytes.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(input.size()));
}

// A routine that works in the string's own room, on a copy made before the clock runs.
template <typename Routine>
void RunInPlace(benchmark::State& state, const std::string& input, Routine routine) {
  // The copy protects the cached sequence, which other benchmarks share. It is made once, so each
  // pass starts from what the previous one left.
  std::string work = input;
  for (auto _ : state) {
    routine(work);
    benchmark::DoNotOptimize(work.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(input.size()));
}

void BM_IsValidSequence(benchmark::State& state) {
  RunOnBytes(state, Dna(state.range(0)),
             [](const std::string& s) { return IsValidSequence(SequenceKind::DNA, s, true); });
}
void BM_ReverseComplement(benchmark::State& state) {
  RunOnBytes(state, Dna(state.range(0)), [](const std::string& s) { return ReverseComplement(s); });
}
// Each pass undoes the one before, so the work stays the same from pass to pass.
void BM_ReverseComplementInPlace(benchmark::State& state) {
  RunInPlace(state, Dna(state.range(0)), &ReverseComplementInPlace);
}
void BM_Transcribe(benchmark::State& state) {
  RunOnBytes(state, Dna(state.range(0)), [](const std::string& s) { return Transcribe(s); });
}
void BM_TranscribeInPlace(benchmark::State& state) {
  // Every pass but the first finds no T left: the same bytes read, fewer written.
  RunInPlace(state, Dna(state.range(0)), &TranscribeInPlace);
}
void BM_ReverseTranscribe(benchmark::State& state) {
  RunOnBytes(state, Rna(state.range(0)), [](const std::string& s) { return ReverseTranscribe(s); });
}
void BM_Translate(benchmark::State& state) {
  // Built before the loop, so filling the table is not timed; the lambda may hold it by reference
  // because RunOnBytes returns before it goes out of scope.
  const TGeneticCode code = StandardCode();
  RunOnBytes(state, Rna(state.range(0)), [&code](const std::string& s) {
    return Translate(s, code, 1, false, false, nullptr);
  });
}
void BM_TranslateDna(benchmark::State& state) {
  const TGeneticCode code = StandardCode();
  // Reads the DNA directly, with the same options as BM_Translate, whose RNA is transcribed
  // outside the timed loop.
  RunOnBytes(state, Dna(state.range(0)), [&code](const std::string& s) {
    return TranslateDna(s, code, 1, false, false, nullptr);
  });
}
void BM_CountBases(benchmark::State& state) {
  RunOnBytes(state, Dna(state.range(0)), [](const std::string& s) { return CountBases(s); });
}
void BM_MolecularWeight(benchmark::State& state) {
  RunOnBytes(state, Dna(state.range(0)), [](const std::string& s) { return MolecularWeight(s); });
}
void BM_ReverseComplementWeight(benchmark::State& state) {
  RunOnBytes(state, Dna(state.range(0)),
             [](const std::string& s) { return ReverseComplementWeight(s); });
}
// Random DNA with the given share of uncertain bases (0: the default settings).
void BM_RandomSequence(benchmark::State& state) {
  // Created once, so each pass continues the random stream and draws a new sequence instead of
  // repeating the first.
  RandomGenerator generator(2);
  const auto length = static_cast<std::int32_t>(state.range(0));
  const auto percent = static_cast<std::int32_t>(state.range(1));
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        RandomSequence(SequenceKind::DNA, length, length, percent, false, generator));
  }
  // The product is taken in 64 bits: 30 passes of 100,000,000 bases would already overflow 32.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * length);
}

// A 6-base motif at 100 Mbp, every match counted and the first one asked for.
void FindSixBases(benchmark::State& state, std::string_view motif, bool bothStrands) {
  const std::string& dna = Dna(kGenomeLength);
  std::size_t count = 0;
  for (auto _ : state) {
    const MotifSearchResult result =
        FindMotif(SequenceKind::DNA, dna, motif, {.bothStrands = bothStrands});
    // Sequence and motif don't change, so each pass finds the same count and keeping the last is
    // enough.
    count = result.matches.Count();
    benchmark::DoNotOptimize(result.matches.NextFrom(0));
  }
  state.counters["matches"] = static_cast<double>(count);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(dna.size()));
}
void BM_FindMotifBothStrands(benchmark::State& state) { FindSixBases(state, "TTGACA", true); }
// GAATTC is its own reverse complement, so both strands match at the same places, unlike TTGACA,
// whose reverse complement is TGTCAA.
void BM_FindMotifPalindrome(benchmark::State& state) { FindSixBases(state, "GAATTC", true); }
void BM_FindMotifOneStrand(benchmark::State& state) { FindSixBases(state, "TTGACA", false); }
// N stands for four bases and R for A or G, so this motif covers 4 x 2 = 8 sequences.
void BM_FindMotifAmbiguous(benchmark::State& state) { FindSixBases(state, "TTGNCR", true); }

// The last size equals kGenomeLength, so the motif searches share the cached DNA of the largest
// runs.
constexpr std::int64_t kSizes[] = {1'000'000, 10'000'000, 100'000'000};

void Sized(benchmark::internal::Benchmark* benchmark) {
  for (const std::int64_t size : kSizes) {
    benchmark->Arg(size);
  }
  benchmark->Unit(benchmark::kMillisecond);
}

// Registers each size with 0 and 10 percent, six runs in all; BM_RandomSequence reads the size as
// range(0) and the share as range(1).
void SizedWithShare(benchmark::internal::Benchmark* benchmark) {
  for (const std::int64_t size : kSizes) {
    for (const std::int64_t percent : {0, 10}) {
      benchmark->Args({size, percent});
    }
  }
  benchmark->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_IsValidSequence)->Apply(Sized);
BENCHMARK(BM_ReverseComplement)->Apply(Sized);
BENCHMARK(BM_ReverseComplementInPlace)->Apply(Sized);
BENCHMARK(BM_Transcribe)->Apply(Sized);
BENCHMARK(BM_TranscribeInPlace)->Apply(Sized);
BENCHMARK(BM_ReverseTranscribe)->Apply(Sized);
BENCHMARK(BM_Translate)->Apply(Sized);
BENCHMARK(BM_TranslateDna)->Apply(Sized);
BENCHMARK(BM_CountBases)->Apply(Sized);
BENCHMARK(BM_MolecularWeight)->Apply(Sized);
BENCHMARK(BM_ReverseComplementWeight)->Apply(Sized);
BENCHMARK(BM_RandomSequence)->Apply(SizedWithShare);
// The motif searches take no Arg, as their length is fixed. UseRealTime bases iterations and rates
// on elapsed time; the default, the main thread's CPU time, would leave out work done on other
// threads.
BENCHMARK(BM_FindMotifBothStrands)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FindMotifPalindrome)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FindMotifOneStrand)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FindMotifAmbiguous)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace helixia
