/*
 * Encodes float samples as an Ogg Vorbis file with libvorbis in VBR mode at 44100 Hz and quality
 * 0.5. The three header packets go out first and are flushed onto pages of their own. Samples are
 * then fed in chunks of 4096 frames, split from interleaved order into the encoder's per-channel
 * buffers. After each chunk a drain loop turns finished blocks into packets and writes every page
 * that fills. A zero-length write ends the stream, a last drain and flush write the remainder, and
 * the encoder state is cleared.
 */
#include "ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>

namespace {

void writePage(FILE* f, const ogg_page& page) {
    std::fwrite(page.header, 1, page.header_len, f);
    std::fwrite(page.body, 1, page.body_len, f);
}

}  // namespace

void writeOgg(const std::string& path, const std::vector<float>& samples, int channels) {
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file) throw std::runtime_error("cannot write " + path);

    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, channels, 44100, 0.5f) != 0)
        throw std::runtime_error("vorbis encoder refused settings for " + path);
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 0x51564f58);  // fixed serial: identical bytes on every run

    ogg_packet header, comments, codebooks;
    vorbis_analysis_headerout(&vd, &vc, &header, &comments, &codebooks);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comments);
    ogg_stream_packetin(&os, &codebooks);
    // Flushing, rather than pageout, closes the header pages here, so the first audio packet
    // starts on a fresh page.
    ogg_page page;
    while (ogg_stream_flush(&os, &page)) writePage(file.get(), page);

    auto drain = [&] {
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&vd, &packet)) {
                ogg_stream_packetin(&os, &packet);
                while (ogg_stream_pageout(&os, &page)) writePage(file.get(), page);
            }
        }
    };
    // Integer division drops samples that do not fill a whole frame; e.g. 9 stereo samples give 4
    // frames, and the last sample is ignored.
    const long frames = static_cast<long>(samples.size()) / channels;
    const long chunk = 4096;
    for (long start = 0; start < frames; start += chunk) {
        const long n = std::min(chunk, frames - start);
        float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
        // Splits interleaved input: frame i of channel c sits at (start+i)*channels+c, so for
        // stereo with start 0, frame 3 of the second channel reads sample 7.
        for (long i = 0; i < n; ++i)
            for (int c = 0; c < channels; ++c) buffer[c][i] = samples[(start + i) * channels + c];
        vorbis_analysis_wrote(&vd, static_cast<int>(n));
        // Draining after each chunk writes pages as soon as they fill, so encoded data does not
        // pile up inside the stream state.
        drain();
    }
    vorbis_analysis_wrote(&vd, 0);  // end of stream
    drain();
    while (ogg_stream_flush(&os, &page)) writePage(file.get(), page);

    // Clears everything in the reverse order of its setup.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
}
