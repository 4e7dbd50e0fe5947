// Reader and writer throughput of the data text format on a generated text of about
// 1 MB, next to nlohmann-json reading and writing the same content as JSON. The last lines print
// the ratios (above 1: the data text is faster).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"
#include "game/data/DicEntry.h"
#include "game/data/TextLoader.h"

using namespace gorsan;

using gorsan::DicDictionary;
using gorsan::DicEntry;
using gorsan::TextLoader;

namespace {

// Records like the shared text's: sets of characters, weapons, vehicles and missions, each key
// with an int, float, bool, string, list or inline dictionary.
std::string MakeDataText(size_t targetBytes) {
  std::string text = "// generated benchmark text\r\nVersionNumber 1.0.3\r\nMusic true\r\n";
  const char* kinds[] = {"Character", "Weapon", "Vehicle", "Mission"};
  // The fixed seed makes every run build the same text, so sizes and times compare between runs.
  unsigned seed = 12345;
  // A linear congruential generator: the unsigned arithmetic wraps, and the shift drops the low
  // bits, which repeat in short cycles. Results run from 0 to 65535.
  auto next = [&seed]() {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 8) & 0xffff;
  };
  // Size is tested only between records, so the text ends on a whole record and can pass the
  // target by part of one. The set number keeps names unique: set 5 gives Weapon5.
  for (int set = 0; text.size() < targetBytes; ++set) {
    const std::string name = std::string(kinds[set % 4]) + std::to_string(set);
    text += name + "_Begin\r\n";
    text += "\t// record " + std::to_string(set) + "\r\n";
    text += "\thealth " + std::to_string(next() % 1000) + "\r\n";
    text += "\tspeed " + std::to_string(next() % 100) + "." + std::to_string(next() % 100) + "\r\n";
    text += "\tdamageMultiplier 1.0E-0" + std::to_string(next() % 9) + "\r\n";
    text += "\tenabled " + std::string(next() % 2 ? "true" : "False") + "\r\n";
    text += "\tprefab Prefabs/Characters/" + name + "_Prefab\r\n";
    text += "\tsoundSet Default   // falls back\r\n";
    text += "\tweapons [Pistol, Rifle, RocketLauncher, Grenade]\r\n";
    text += "\toffset [0.0, 1.5, -2.25]\r\n";
    text += "\tcolor [255, 128, 0]\r\n";
    text += "\tammo [#Pistol:" + std::to_string(next() % 200) + ",#Rifle:" + std::to_string(next() % 500) +
            ",#Rockets:" + std::to_string(next() % 20) + "]\r\n";
    text += "\tcamera [#name:Gorsan,#fov:60.0,#shake:[#intensity:0.5,#time:1.25]]\r\n";
    text += "\ttargetScore " + std::to_string(next() * 17) + "\r\n";
    text += name + "_End\r\n\r\n";
  }
  return text;
}

// Recurses into dictionaries and lists; a type without a case becomes null.
nlohmann::json ToJson(const DicEntry& e) {
  using T = DicEntry::EntryType;
  switch (e.type) {
    case T::BOOL: return e._b;
    case T::INT: return e._i;
    case T::FLOAT: return e._f;
    case T::STRING: return e._s;
    case T::DICT: {
      // Starting from an explicit object keeps an empty dictionary as {} instead of null. Members
      // end up sorted by key, not in the dictionary's order.
      nlohmann::json o = nlohmann::json::object();
      for (const auto& item : *e._d) o[item.key] = ToJson(item.value);
      return o;
    }
    case T::LIST: {
      nlohmann::json a = nlohmann::json::array();
      for (const auto& element : *e._l) a.push_back(ToJson(element));
      return a;
    }
    default: return nullptr;
  }
}

// Everything derives from data: dict is loaded from it, parsed is converted from dict, json is
// dumped from parsed, and keys names the entries SaveText is given.
struct Texts {
  std::string data;
  std::string json;
  DicDictionary dict;
  nlohmann::json parsed;
  std::vector<std::string> keys;
};

