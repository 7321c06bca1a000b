// Byte-level pieces shared by the bundle reader and writer.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace platform::bundle_format {

inline constexpr char kMagic[4] = {'A', 'T', 'B', 'N'};
inline constexpr std::size_t kHeaderSize = 16;
// Fixed part of one table entry after its name: 4 u32/i32 pairs, 2 floats, 1 byte, 2 u64.
inline constexpr std::size_t kEntryFixedSize = 2 + 4 * 2 + 4 * 2 + 4 * 2 + 4 * 2 + 1 + 8 * 2;

// Appends values in little-endian order whatever the host's own order, so ByteReader gets them
// back on any machine. Nothing is aligned or padded.
class ByteWriter {
 public:
  std::vector<std::uint8_t>& bytes() { return bytes_; }
  void U8(std::uint8_t v) { bytes_.push_back(v); }
  void U16(std::uint16_t v) { Little(v, 2); }
  void U32(std::uint32_t v) { Little(v, 4); }
  void U64(std::uint64_t v) { Little(v, 8); }
  void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
  // The float's bit pattern is copied, not converted, so the value comes back exactly, as long as
  // the reader does the same.
  void F32(float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, 4);
    U32(bits);
  }
  // No length is written, so the reader has to learn it from elsewhere.
  void Raw(const void* data, std::size_t size) {
    const auto* p = static_cast<const std::uint8_t*>(data);
    bytes_.insert(bytes_.end(), p, p + size);
  }

 private:
  // Lowest byte first: 0x1234 with n = 2 appends 0x34, then 0x12.
  void Little(std::uint64_t v, int n) {
    for (int i = 0; i < n; ++i) bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  std::vector<std::uint8_t> bytes_;
};

// Reads from a bounded buffer; every read past the end sets `failed` and returns zero.
class ByteReader {
 public:
  // The buffer is borrowed and must outlive the reader.
  ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool failed() const { return failed_; }
  // Zero after a failure, even if bytes are left, so a loop driven by it ends.
  std::size_t remaining() const { return failed_ ? 0 : size_ - pos_; }
  std::uint8_t U8() { return static_cast<std::uint8_t>(Little(1)); }
  std::uint16_t U16() { return static_cast<std::uint16_t>(Little(2)); }
  std::uint32_t U32() { return static_cast<std::uint32_t>(Little(4)); }
  std::uint64_t U64() { return Little(8); }
  std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
  float F32() {
    std::uint32_t bits = U32();
    float v;
    std::memcpy(&v, &bits, 4);
    return v;
  }
  // The length is checked before the string is allocated, so an oversized one from the data costs
  // no memory.
  std::string Text(std::size_t length) {
    if (!Need(length)) return {};
    std::string s(reinterpret_cast<const char*>(data_ + pos_), length);
    pos_ += length;
    return s;
  }

 private:
  // Failure sticks: later reads fail too, so a caller can read several fields and test once. Since
  // pos_ never exceeds size_, the subtraction cannot wrap, whereas pos_ + n could.
  bool Need(std::size_t n) {
    if (failed_ || size_ - pos_ < n) {
      failed_ = true;
      return false;
    }
    return true;
  }
  std::uint64_t Little(int n) {
    if (!Need(static_cast<std::size_t>(n))) return 0;
    std::uint64_t v = 0;
    for (int i = 0; i < n; ++i) v |= static_cast<std::uint64_t>(data_[pos_ + i]) << (8 * i);
    pos_ += static_cast<std::size_t>(n);
    return v;
  }
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
  bool failed_ = false;
};

}  // namespace platform::bundle_format
