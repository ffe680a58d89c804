#include "headless/zip_package.h"

#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "runtime/runtime_error.h"

namespace palvex::headless {
namespace {

constexpr uint32_t kLocalHeader = 0x04034b50, kCentralHeader = 0x02014b50, kEndOfDirectory = 0x06054b50;
constexpr uint16_t kDataDescriptorFlag = 0x0008;
constexpr uint16_t kStored = 0, kDeflated = 8;

[[noreturn]] void Fail(const std::string& path, const std::string& why) {
  RaiseError(kErrHost, "The workbook " + path + " cannot be completed: " + why + ".");
}

uint32_t Read16(const std::string& b, size_t at) {
  return static_cast<uint8_t>(b[at]) | static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8;
}
uint32_t Read32(const std::string& b, size_t at) { return Read16(b, at) | Read16(b, at + 2) << 16; }
void Put16(std::string& b, size_t at, uint32_t v) {
  b[at] = static_cast<char>(v & 0xFF);
  b[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}
void Put32(std::string& b, size_t at, uint32_t v) {
  Put16(b, at, v & 0xFFFF);
  Put16(b, at + 2, v >> 16);
}

std::string Inflate(const std::string& path, const std::string& data, uint32_t size) {
  std::string out(size, '\0');
  z_stream z{};
  if (inflateInit2(&z, -MAX_WBITS) != Z_OK) Fail(path, "the decompressor cannot start");
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
  z.avail_in = static_cast<uInt>(data.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  const int rc = inflate(&z, Z_FINISH);
  inflateEnd(&z);
  if (rc != Z_STREAM_END || z.total_out != size) Fail(path, "a part is damaged");
  return out;
}

std::string Deflate(const std::string& path, const std::string& text) {
  z_stream z{};
  if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    Fail(path, "the compressor cannot start");
  std::string out(deflateBound(&z, static_cast<uLong>(text.size())), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  z.avail_in = static_cast<uInt>(text.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  const int rc = deflate(&z, Z_FINISH);
  deflateEnd(&z);
  if (rc != Z_STREAM_END) Fail(path, "a part cannot be compressed");
  out.resize(z.total_out);
  return out;
}

std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  if (!in) Fail(path, "it cannot be read back");
  return text.str();
}

}  // namespace

void EditPackageParts(const std::string& path, const PackageEditor& editor) {
  const std::string zip = ReadWhole(path);
  if (zip.size() < 22) Fail(path, "it is no zip file");
  size_t end = zip.size() - 22;
  while (Read32(zip, end) != kEndOfDirectory) {
    if (end == 0 || zip.size() - end > 22 + 0xFFFF) Fail(path, "it is no zip file");
    --end;
  }
  const uint32_t count = Read16(zip, end + 10);
  const size_t directory = Read32(zip, end + 16);
  if (count == 0xFFFF || directory == 0xFFFFFFFF || directory >= end) Fail(path, "its directory cannot be read");

  // Each part's local record runs from its offset to the next part's (or to the directory), so
  // that a data descriptor after the data is copied with it.
  struct Part {
    size_t central, local, next;
  };
  std::vector<Part> parts;
  size_t at = directory;
  for (uint32_t i = 0; i < count; ++i) {
    if (at + 46 > end || Read32(zip, at) != kCentralHeader) Fail(path, "its directory is damaged");
    parts.push_back({at, Read32(zip, at + 42), directory});
    at += 46 + Read16(zip, at + 28) + Read16(zip, at + 30) + Read16(zip, at + 32);
  }
  for (Part& p : parts)
    for (const Part& q : parts)
      if (q.local > p.local && q.local < p.next) p.next = q.local;

  std::string out, central;
  out.reserve(zip.size() + 4096);
  for (const Part& p : parts) {
    std::string record = zip.substr(
        p.central, 46 + Read16(zip, p.central + 28) + Read16(zip, p.central + 30) + Read16(zip, p.central + 32));
    const std::string name = record.substr(46, Read16(record, 28));
    if (p.local + 30 > p.next || Read32(zip, p.local) != kLocalHeader) Fail(path, "the part " + name + " is damaged");
    const size_t data = p.local + 30 + Read16(zip, p.local + 26) + Read16(zip, p.local + 28);
    const uint32_t method = Read16(record, 10), packed = Read32(record, 20), size = Read32(record, 24);
    std::string text;
    bool changed = false;
    if (editor.wants(name)) {
      if (data + packed > p.next) Fail(path, "the part " + name + " is damaged");
      const std::string stored = zip.substr(data, packed);
      if (method == kDeflated)
        text = Inflate(path, stored, size);
      else if (method == kStored)
        text = stored;
      else
        Fail(path, "the part " + name + " is compressed in an unknown way");
      changed = editor.edit(name, text);
    }
    Put32(record, 42, static_cast<uint32_t>(out.size()));
    if (!changed) {
      out.append(zip, p.local, p.next - p.local);
    } else {
      const std::string packedText = Deflate(path, text);
      const uint32_t crc = crc32(0L, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size()));
      std::string header = zip.substr(p.local, 30);
      const uint32_t flags = Read16(record, 8) & ~kDataDescriptorFlag;
      for (std::string* h : {&header, &record}) {
        const size_t shift = (h == &record) ? 2 : 0;  // the directory record has "version made by" first
        Put16(*h, 6 + shift, flags);
        Put16(*h, 8 + shift, kDeflated);
        Put32(*h, 14 + shift, crc);
        Put32(*h, 18 + shift, static_cast<uint32_t>(packedText.size()));
        Put32(*h, 22 + shift, static_cast<uint32_t>(text.size()));
      }
      Put16(header, 26, static_cast<uint32_t>(name.size()));
      Put16(header, 28, 0);
      out += header;
      out += name;
      out += packedText;
    }
    central += record;
  }
  std::string tail = zip.substr(end, 22);
  Put32(tail, 12, static_cast<uint32_t>(central.size()));
  Put32(tail, 16, static_cast<uint32_t>(out.size()));
  Put16(tail, 20, 0);
  out += central;
  out += tail;

  const std::string partial = path + ".part";
  {
    std::ofstream file(partial, std::ios::binary | std::ios::trunc);
    file.write(out.data(), static_cast<std::streamsize>(out.size()));
    file.close();
    if (!file) {
      std::error_code ignored;
      std::filesystem::remove(partial, ignored);
      Fail(path, "the edited copy cannot be written");
    }
  }
  std::error_code error;
  std::filesystem::rename(partial, path, error);
  if (error) {
    std::filesystem::remove(partial, error);
    Fail(path, "the edited copy cannot replace it");
  }
}

}  // namespace palvex::headless
