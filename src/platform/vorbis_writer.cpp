/*
 * Encodes interleaved float samples into an in-memory Ogg Vorbis stream with libvorbisenc.
 * EncodeVorbis checks the channel count, then one Encoder is set up by Init, which writes the
 * three header packets, fed all the audio by Encode, and emptied by Take; the calls only make
 * sense in that order. The Encoder's two readiness flags let its destructor free just the library
 * state that Init got as far as creating, so an early failure return leaks nothing.
 */
#include "platform/vorbis_writer.h"

#include <algorithm>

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
    // The block is cleared before the dsp state it was made from, the reverse of their set-up
    // order.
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
    // Set before the stream is tried, so a failing ogg_stream_init still has the analysis state
    // freed by the destructor.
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
    // Flushing rather than paging out closes the header packets' pages here, so the first audio
    // packet starts a page of its own.
    ogg_page page;
    while (ogg_stream_flush(&os_, &page) != 0) append(page);
    return base::Ok();
  }

  void Encode(std::span<const float> samples, int channels) {
    // Values after the last whole frame are ignored: 10 samples in 3 channels give 3 frames.
    const size_t frames = samples.size() / static_cast<size_t>(channels);
    size_t pos = 0;
    bool eos = false;
    while (!eos) {
      // Audio goes to the library in chunks of at most 4096 frames; once every frame is in, chunk
      // is 0 and the next pass writes zero frames, which marks the end of the stream.
      const size_t chunk = std::min<size_t>(4096, frames - pos);
      if (chunk > 0) {
        float** buf = vorbis_analysis_buffer(&vd_, static_cast<int>(chunk));
        for (size_t i = 0; i < chunk; ++i) {
          // De-interleaves: value (pos + i) * channels + c goes to channel c's buffer at index i.
          for (int c = 0; c < channels; ++c) buf[c][i] = samples[(pos + i) * channels + c];
        }
        vorbis_analysis_wrote(&vd_, static_cast<int>(chunk));
        pos += chunk;
      } else {
        vorbis_analysis_wrote(&vd_, 0);  // end of stream
      }
      // Each finished block is analysed and passed through bitrate management, its packets go into
      // the stream, and every full page is appended; the outer loop ends only once the page
      // carrying the end-of-stream flag has come out.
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

}  // namespace

base::Result<std::vector<uint8_t>> EncodeVorbis(std::span<const float> samples, int channels,
                                                int rate, float quality, int serial,
                                                std::string_view encoder) {
  // A Vorbis header keeps the channel count in one byte, so counts outside 1 to 255 are refused
  // before libvorbis sees them.
  if (channels < 1 || channels > 255) return base::Failf("vorbis: {} channels", channels);
  Encoder enc;
  HV_TRY(enc.Init(channels, rate, quality, serial, encoder));
  enc.Encode(samples, channels);
  return enc.Take();
}

}  // namespace halvenrook::platform
