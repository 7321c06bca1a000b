// Table text of any bytes: the parser reports bad lines and never crashes or hangs.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/table_parser.h"
#include "data/table_records.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  int errors = 0;
  // Bad lines are expected here, so they are only counted; the count decides nothing.
  const atelier::TableErrorSink count = [&](const std::string&) { ++errors; };
  // The same text goes through several record types, so that each type's own field reading meets
  // it.
  atelier::ParseTableText<atelier::DressJsonObject>(text, "Table/fuzz", count);
  atelier::ParseTableText<atelier::PlotLevelData>(text, "Table/fuzz", count);
  atelier::ParseTableText<atelier::ChatPos>(text, "Table/fuzz", count);
  atelier::ParseTableText<atelier::GlobalJsonObject>(text, "Table/fuzz", count);
  atelier::VerticleFilePath record;
  std::string error;
  // Without a line break find gives npos, and substr then passes the whole text.
  atelier::ParseTableLine(text.substr(0, text.find('\n')), record, error);
  return 0;
}
