// Loading every shipped table (or, without a content pack, a generated table of 5,000 items)
// through the table parser, next to a raw simdjson parse of the same bytes.
#include <benchmark/benchmark.h>
#include <simdjson.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/table_parser.h"
#include "data/table_records.h"

namespace {

// Keeps table texts in memory so the benchmarks time parsing and not repeated disk reads. Tables()
// gathers the texts once, ParseByName picks the record type from the table's name, and Parse runs
// the table parser and hands the records to a Loaded list that is emptied off the clock. The raw
// simdjson benchmarks go over the same texts as the baseline. A second pair uses generated items
// alone, so its input does not change with the content pack.
struct TableText {
  std::string name;
  std::string text;
};

// Builds a JSON array of `count` items that differ only in ID: 5000 items run from 2001 to 7000.
std::string GeneratedItems(int count) {
  std::string text = "[\n";
  for (int i = 0; i < count; ++i) {
    text +=
        "{\"ID\":" + std::to_string(2001 + i) +
        ",\"BigEquipTypeID\":2,\"isShowStore\":1,\"SmallEquipType\":3,\"layerIndex01\":12,\"isNew\":false,"
        "\"isUnlock\":true,\"aminType\":0,\"num_frames\":0,\"typePercentage\":150,\"labelNumber\":[30,20,10],"
        "\"labelNumber3\":5,\"productPrice\":100,\"colorId\":0,\"Label\":{\"typeId\":[1,4,7]},\"isRare\":1,"
        "\"appearPlot\":0}";
    // JSON allows no comma after the last element, so the final item gets a bare newline.
    text += i + 1 < count ? ",\n" : "\n";
  }
  return text + "]";
}

// The tables of the content pack, or the generated one.
const std::vector<TableText>& Tables() {
  static const std::vector<TableText> tables = [] {
    std::vector<TableText> found;
    const std::filesystem::path dir = std::filesystem::path(ATELIER_DATA_DIR) / "Table";
    std::error_code error;
    // With the error_code overload a missing folder gives an empty iteration instead of an
    // exception, which leads to the generated table below.
    for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
      if (entry.path().extension() != ".json") continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      // The stem becomes the name ParseByName looks up: "global.json" is stored as "global".
      found.push_back({entry.path().stem().string(), text.str()});
    }
    // Named after a real table so that ParseByName parses the items as DressJsonObject.
    if (found.empty()) found.push_back({"deploy_dressup", GeneratedItems(5000)});
    return found;
  }();
  return tables;
}

// What one round loaded. The game keeps its tables for as long as it runs, so freeing them is no
// part of loading: a round's records are let go after its clock has stopped.
using Loaded = std::vector<std::shared_ptr<void>>;

// Parses `text` as `Record` and returns the record count. The records go into `loaded` as
// shared_ptr<void>, which still destroys them as their real type, so vectors of different record
// types share one list. The count is taken first because the move leaves `records` null.
template <typename Record>
std::size_t Parse(const std::string& text, const std::string& name, Loaded& loaded) {
  auto records = std::make_shared<std::vector<atelier::ParsedLine<Record>>>(
      atelier::ParseTableText<Record>(text, name, {}));
  const std::size_t count = records->size();
  loaded.push_back(std::move(records));
  return count;
}

std::size_t ParseByName(const TableText& table, Loaded& loaded) {
  using namespace atelier;
  // Built once. Every Parse instantiation has the same signature, so one map can hold them
  // whatever their record type.
  static const std::map<std::string,
                        std::function<std::size_t(const std::string&, const std::string&, Loaded&)>>
      parsers = {
          {"deploy_dressup", Parse<DressJsonObject>},
          {"global", Parse<GlobalJsonObject>},
          {"filepath", Parse<PathJsonObject>},
          {"roomfilepath", Parse<PathJsonObject>},
          {"verticalfilepath", Parse<VerticleFilePath>},
          {"Labelattributes", Parse<Labelattributes>},
          {"total_color", Parse<ColoObject>},
          {"deploy_shopsuit", Parse<SuitJsonObject>},
          {"deploy_book", Parse<BookJsonObject>},
          {"default_language", Parse<LanguageInfoJsonObject>},
          {"deploy_room", Parse<RoomJsonObject>},
          {"deploy_chat", Parse<ChatPos>},
          {"condition", Parse<Condition>},
          {"content", Parse<PlotJsonItem>},
          {"character", Parse<PlotCharacter>},
          {"passcontent", Parse<PlotLevelData>},
      };
  // The match is exact, including case. A name not listed is parsed as LanguageJsonObject, so a
  // new table with its own record type needs an entry above.
  auto found = parsers.find(table.name);
  if (found != parsers.end()) return found->second(table.text, table.name, loaded);
  return Parse<LanguageJsonObject>(table.text, table.name, loaded);  // the text tables
}

