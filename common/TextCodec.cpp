/*
 * Converts text between UTF-8 and other encodings: iconv handles general conversions and GB2312,
 * and lookup tables handle Windows-1252. The file also validates and repairs UTF-8. ConvertInto
 * drives iconv through a 16 KB output buffer and passes each sequence iconv rejects to a callback.
 * Gb2312XmlEncoder sends only the non-ASCII runs through that path and turns each character GB2312
 * lacks into a numeric character reference. It holds a sequence split between two Append calls in
 * cut_ until the next Append supplies the rest, and Finish must be called last to reject a text
 * that ends inside a sequence. XmlSafeText builds on RepairUtf8, which builds on IsValidUtf8.
 */
#include "TextCodec.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace {

struct IconvHandle {
  iconv_t Handle;
  // iconv_open takes the target encoding first, so from and to are swapped here; its failure value
  // (iconv_t)-1 is turned into a CodecError.
  IconvHandle(const char* from, const char* to) : Handle(iconv_open(to, from)) {
    if (Handle == reinterpret_cast<iconv_t>(-1))
      throw CodecError(std::string("no conversion from ") + from + " to " + to);
  }
  ~IconvHandle() { iconv_close(Handle); }
  IconvHandle(const IconvHandle&) = delete;
  IconvHandle& operator=(const IconvHandle&) = delete;
};

// Length of the UTF-8 sequence that starts with lead; 1 for a stray byte.
size_t Utf8SequenceLength(unsigned char lead) {
  // Decides from the lead byte alone, so a continuation byte (80 to BF) counts as 1; callers that
  // need a valid sequence check it separately.
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// The length comes from s.size(), not from the lead byte, and continuation bytes are not checked;
// callers validate first. For C3 A9: (0x03 << 6) | 0x29 = 0xE9.
uint32_t DecodeUtf8(std::string_view s) {
  auto b = [&](size_t i) { return uint32_t(static_cast<unsigned char>(s[i])); };
  switch (s.size()) {
    case 4: return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
    case 3: return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    case 2: return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    default: return b(0);
  }
}

// Converts bytes through cd and appends the result to out; at a sequence it cannot convert, calls
// onInvalid(offset, out), which may append a substitute to out and returns how many input bytes it
// consumed (0 = fail). Error messages count offsets from base.
template <typename OnInvalid>
void ConvertInto(IconvHandle& cd, std::string_view bytes, std::string& out, const char* from, const char* to,
                 size_t base, OnInvalid onInvalid) {
  // iconv's interface takes a non-const char** and only advances this pointer through the input.
  char* in = const_cast<char*>(bytes.data());
  size_t inLeft = bytes.size();
  char buffer[16384];
  while (inLeft > 0) {
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    // iconv advances in, inLeft, outPtr and outLeft past what it converted even when it fails, so
    // the partial output is appended before the error is examined.
    size_t rc = iconv(cd.Handle, &in, &inLeft, &outPtr, &outLeft);
    out.append(buffer, size_t(outPtr - buffer));
    if (rc != size_t(-1)) continue;
    // E2BIG only means the buffer is full; the loop empties it and goes on. Other errors reach
    // onInvalid at the offending byte.
    if (errno == E2BIG) continue;
    size_t offset = size_t(in - bytes.data());
    size_t consumed = onInvalid(offset, out);
    // Rejects a callback that consumes nothing, which would loop forever, or that claims more
    // bytes than remain.
    if (consumed == 0 || consumed > inLeft)
      throw CodecError("cannot convert text from " + std::string(from) + " to " + to + " at byte " +
                       std::to_string(base + offset));
    in += consumed;
    inLeft -= consumed;
  }
}

// The end of the run of ASCII bytes that starts at from, read eight bytes at a time.
size_t AsciiRunEnd(std::string_view text, size_t from) {
  size_t end = from;
  // memcpy into block avoids an unaligned read. A block with any high bit set stops the fast loop,
  // and the byte loop then finds the exact end. For "abcdefgh" followed by C3, the second block
  // breaks and the run ends at 8.
  for (uint64_t block; end + 8 <= text.size(); end += 8) {
    std::memcpy(&block, text.data() + end, 8);
    if (block & 0x8080808080808080u) break;
  }
  while (end < text.size() && static_cast<unsigned char>(text[end]) < 0x80) ++end;
  return end;
}

// Where a sequence that text ends inside of starts (text.size() when it ends between sequences).
size_t CutSequenceStart(std::string_view text) {
  // Walks back over at most three continuation bytes to the nearest lead byte. For a text ending
  // E4 B8, the lead is 2 bytes back but needs 3, so size - 2 is returned. For a complete E4 B8 AD
  // ending, size is returned.
  for (size_t back = 1; back <= 3 && back <= text.size(); ++back) {
    const unsigned char byte = static_cast<unsigned char>(text[text.size() - back]);
    if ((byte & 0xC0) == 0x80) continue;
    return byte >= 0xC0 && Utf8SequenceLength(byte) > back ? text.size() - back : text.size();
  }
  return text.size();
}

// The characters of Windows-1252's bytes 80 to 9F; its five undefined bytes are the control
// characters of the same value.
constexpr char16_t kWindows1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                           0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                           0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                           0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Writes at most three bytes, which covers every code point its callers pass: bytes up to FF and
// table values up to U+2122.
void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

// The Windows-1252 byte of a character beyond ASCII; -1 when Windows-1252 lacks it.
int Windows1252Byte(uint32_t cp) {
  // Bytes A0 to FF are the same code points. The 80 to 9F range is searched in the table, so
  // 0x20AC gives 0x80 and 0x81 gives 0x81.
  if (cp >= 0xA0 && cp <= 0xFF) return int(cp);
  for (int i = 0; i < 32; ++i)
    if (kWindows1252High[i] == cp) return 0x80 + i;
  return -1;
}

}  // namespace

