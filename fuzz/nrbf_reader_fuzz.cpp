// Save-file bytes of any kind: the reader refuses or reads them, never crashes, and whatever it
// reads writes back to bytes that read to the same record again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "data/nrbf_codec.h"

namespace {

template <typename Record>
void Check(std::span<const std::uint8_t> bytes) {
  auto record = atelier::nrbf::Read<Record>(bytes);
  if (!record) return;
  const auto written = atelier::nrbf::Write(*record);
  auto again = atelier::nrbf::Read<Record>(written);
  if (!again || atelier::nrbf::Write(*again) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::span<const std::uint8_t> bytes(data, size);
  Check<atelier::LocalRoleData>(bytes);
  Check<atelier::LocalRoomData>(bytes);
  return 0;
}