std::size_t TotalBytes() {
  std::size_t bytes = 0;
  for (const auto& table : Tables()) bytes += table.text.size();
  return bytes;
}

void BM_TablesLoad(benchmark::State& state) {
  std::size_t records = 0;
  Loaded loaded;
  for (auto _ : state) {
    // Reset each round, so the counter shows the records of one load and not the sum over all
    // rounds.
    records = 0;
    for (const auto& table : Tables()) records += ParseByName(table, loaded);
    benchmark::DoNotOptimize(records);
    state.PauseTiming();
    // Also keeps memory from piling up: at most one round's records are alive at a time.
    loaded.clear();
    state.ResumeTiming();
  }
  state.counters["tables"] = static_cast<double>(Tables().size());
  state.counters["records"] = static_cast<double>(records);
  // The library expects the total over the whole run, so one round's bytes are multiplied by the
  // iterations.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * TotalBytes()));
}
BENCHMARK(BM_TablesLoad)->Unit(benchmark::kMicrosecond);

// The same bytes, each file parsed whole by simdjson's DOM parser (padding copy included, as the
// table parser pays it too).
void BM_TablesRawSimdjson(benchmark::State& state) {
  // One parser serves all files and rounds, so its buffers are reused instead of allocated for
  // each parse.
  simdjson::dom::parser parser;
  for (auto _ : state) {
    std::size_t elements = 0;
    for (const auto& table : Tables()) {
      simdjson::padded_string padded(table.text);
      simdjson::dom::element root;
      // The element points into the parser's own memory and is valid only until the next parse, so
      // it is counted at once. A file that fails to parse, or whose root is not an array, adds
      // nothing.
      if (parser.parse(padded).get(root) == simdjson::SUCCESS) {
        simdjson::dom::array array;
        if (root.get_array().get(array) == simdjson::SUCCESS) elements += array.size();
      }
    }
    benchmark::DoNotOptimize(elements);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * TotalBytes()));
}
BENCHMARK(BM_TablesRawSimdjson)->Unit(benchmark::kMicrosecond);

// The generated table of 5,000 items, whether or not a content pack is there, against a raw parse.
const std::string& GeneratedText() {
  // Separate from Tables(), which holds generated items only when it found no JSON file.
  static const std::string text = GeneratedItems(5000);
  return text;
}

void BM_TablesLoadGenerated5000(benchmark::State& state) {
  Loaded loaded;
  for (auto _ : state) {
    // Calls Parse directly, so the lookup by table name is not in this figure.
    benchmark::DoNotOptimize(Parse<atelier::DressJsonObject>(GeneratedText(), "g", loaded));
    state.PauseTiming();
    loaded.clear();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * GeneratedText().size()));
}
BENCHMARK(BM_TablesLoadGenerated5000)->Unit(benchmark::kMicrosecond);

void BM_TablesRawSimdjsonGenerated5000(benchmark::State& state) {
  simdjson::dom::parser parser;
  for (auto _ : state) {
    // simdjson may read past the end of its input, so the text is copied into a buffer with spare
    // bytes, and that copy is timed.
    simdjson::padded_string padded(GeneratedText());
    simdjson::dom::element root;
    std::size_t elements = 0;
    if (parser.parse(padded).get(root) == simdjson::SUCCESS) {
      simdjson::dom::array array;
      if (root.get_array().get(array) == simdjson::SUCCESS) elements = array.size();
    }
    benchmark::DoNotOptimize(elements);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * GeneratedText().size()));
}
BENCHMARK(BM_TablesRawSimdjsonGenerated5000)->Unit(benchmark::kMicrosecond);

}  // namespace