struct Gb2312XmlEncoder::Converter : IconvHandle {
  Converter() : IconvHandle("UTF-8", "GB2312") {}
};

Gb2312XmlEncoder::Gb2312XmlEncoder(std::string& out) : out_(out) {}

// Defaulted here, where Converter is complete, because unique_ptr<Converter> needs the full type
// to destroy it.
Gb2312XmlEncoder::~Gb2312XmlEncoder() = default;

void Gb2312XmlEncoder::Append(std::string_view utf8) {
  if (!cut_.empty()) {
    // Complete the sequence the last piece ended inside of.
    const size_t missing = Utf8SequenceLength(static_cast<unsigned char>(cut_[0])) - cut_.size();
    const size_t taken = std::min(missing, utf8.size());
    cut_.append(utf8.substr(0, taken));
    utf8.remove_prefix(taken);
    if (taken < missing) return;
    std::string sequence;
    // swap empties cut_ before the joined sequence is converted.
    sequence.swap(cut_);
    AppendWhole(sequence);
  }
  // The unfinished tail, if any, waits in cut_ for the next Append; a call that ends between
  // sequences leaves cut_ empty.
  const size_t whole = CutSequenceStart(utf8);
  AppendWhole(utf8.substr(0, whole));
  cut_.assign(utf8.substr(whole));
}

void Gb2312XmlEncoder::Finish() {
  if (!cut_.empty()) throw CodecError("cannot convert text from UTF-8 to GB2312 at byte " + std::to_string(converted_));
}

void Gb2312XmlEncoder::AppendWhole(std::string_view utf8) {
  // ASCII is the same in both encodings: only the runs of other characters go through iconv.
  size_t i = 0;
  while (i < utf8.size()) {
    size_t ascii = AsciiRunEnd(utf8, i);
    out_.append(utf8.substr(i, ascii - i));
    size_t other = ascii;
    while (other < utf8.size() && static_cast<unsigned char>(utf8[other]) >= 0x80) ++other;
    if (other > ascii) {
      // Opened on the first non-ASCII run, so an all-ASCII text never opens iconv.
      if (!converter_) converter_ = std::make_unique<Converter>();
      const std::string_view run = utf8.substr(ascii, other - ascii);
      // The base converted_ + ascii makes error offsets count over every piece passed to Append,
      // not just this run.
      ConvertInto(*converter_, run, out_, "UTF-8", "GB2312", converted_ + ascii, [&](size_t offset, std::string& out) {
        const size_t length = Utf8SequenceLength(static_cast<unsigned char>(run[offset]));
        // A sequence that is cut off or not valid UTF-8 returns 0, so ConvertInto throws. A valid
        // character GB2312 lacks is written in decimal; code point 0x20AC would become &#8364;.
        if (offset + length > run.size() || !IsValidUtf8(run.substr(offset, length))) return size_t(0);
        out += "&#" + std::to_string(DecodeUtf8(run.substr(offset, length))) + ";";
        return length;
      });
    }
    i = other;
  }
  // Counts bytes handed to AppendWhole; Finish reports this count as the offset where the
  // unfinished sequence starts.
  converted_ += utf8.size();
}

std::string ConvertText(std::string_view bytes, const char* from, const char* to) {
  IconvHandle cd(from, to);
  std::string out;
  // Reserves half as much again as the input plus 16 bytes; out still grows beyond that when
  // needed.
  out.reserve(bytes.size() + bytes.size() / 2 + 16);
  // A callback that always returns 0 makes the first sequence iconv rejects throw, with its offset
  // counted from byte 0.
  ConvertInto(cd, bytes, out, from, to, 0, [](size_t, std::string&) { return size_t(0); });
  return out;
}

