#include "tools/mkdemo/vorbis.h"

#include <algorithm>

#include <vorbis/vorbisenc.h>

namespace halvenrook::tools::mkdemo {

namespace {

// Owns the libvorbis and libogg state of one encode.
class Encoder {
 public:
  Encoder() {
    vorbis_info_init(&vi_);
    vorbis_comment_init(&vc_);
  }
  ~Encoder() {
    if (stream_ready_) ogg_stream_clear(&os_);
    if (analysis_ready_) {
      vorbis_block_clear(&vb_);
      vorbis_dsp_clear(&vd_);
    }
    vorbis_comment_clear(&vc_);
    vorbis_info_clear(&vi_);
  }
  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  base::Status Init(float quality, int serial) {
    if (vorbis_encode_init_vbr(&vi_, 2, kSampleRate, quality) != 0) {
      return base::Failf("vorbis: encoder set-up failed (quality {})", quality);
    }
    vorbis_comment_add_tag(&vc_, "ENCODER", "halvenrook-mkdemo");
    if (vorbis_analysis_init(&vd_, &vi_) != 0 || vorbis_block_init(&vd_, &vb_) != 0) {
      return base::Fail(base::Error::New("vorbis: analysis set-up failed"));
    }
    analysis_ready_ = true;
    if (ogg_stream_init(&os_, serial) != 0)
      return base::Fail(base::Error::New("vorbis: ogg stream set-up failed"));
    stream_ready_ = true;
    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd_, &vc_, &header, &comments, &codebooks);
    ogg_stream_packetin(&os_, &header);
    ogg_stream_packetin(&os_, &comments);
    ogg_stream_packetin(&os_, &codebooks);
    ogg_page page;
    while (ogg_stream_flush(&os_, &page) != 0) Append(page);
    return base::Ok();
  }

  void Encode(const Loop& loop) {
    const auto& l = loop.Left();
    const auto& r = loop.Right();
    const int64_t n = loop.Frames();
    int64_t pos = 0;
    bool eos = false;
    while (!eos) {
      const int64_t chunk = std::min<int64_t>(4096, n - pos);
      if (chunk > 0) {
        float** buf = vorbis_analysis_buffer(&vd_, static_cast<int>(chunk));
        for (int64_t i = 0; i < chunk; ++i) {
          buf[0][i] = l[pos + i];
          buf[1][i] = r[pos + i];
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
            Append(page);
            if (ogg_page_eos(&page) != 0) eos = true;
          }
        }
      }
    }
  }

  std::vector<uint8_t> Take() { return std::move(out_); }

 private:
  void Append(const ogg_page& page) {
    out_.insert(out_.end(), page.header, page.header + page.header_len);
    out_.insert(out_.end(), page.body, page.body + page.body_len);
  }

  vorbis_info vi_{};
  vorbis_comment vc_{};
  vorbis_dsp_state vd_{};
  vorbis_block vb_{};
  ogg_stream_state os_{};
  bool analysis_ready_ = false;
  bool stream_ready_ = false;
  std::vector<uint8_t> out_;
};

}  // namespace

base::Result<std::vector<uint8_t>> EncodeOggVorbis(const Loop& loop, float quality, int serial) {
  Encoder enc;
  HV_TRY(enc.Init(quality, serial));
  enc.Encode(loop);
  return enc.Take();
}

}  // namespace halvenrook::tools::mkdemo
