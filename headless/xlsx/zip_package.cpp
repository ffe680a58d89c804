#include "headless/xlsx/zip_package.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "headless/platform/side_by_side.h"
#include "runtime/runtime_error.h"

namespace palvex::headless {
namespace {

constexpr uint32_t kLocalHeader = 0x04034b50, kCentralHeader = 0x02014b50, kEndOfDirectory = 0x06054b50;
constexpr uint16_t kDataDescriptorFlag = 0x0008;
constexpr uint16_t kStored = 0, kDeflated = 8;
// A part is deflated in pieces of this size side by side; each piece starts from the window of
// text before it, so the pieces cost hardly any compression.
constexpr size_t kPiece = size_t{1} << 18, kWindow = size_t{1} << 15;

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

// One piece of a part's deflated stream: `size` bytes of text, compressed as going on from the
// `window` bytes of text before it. A piece but the last ends on a byte boundary (a sync flush),
// so that the pieces joined are one stream.
struct Piece {
  std::string packed;
  uint32_t crc = 0;
  size_t length = 0;  // of the text it holds
};
Piece DeflatePiece(const std::string& path, const char* window, size_t windowSize, const char* text, size_t size,
                   bool last) {
  z_stream z{};
  if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    Fail(path, "the compressor cannot start");
  if (windowSize > 0 &&
      deflateSetDictionary(&z, reinterpret_cast<const Bytef*>(window), static_cast<uInt>(windowSize)) != Z_OK) {
    deflateEnd(&z);
    Fail(path, "the compressor cannot start");
  }
  Piece piece;
  piece.length = size;
  // The bound holds for a finished stream; a sync flush adds an empty block of five bytes.
  piece.packed.assign(deflateBound(&z, static_cast<uLong>(size)) + 16, '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text));
  z.avail_in = static_cast<uInt>(size);
  z.next_out = reinterpret_cast<Bytef*>(piece.packed.data());
  z.avail_out = static_cast<uInt>(piece.packed.size());
  const int rc = deflate(&z, last ? Z_FINISH : Z_SYNC_FLUSH);
  const bool done = last ? rc == Z_STREAM_END : rc == Z_OK && z.avail_in == 0 && z.avail_out > 0;
  piece.packed.resize(z.total_out);
  piece.packed.shrink_to_fit();  // the bound is the text's size; what is kept is far less
  deflateEnd(&z);
  if (!done) Fail(path, "a part cannot be compressed");
  piece.crc = static_cast<uint32_t>(crc32(0L, reinterpret_cast<const Bytef*>(text), static_cast<uInt>(size)));
  return piece;
}

// The pieces `from`..`to` of `text` (whose first `deflated` bytes went into earlier pieces and
// serve only as their window), deflated side by side; the piece that reaches the text's end is
// the stream's last when `finished`.
void DeflatePieces(const std::string& path, const std::string& text, size_t deflated, bool finished,
                   std::vector<Piece>& pieces) {
  const size_t first = pieces.size();
  // Unless finished, a byte at least is left over, so that the stream's last piece is never empty.
  const size_t rest = text.size() - deflated;
  const size_t count = finished ? std::max<size_t>(1, (rest + kPiece - 1) / kPiece) : (rest == 0 ? 0 : (rest - 1) / kPiece);
  pieces.resize(first + count);
  std::vector<std::function<void()>> deflates;
  for (size_t k = 0; k < count; ++k)
    deflates.push_back([&, k] {
      const size_t from = deflated + k * kPiece, to = std::min(text.size(), from + kPiece);
      const size_t window = std::min(from, kWindow);
      pieces[first + k] = DeflatePiece(path, text.data() + from - window, window, text.data() + from, to - from,
                                       finished && to == text.size());
    });
  RunSideBySide(deflates);
}

// A part's new content deflated as it is handed on: a few pieces' text at a time is held, with
// the window the next piece goes on from.
class StreamedPart {
 public:
  StreamedPart(const std::string& path, std::vector<Piece>& pieces) : path_(path), pieces_(pieces) {}
  void Write(std::string_view piece) {
    text_.append(piece);
    if (text_.size() - deflated_ >= kBatch) Deflate(false);
  }
  size_t Finish() {
    Deflate(true);
    return size_;
  }

 private:
  static constexpr size_t kBatch = 8 * kPiece;
  void Deflate(bool finished) {
    const size_t before = pieces_.size();
    DeflatePieces(path_, text_, deflated_, finished, pieces_);
    size_t done = 0;
    for (size_t k = before; k < pieces_.size(); ++k) done += pieces_[k].length;
    size_ += done;
    const size_t end = deflated_ + done, keep = std::min(end, kWindow);
    text_.erase(0, end - keep);
    deflated_ = keep;
  }
  const std::string& path_;
  std::vector<Piece>& pieces_;
  std::string text_;
  size_t deflated_ = 0;  // bytes at the start of text_ that went into pieces already
  size_t size_ = 0;      // the content's length so far
};

// A part of the package: its directory record and local record, and what is written for it.
struct Part {
  size_t local = 0, next = 0;  // the local record runs to `next`, a data descriptor included
  std::string record, name;
  bool wanted = false, changed = false;
  std::string text;  // the content, when wanted
  std::vector<Piece> pieces;  // the edited content deflated
  size_t size = 0;  // the edited content's length
};

size_t PackedSize(const Part& p) {
  size_t size = 0;
  for (const Piece& piece : p.pieces) size += piece.packed.size();
  return size;
}

// Appends the part's edited content as a new local record (header, name, data) and lets its
// pieces go; `record` gets its directory record's new sizes, checksum and method.
void AppendEditedRecord(const std::string& zip, Part& p, std::string& out) {
  const size_t packedSize = PackedSize(p);
  uint32_t crc = 0;
  for (size_t k = 0; k < p.pieces.size(); ++k) {
    const Piece& piece = p.pieces[k];
    crc = k == 0 ? piece.crc : static_cast<uint32_t>(crc32_combine(crc, piece.crc, static_cast<z_off_t>(piece.length)));
  }
  std::string header = zip.substr(p.local, 30);
  const uint32_t flags = Read16(p.record, 8) & ~kDataDescriptorFlag;
  for (std::string* h : {&header, &p.record}) {
    const size_t shift = (h == &p.record) ? 2 : 0;  // the directory record has "version made by" first
    Put16(*h, 6 + shift, flags);
    Put16(*h, 8 + shift, kDeflated);
    Put32(*h, 14 + shift, crc);
    Put32(*h, 18 + shift, static_cast<uint32_t>(packedSize));
    Put32(*h, 22 + shift, static_cast<uint32_t>(p.size));
  }
  Put16(header, 26, static_cast<uint32_t>(p.name.size()));
  Put16(header, 28, 0);
  out += header;
  out += p.name;
  for (Piece& piece : p.pieces) {
    out += piece.packed;
    std::string().swap(piece.packed);
  }
}


// The parts in the order of the directory, each with its directory record and name.
std::vector<Part> ReadParts(const std::string& path, const std::string& zip, size_t& end) {
  if (zip.size() < 22) Fail(path, "it is no zip file");
  end = zip.size() - 22;
  while (Read32(zip, end) != kEndOfDirectory) {
    if (end == 0 || zip.size() - end > 22 + 0xFFFF) Fail(path, "it is no zip file");
    --end;
  }
  const uint32_t count = Read16(zip, end + 10);
  const size_t directory = Read32(zip, end + 16);
  if (count == 0xFFFF || directory == 0xFFFFFFFF || directory >= end) Fail(path, "its directory cannot be read");

  std::vector<Part> parts;
  size_t at = directory;
  for (uint32_t i = 0; i < count; ++i) {
    if (at + 46 > end || Read32(zip, at) != kCentralHeader) Fail(path, "its directory is damaged");
    Part p;
    p.local = Read32(zip, at + 42);
    p.next = directory;
    p.record = zip.substr(at, 46 + Read16(zip, at + 28) + Read16(zip, at + 30) + Read16(zip, at + 32));
    p.name = p.record.substr(46, Read16(p.record, 28));
    at += p.record.size();
    parts.push_back(std::move(p));
  }
  // Each part's local record runs from its offset to the next part's (or to the directory), so
  // that a data descriptor after the data is copied with it.
  for (Part& p : parts) {
    for (const Part& q : parts)
      if (q.local > p.local && q.local < p.next) p.next = q.local;
    if (p.local + 30 > p.next || Read32(zip, p.local) != kLocalHeader) Fail(path, "the part " + p.name + " is damaged");
  }
  return parts;
}

// The part's content as stored, inflated when it is deflated.
std::string ContentOf(const std::string& path, const std::string& zip, const Part& p) {
  const size_t data = p.local + 30 + Read16(zip, p.local + 26) + Read16(zip, p.local + 28);
  const uint32_t method = Read16(p.record, 10), packed = Read32(p.record, 20), size = Read32(p.record, 24);
  if (data + packed > p.next) Fail(path, "the part " + p.name + " is damaged");
  const std::string stored = zip.substr(data, packed);
  if (method == kDeflated) return Inflate(path, stored, size);
  if (method == kStored) return stored;
  Fail(path, "the part " + p.name + " is compressed in an unknown way");
}

}  // namespace

std::string EditedPackage(const std::string& zip, const std::string& path, const PackageEditor& editor) {
  size_t end = 0;
  std::vector<Part> parts = ReadParts(path, zip, end);

  // The parts are edited side by side, then deflated side by side piece by piece; a rewritten
  // part is deflated while it is written.
  std::vector<std::function<void()>> edits;
  for (Part& p : parts) {
    p.wanted = editor.wants(p.name);
    if (p.wanted)
      edits.push_back([&] {
        const std::string content = ContentOf(path, zip, p);
        if (editor.rewrite) {
          StreamedPart streamed(path, p.pieces);
          if (editor.rewrite(p.name, content, [&](std::string_view piece) { streamed.Write(piece); })) {
            p.size = streamed.Finish();
            p.changed = true;
            return;
          }
        }
        p.text = content;
        p.changed = editor.edit(p.name, p.text);
      });
  }
  RunSideBySide(edits);
  for (Part& p : parts) {
    if (!p.changed || !p.pieces.empty()) continue;
    DeflatePieces(path, p.text, 0, true, p.pieces);
    p.size = p.text.size();
    std::string().swap(p.text);
  }

  // The copy is made in one piece of memory of its final size: a result sheet's part is tens of
  // megabytes even deflated.
  std::string out, central;
  size_t size = 0;
  for (const Part& p : parts) size += p.changed ? 30 + p.name.size() + PackedSize(p) : p.next - p.local;
  for (const Part& p : parts) size += p.record.size();
  out.reserve(size + 22);
  for (Part& p : parts) {
    const size_t offset = out.size();
    if (p.changed)
      AppendEditedRecord(zip, p, out);
    else
      out.append(zip, p.local, p.next - p.local);
    Put32(p.record, 42, static_cast<uint32_t>(offset));
    central += p.record;
  }
  std::string tail = zip.substr(end, 22);
  Put32(tail, 12, static_cast<uint32_t>(central.size()));
  Put32(tail, 16, static_cast<uint32_t>(out.size()));
  Put16(tail, 20, 0);
  out += central;
  out += tail;
  return out;
}

}  // namespace palvex::headless