// Built once, on the first call. The benchmarks call it before their loops, so generating and
// converting the text is not timed.
const Texts& GetTexts() {
  static const Texts texts = [] {
    Texts t;
    t.data = MakeDataText(1 << 20);
    TextLoader::LoadText(t.data, t.dict, "bench");
    t.parsed = nlohmann::json::object();
    for (const auto& item : t.dict) t.parsed[item.key] = ToJson(item.value);
    t.json = t.parsed.dump();
    t.keys = t.dict.Keys();
    return t;
  }();
  return texts;
}

void BM_DataText_Read(benchmark::State& state) {
  const Texts& t = GetTexts();
  for (auto _ : state) {
    // Made inside the loop so that each pass fills an empty dictionary; its destruction is timed
    // too, as is that of the json value in BM_Json_Read.
    DicDictionary d;
    TextLoader::LoadText(t.data, d, "bench");
    benchmark::DoNotOptimize(d);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(t.data.size()));
  state.counters["text_bytes"] = double(t.data.size());
}

void BM_Json_Read(benchmark::State& state) {
  const Texts& t = GetTexts();
  for (auto _ : state) {
    nlohmann::json j = nlohmann::json::parse(t.json);
    benchmark::DoNotOptimize(j);
  }
  // Throughput counts each format's own text length, so bytes per second do not compare the two
  // directly; the ratios use time per iteration.
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(t.json.size()));
  state.counters["text_bytes"] = double(t.json.size());
}

void BM_DataText_Write(benchmark::State& state) {
  const Texts& t = GetTexts();
  for (auto _ : state) {
    std::string s = TextLoader::SaveText(t.dict, t.keys);
    benchmark::DoNotOptimize(s);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(t.data.size()));
}

void BM_Json_Write(benchmark::State& state) {
  const Texts& t = GetTexts();
  for (auto _ : state) {
    std::string s = t.parsed.dump();
    benchmark::DoNotOptimize(s);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(t.json.size()));
}

// Several repetitions; the ratios use the fastest of each, which is the least disturbed by other
// work on the machine.
BENCHMARK(BM_DataText_Read)->Unit(benchmark::kMillisecond)->Repetitions(5);
// The macro turns the function name into the run name that RatioReporter stores and main looks up,
// so a renamed function needs its string there changed too.
BENCHMARK(BM_Json_Read)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_DataText_Write)->Unit(benchmark::kMillisecond)->Repetitions(5);
BENCHMARK(BM_Json_Write)->Unit(benchmark::kMillisecond)->Repetitions(5);

// Remembers the fastest time per iteration of each benchmark (over its repetitions) to print
// the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // Repetitions also yield aggregate runs such as mean and median, which must not count as
      // timings; the iterations check keeps the next line from dividing by zero.
      if (run.run_type != Run::RT_Iteration || run.iterations <= 0) continue;
      const double t = run.real_accumulated_time / double(run.iterations);
      // An existing entry is left alone by emplace, so later repetitions can only lower it: 5.2,
      // 4.9 and 5.0 ms keep 4.9.
      auto [it, added] = seconds.emplace(run.run_name.function_name, t);
      if (!added && t < it->second) it->second = t;
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> seconds;
};

}  // namespace

int main(int argc, char** argv) {
  engine::Debug::SetConsole(false);
  // Initialize removes the flags it knows from argv, so whatever remains is reported and ends the
  // program with 1.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const Texts& t = GetTexts();
  std::printf("\nSame content: data text %zu bytes, JSON %zu bytes, %zu top-level keys\n", t.data.size(),
              t.json.size(), t.dict.size());
  // Times are seconds per iteration: 0.004 for data text and 0.010 for JSON print 4.000 ms, 10.000
  // ms and 2.50x. If a filter left out either benchmark, no line is printed.
  auto ratio = [&](const char* ours, const char* theirs, const char* what) {
    auto a = reporter.seconds.find(ours);
    auto b = reporter.seconds.find(theirs);
    if (a == reporter.seconds.end() || b == reporter.seconds.end() || a->second <= 0) return;
    std::printf("%s (fastest of the repetitions): data text %.3f ms, nlohmann-json %.3f ms, ratio (json time / data text time) %.2fx%s\n",
                what, a->second * 1e3, b->second * 1e3, b->second / a->second,
                b->second >= a->second ? "" : "  (data text is SLOWER)");
  };
  ratio("BM_DataText_Read", "BM_Json_Read", "read ");
  ratio("BM_DataText_Write", "BM_Json_Write", "write");
  return 0;
}
