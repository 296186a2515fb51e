/*
 * Encodes float samples into an in-memory Ogg Vorbis stream, and edits the pages of finished Ogg
 * data in place. Encoder is used by EncodeVorbis through Init, Encode and Take, in that order.
 * pages() finds the run of whole pages at the start of a buffer from their fixed headers and
 * lacing tables; SetLastGranule and MendOggChecksums both work from that list, and each goes
 * through mend(), which rewrites a page's CRC so that readers still accept the page after its
 * bytes change.
 */
#include "platform/vorbiswriter/vorbis_writer.h"

#include <algorithm>
#include <cstring>

#include <vorbis/vorbisenc.h>

namespace halvenrook::platform {

namespace {

// Owns the libvorbis and libogg state of one encode.
class Encoder {
 public:
  Encoder() {
    vorbis_info_init(&vi_);
    vorbis_comment_init(&vc_);
  }
  ~Encoder() {
    if (streamReady_) ogg_stream_clear(&os_);
    if (analysisReady_) {
      vorbis_block_clear(&vb_);
      vorbis_dsp_clear(&vd_);
    }
    vorbis_comment_clear(&vc_);
    vorbis_info_clear(&vi_);
  }
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  base::Status Init(int channels, int rate, float quality, int serial, std::string_view encoder) {
    if (vorbis_encode_init_vbr(&vi_, channels, rate, quality) != 0) {
      return base::Failf("vorbis: encoder set-up failed ({} channels, {} Hz, quality {})", channels,
                         rate, quality);
    }
    if (!encoder.empty()) {
      vorbis_comment_add_tag(&vc_, "ENCODER", std::string(encoder).c_str());
    }
    if (vorbis_analysis_init(&vd_, &vi_) != 0 || vorbis_block_init(&vd_, &vb_) != 0) {
      return base::Fail(base::Error::New("vorbis: analysis set-up failed"));
    }
    // Set before the stream set-up, so the destructor frees the analysis state even when
    // ogg_stream_init fails.
    analysisReady_ = true;
    if (ogg_stream_init(&os_, serial) != 0) {
      return base::Fail(base::Error::New("vorbis: ogg stream set-up failed"));
    }
    streamReady_ = true;
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd_, &vc_, &header, &comments, &codebooks);
    ogg_stream_packetin(&os_, &header);
    ogg_stream_packetin(&os_, &comments);
    ogg_stream_packetin(&os_, &codebooks);
    // ogg_stream_flush forces the header packets out on pages of their own before any audio is
    // added.
    ogg_page page;
    while (ogg_stream_flush(&os_, &page) != 0) append(page);
    return base::Ok();
  }

  void Encode(std::span<const float> samples, int channels) {
    // Values past the last whole frame are dropped by this division.
    const size_t frames = samples.size() / static_cast<size_t>(channels);
    size_t pos = 0;
    bool eos = false;
    while (!eos) {
      // When pos reaches frames, chunk is 0 and the end of stream is signalled; passes go on until
      // the page flagged end-of-stream has been appended.
      const size_t chunk = std::min<size_t>(4096, frames - pos);
      if (chunk > 0) {
        float** buf = vorbis_analysis_buffer(&vd_, static_cast<int>(chunk));
        for (size_t i = 0; i < chunk; ++i) {
          for (int c = 0; c < channels; ++c) buf[c][i] = samples[(pos + i) * channels + c];
        }
        vorbis_analysis_wrote(&vd_, static_cast<int>(chunk));
        pos += chunk;
      } else {
        vorbis_analysis_wrote(&vd_, 0);  // end of stream
      }
      while (vorbis_analysis_blockout(&vd_, &vb_) == 1) {
        vorbis_analysis(&vb_, nullptr);
        vorbis_bitrate_addblock(&vb_);
        ogg_packet packet;
        while (vorbis_bitrate_flushpacket(&vd_, &packet) != 0) {
          ogg_stream_packetin(&os_, &packet);
          ogg_page page;
          while (ogg_stream_pageout(&os_, &page) != 0) {
            append(page);
            if (ogg_page_eos(&page) != 0) eos = true;
          }
        }
      }
    }
  }

  std::vector<uint8_t> Take() { return std::move(out_); }

 private:
  void append(const ogg_page& page) {
    out_.insert(out_.end(), page.header, page.header + page.header_len);
    out_.insert(out_.end(), page.body, page.body + page.body_len);
  }

