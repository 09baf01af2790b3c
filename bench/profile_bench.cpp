// The settings profile at sizes no run of the program makes but a hand-edited or generated
// file may have: loading and saving must grow linearly with it. A profile of N sections of
// one item each (100,000 sections is about 2 MB); the program's own items are written into
// it, so that saving places them among the sections read.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "settings/profile.h"
#include "platform/files.h"

namespace fs = std::filesystem;

namespace {

std::string GeneratedProfile(long sections) {
  std::string text = "; generated\n";
  char line[64];
  for (long i = 0; i < sections; ++i) {
    std::snprintf(line, sizeof line, "; section %ld\n[Section%06ld]\nItem=%ld\n", i, i, i);
    text += line;
  }
  return text;
}

// A folder of its own holding the generated profile, removed at the end.
class ProfileFile {
 public:
  explicit ProfileFile(long sections) {
    std::string pattern = (fs::temp_directory_path() / "zentally-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data())) folder_ = pattern;
    path_ = (folder_ / "big.INI").string();
    text_ = GeneratedProfile(sections);
    Restore();
  }
  ~ProfileFile() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  void Restore() const { std::ofstream(path_, std::ios::binary | std::ios::trunc) << text_; }
  const char* Path() const { return path_.c_str(); }
  std::size_t Bytes() const { return text_.size(); }

 private:
  fs::path folder_;
  std::string path_;
  std::string text_;
};

void WriteProgramItems() {
  WriteINIColor("Client", 0x1F007F);
  WriteINIFont("Font", "Times New Roman");
  WriteINIULong("Settings", "Decimals", 3, IntegerText::Unsigned);
  for (int i = 0; i < 16; ++i) {
    char key[4];
    std::snprintf(key, sizeof key, "%02d", i);
    WriteINIDouble("Register", key, 1.5);
  }
}

// Open (read and parse) and close without a change: nothing is written.
void BM_ProfileLoad(benchmark::State& state) {
  const ProfileFile file(state.range(0));
  for (auto _ : state) {
    OpenINIFile(file.Path());
    CloseINIFile(nullptr);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.Bytes()));
}

// The text a save writes, from a loaded profile.
void BM_ProfileText(benchmark::State& state) {
  const ProfileFile file(state.range(0));
  OpenINIFile(file.Path());
  WriteProgramItems();
  for (auto _ : state) benchmark::DoNotOptimize(ProfileText(*ProfileHandle));
  delete ProfileHandle;  // not saved
  ProfileHandle = nullptr;
}

// Load, write the program's items, save: the file is replaced and flushed to the disk.
void BM_ProfileLoadAndSave(benchmark::State& state) {
  const ProfileFile file(state.range(0));
  for (auto _ : state) {
    OpenINIFile(file.Path());
    WriteProgramItems();
    CloseINIFile(plat::WriteFileAtomically);
    state.PauseTiming();
    file.Restore();  // the next round starts from the generated profile again
    state.ResumeTiming();
  }
}

}  // namespace

// Sizes a decade apart: the time per section stays within a small factor (what grows is the
// cache misses of the larger tables, not the work).
BENCHMARK(BM_ProfileLoad)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProfileText)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ProfileLoadAndSave)->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