std::string Utf8ToGb2312Xml(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  Gb2312XmlEncoder encoder(out);
  encoder.Append(utf8);
  // Finish rejects a text whose last sequence is incomplete, which Append alone would silently
  // hold in cut_.
  encoder.Finish();
  return out;
}

std::string Windows1252ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  for (size_t i = 0; i < bytes.size();) {
    const size_t ascii = AsciiRunEnd(bytes, i);
    out.append(bytes.substr(i, ascii - i));
    for (i = ascii; i < bytes.size() && static_cast<unsigned char>(bytes[i]) >= 0x80; ++i) {
      const unsigned char byte = static_cast<unsigned char>(bytes[i]);
      // Bytes 80 to 9F go through the table and A0 to FF keep their value. For example, 0x80
      // becomes U+20AC, written as E2 82 AC.
      AppendUtf8(out, byte < 0xA0 ? kWindows1252High[byte - 0x80] : byte);
    }
  }
  return out;
}

std::string Utf8ToWindows1252(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (size_t i = 0; i < utf8.size();) {
    const size_t ascii = AsciiRunEnd(utf8, i);
    out.append(utf8.substr(i, ascii - i));
    // Moves i to the end of the ASCII run and stops once that run reaches the end of the text.
    if ((i = ascii) == utf8.size()) break;
    const size_t length = Utf8SequenceLength(static_cast<unsigned char>(utf8[i]));
    const std::string_view sequence = utf8.substr(i, length);
    // A sequence cut off by the end of the text, invalid UTF-8, or a character outside
    // Windows-1252 all give -1, which throws with the sequence's offset.
    const int byte = sequence.size() == length && IsValidUtf8(sequence) ? Windows1252Byte(DecodeUtf8(sequence)) : -1;
    if (byte < 0) throw CodecError("cannot convert text from UTF-8 to Windows-1252 at byte " + std::to_string(i));
    out += char(byte);
    i += length;
  }
  return out;
}

bool IsValidUtf8(std::string_view bytes) {
  size_t i = 0;
  // ASCII runs are skipped eight bytes at a time; each other byte must lead a valid sequence.
  while ((i = AsciiRunEnd(bytes, i)) < bytes.size()) {
    unsigned char lead = static_cast<unsigned char>(bytes[i]);
    // Leads below C2 (continuation bytes, plus C0 and C1, which only start overlong forms) and
    // above F4 get length 0 and fail.
    size_t length = lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
    if (length == 0 || i + length > bytes.size()) return false;
    for (size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return false;
    uint32_t cp = DecodeUtf8(bytes.substr(i, length));
    // Rejects overlong three- and four-byte forms, code points above 10FFFF, and surrogates. E0 80
    // 80 decodes to 0, which is below 0x800, so it fails.
    if ((length == 3 && cp < 0x800) || (length == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF))
      return false;
    i += length;
  }
  return true;
}

std::string RepairUtf8(std::string_view bytes) {
  // Valid input is returned as a copy unchanged, without the byte-by-byte pass.
  if (IsValidUtf8(bytes)) return std::string(bytes);
  std::string out;
  out.reserve(bytes.size() + 8);
  size_t i = 0;
  while (i < bytes.size()) {
    size_t length = Utf8SequenceLength(static_cast<unsigned char>(bytes[i]));
    // A valid sequence is copied whole. Otherwise one byte becomes U+FFFD (EF BF BD) and scanning
    // resumes at the next byte, so C3 41 becomes EF BF BD 41.
    if (i + length <= bytes.size() && IsValidUtf8(bytes.substr(i, length))) {
      out.append(bytes.substr(i, length));
      i += length;
    } else {
      out += "\xEF\xBF\xBD";
      ++i;
    }
  }
  return out;
}

std::string XmlSafeText(std::string_view bytes) {
  // After repair the text is valid UTF-8, so a byte below 0x20 is always a whole character and EF
  // BF BE/BF can only be U+FFFE/U+FFFF.
  const std::string text = RepairUtf8(bytes);
  const std::string_view view(text);
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < view.size(); ++i) {
    const unsigned char byte = static_cast<unsigned char>(view[i]);
    if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') {
      out += "\xEF\xBF\xBD";
    } else if (view.substr(i, 3) == "\xEF\xBF\xBE" || view.substr(i, 3) == "\xEF\xBF\xBF") {
      out += "\xEF\xBF\xBD";
      // Skips the last two bytes of the three-byte sequence just replaced.
      i += 2;
    } else {
      out += char(byte);
    }
  }
  return out;
}