  vorbis_info vi_{};
  vorbis_comment vc_{};
  vorbis_dsp_state vd_{};
  vorbis_block vb_{};
  ogg_stream_state os_{};
  bool analysisReady_ = false;
  bool streamReady_ = false;
  std::vector<uint8_t> out_;
};

// Offsets within an Ogg page header.
constexpr size_t kPageGranule = 6;
// Byte 26 holds the number of lacing values, which follow at byte 27, right after the 27-byte
// fixed header; each lacing value adds that many bytes to the page body.
constexpr size_t kPageSegments = 26;
constexpr size_t kPageFixedHeader = 27;

// Where one whole Ogg page lies in a file.
struct page {
  // Offset of the page's "OggS" capture pattern.
  size_t at = 0;
  // The fixed 27 bytes plus one lacing byte per segment.
  size_t headerLen = 0;
  // The sum of the page's lacing values.
  size_t bodyLen = 0;
};

// The whole pages at the start of data, up to the first byte that does not begin one.
std::vector<page> pages(std::span<const uint8_t> data) {
  std::vector<page> out;
  size_t pos = 0;
  // The walk stops at the first position without 27 bytes left or without "OggS"; pos only moves
  // past pages already checked to fit, so it never passes data.size() and the subtractions cannot
  // wrap.
  while (data.size() - pos >= kPageFixedHeader && std::memcmp(&data[pos], "OggS", 4) == 0) {
    const size_t segments = data[pos + kPageSegments];
    if (data.size() - pos < kPageFixedHeader + segments) break;
    size_t body = 0;
    // For example lacing values 255, 255 and 12 give a 522-byte body and a 30-byte header.
    for (size_t i = 0; i < segments; ++i) body += data[pos + kPageFixedHeader + i];
    // A page whose body runs past the end of the data ends the list instead of being an error.
    if (data.size() - pos - kPageFixedHeader - segments < body) break;
    out.push_back({pos, kPageFixedHeader + segments, body});
    pos += kPageFixedHeader + segments + body;
  }
  return out;
}

// Sets the page's checksum to match its bytes.
void mend(std::span<uint8_t> data, const page& p) {
  uint8_t* header = data.data() + p.at;
  // The ogg_page points into the data's own bytes, so ogg_page_checksum_set writes the new CRC
  // straight into the header at byte 22.
  ogg_page og{header, static_cast<long>(p.headerLen), header + p.headerLen,
              static_cast<long>(p.bodyLen)};
  ogg_page_checksum_set(&og);
}

}  // namespace

base::Status SetLastGranule(std::vector<uint8_t>& file, int64_t granule) {
  const std::vector<page> found = pages(file);
  if (found.empty()) return base::Fail(base::Error::New("ogg: no pages"));
  const page& last = found.back();
  // The found pages must reach exactly the end of the file; trailing bytes or a cut-off page fail,
  // naming the first byte not covered by a whole page.
  if (last.at + last.headerLen + last.bodyLen != file.size()) {
    return base::Failf("ogg: no page at byte {}", last.at + last.headerLen + last.bodyLen);
  }
  // Written little-endian over bytes 6 to 13: granule 0x1234 becomes 34 12 00 00 00 00 00 00, and
  // through the unsigned cast -1 becomes eight 0xFF bytes.
  for (size_t i = 0; i < 8; ++i) {
    file[last.at + kPageGranule + i] =
        static_cast<uint8_t>(static_cast<uint64_t>(granule) >> (8 * i));
  }
  // The new granule makes the old CRC wrong, so it is recomputed.
  mend(file, last);
  return base::Ok();
}

size_t MendOggChecksums(std::span<uint8_t> data) {
  const std::vector<page> found = pages(data);
  // Returns how many whole pages were found and mended; bytes after them are left as they are, and
  // data that does not start with a page gives 0.
  for (const page& p : found) mend(data, p);
  return found.size();
}

base::Result<std::vector<uint8_t>> EncodeVorbis(std::span<const float> samples, int channels,
                                                int rate, float quality, int serial,
                                                std::string_view encoder) {
  // The one-byte channel count of a Vorbis header bounds this range.
  if (channels < 1 || channels > 255) return base::Failf("vorbis: {} channels", channels);
  Encoder enc;
  HV_TRY(enc.Init(channels, rate, quality, serial, encoder));
  enc.Encode(samples, channels);
  return enc.Take();
}

}  // namespace halvenrook::platform
