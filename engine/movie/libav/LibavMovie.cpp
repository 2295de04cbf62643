// The movie plug-in: MovieBackend over libavformat, libavcodec and libswscale / libswresample.
// Built as librh_movie.so and opened by MovieDecoder when a movie is first opened.
#include "engine/movie/MovieBackend.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <memory>

namespace engine {

namespace {

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return text;
}

// Opens the decoder of the best stream of `type`; answers its index, or a negative code.
int OpenStream(AVFormatContext* format, AVMediaType type, AVCodecContext** codec) {
    const AVCodec* decoder = nullptr;
    int index = av_find_best_stream(format, type, -1, -1, &decoder, 0);
    if (index < 0) return index;
    AVCodecContext* ctx = avcodec_alloc_context3(decoder);
    if (!ctx) return AVERROR(ENOMEM);
    int rc = avcodec_parameters_to_context(ctx, format->streams[index]->codecpar);
    if (rc >= 0) rc = avcodec_open2(ctx, decoder, nullptr);
    if (rc < 0) {
        // The context passes to the caller only on success; on failure it is freed here and *codec
        // stays untouched.
        avcodec_free_context(&ctx);
        return rc;
    }
    *codec = ctx;
    return index;
}

}  // namespace

// State of one open movie. Packets go from the demuxer into the decoder, a decoded frame waits in
// pending until it is due, and Convert writes it to pixels. The struct owns the libav pointers but
// does not free them itself: LibavMovie::Close must do so before it overwrites the struct.
struct Impl {
    AVFormatContext* format = nullptr;
    AVCodecContext* video = nullptr;
    int stream = -1;
    AVPacket* packet = nullptr;
    AVFrame* pending = nullptr;  // decoded, not yet due
    bool hasPending = false;
    // The demuxer has no more packets, though the decoder may still hold frames.
    bool endOfInput = false;
    // The decoder has given its last frame too, so AdvanceTo stops asking.
    bool drained = false;
    SwsContext* scaler = nullptr;
    std::vector<uint8_t> pixels;
    // Counts conversions, not decoded frames; 0 also tells AdvanceTo that the first frame is still
    // owed.
    int64_t shown = 0;
    int64_t duration = 0;
    std::string file;

    // Decodes the next frame into `pending`; false at the end of the stream.
    bool DecodeNext() {
        while (true) {
            // One packet may yield several frames or none, so the decoder is emptied first and fed
            // only when it answers EAGAIN.
            int rc = avcodec_receive_frame(video, pending);
            if (rc == 0) return true;
            if (rc == AVERROR_EOF) {
                drained = true;
                return false;
            }
            if (rc != AVERROR(EAGAIN)) return false;
            if (endOfInput) {
                avcodec_send_packet(video, nullptr);
                continue;
            }
            rc = av_read_frame(format, packet);
            if (rc < 0) {
                endOfInput = true;
                // A null packet starts draining, so frames held back for reordering come out
                // before AVERROR_EOF.
                avcodec_send_packet(video, nullptr);
                continue;
            }
            if (packet->stream_index == stream) avcodec_send_packet(video, packet);
            // Each packet read holds a reference that must be released, including packets of other
            // streams that were skipped.
            av_packet_unref(packet);
        }
    }

    // Presentation time counted from the stream's start, to match the player's clock. With a time
    // base of 1/90000, a start of 9000 and a timestamp of 99000, the result is 1000000. A frame
    // without a timestamp counts as 0.
    int64_t PtsMicros(const AVFrame* f) const {
        int64_t pts = f->best_effort_timestamp != AV_NOPTS_VALUE ? f->best_effort_timestamp : f->pts;
        if (pts == AV_NOPTS_VALUE) return 0;
        const AVStream* s = format->streams[stream];
        int64_t start = s->start_time != AV_NOPTS_VALUE ? s->start_time : 0;
        return av_rescale_q(pts - start, s->time_base, AVRational{1, 1000000});
    }

    void Convert(const AVFrame* f) {
        // The scaler is reused while its parameters stay the same and rebuilt when they change.
        // The output takes the codec context's size, the one width() and height() report.
        scaler = sws_getCachedContext(scaler, f->width, f->height, static_cast<AVPixelFormat>(f->format), video->width,
                                      video->height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!scaler) return;
        pixels.resize(static_cast<size_t>(video->width) * video->height * 4);
        // Packed RGBA needs one plane, so the other three stay null.
        uint8_t* dst[4] = {pixels.data(), nullptr, nullptr, nullptr};
        int lines[4] = {video->width * 4, 0, 0, 0};
        sws_scale(scaler, f->data, f->linesize, 0, f->height, dst, lines);
        ++shown;
    }
};

// The Impl exists from construction on, so the getters answer 0 or empty while nothing is open.
class LibavMovie final : public MovieBackend {
public:
    LibavMovie() : _impl(std::make_unique<Impl>()) {}
    ~LibavMovie() override { Close(); }
    bool Open(const std::string& file, std::string& error) override;
    void Close() override;
    bool isOpen() const override { return _impl->format != nullptr; }
    int64_t durationMicros() const override { return _impl->duration; }
    int width() const override { return _impl->video ? _impl->video->width : 0; }
    int height() const override { return _impl->video ? _impl->video->height : 0; }
    bool AdvanceTo(int64_t micros) override;
    const std::vector<uint8_t>& pixels() const override { return _impl->pixels; }
    int64_t framesShown() const override { return _impl->shown; }
    bool DecodeAudio(int rate, int channels, std::vector<int16_t>& samples) override;

private:
    std::unique_ptr<Impl> _impl;
};

bool LibavMovie::Open(const std::string& file, std::string& error) {
    Close();
    av_log_set_level(AV_LOG_ERROR);
    Impl& m = *_impl;
    m.file = file;
    int rc = avformat_open_input(&m.format, file.c_str(), nullptr, nullptr);
    if (rc < 0) {
        error = AvError(rc);
        m.format = nullptr;
        return false;
    }
    rc = avformat_find_stream_info(m.format, nullptr);
    // One code carries both outcomes: a stream index from 0 up, or a negative libav error.
    if (rc >= 0) rc = m.stream = OpenStream(m.format, AVMEDIA_TYPE_VIDEO, &m.video);
    if (rc < 0) {
        error = rc == AVERROR_STREAM_NOT_FOUND ? "no video stream" : AvError(rc);
        Close();
        return false;
    }
    m.packet = av_packet_alloc();
    m.pending = av_frame_alloc();
    const AVStream* s = m.format->streams[m.stream];
    // The container counts in AV_TIME_BASE units and the stream in its own time base; when neither
    // length is known, the duration stays 0.
    if (m.format->duration > 0) m.duration = av_rescale_q(m.format->duration, AVRational{1, AV_TIME_BASE}, AVRational{1, 1000000});
    else if (s->duration > 0) m.duration = av_rescale_q(s->duration, s->time_base, AVRational{1, 1000000});
    m.pixels.clear();
    return true;
}

void LibavMovie::Close() {
    Impl& m = *_impl;
    if (m.scaler) sws_freeContext(m.scaler);
    if (m.pending) av_frame_free(&m.pending);
    if (m.packet) av_packet_free(&m.packet);
    if (m.video) avcodec_free_context(&m.video);
    if (m.format) avformat_close_input(&m.format);
    // Resets the flags, the frame count and the freed scaler pointer, so a second Close frees
    // nothing and Open starts from defaults.
    m = Impl();
}


// Decodes every frame due by micros but converts only the last, so catching up costs no extra
// scaling. The first frame that lies later stays in pending for the next call. With frames at 0,
// 40000 and 80000, the first already shown and micros at 50000, the frame at 40000 is converted
// and the one at 80000 waits.
bool LibavMovie::AdvanceTo(int64_t micros) {
    Impl& m = *_impl;
    if (!m.video) return false;
    bool due = false;
    AVFrame* latest = av_frame_alloc();
    while (true) {
        // A frame left over from the last call is judged first; decoding again would overwrite it.
        if (!m.hasPending) {
            if (m.drained || !m.DecodeNext()) break;
            m.hasPending = true;
        }
        // The first frame shows at once; later ones when their time has come.
        const bool first = m.shown == 0 && !due;
        if (!first && m.PtsMicros(m.pending) > micros) break;
        av_frame_unref(latest);
        // Moves the buffer references without copying pixels and leaves pending blank for the
        // decoder.
        av_frame_move_ref(latest, m.pending);
        m.hasPending = false;
        due = true;
    }
    if (due) m.Convert(latest);
    av_frame_free(&latest);
    return due;
}

// Opens the file a second time with its own demuxer and decoder, so reading the sound to its end
// does not move the video's read position.
bool LibavMovie::DecodeAudio(int rate, int channels, std::vector<int16_t>& samples) {
    samples.clear();
    if (_impl->file.empty()) return false;
    AVFormatContext* format = nullptr;
    if (avformat_open_input(&format, _impl->file.c_str(), nullptr, nullptr) < 0) return false;
    AVCodecContext* audio = nullptr;
    int index = avformat_find_stream_info(format, nullptr) >= 0 ? OpenStream(format, AVMEDIA_TYPE_AUDIO, &audio) : -1;
    if (index < 0) {
        avformat_close_input(&format);
        return false;
    }
    AVChannelLayout outLayout;
    av_channel_layout_default(&outLayout, channels);
    SwrContext* swr = nullptr;
    bool ok = swr_alloc_set_opts2(&swr, &outLayout, AV_SAMPLE_FMT_S16, rate, &audio->ch_layout, audio->sample_fmt, audio->sample_rate, 0, nullptr) >= 0 &&
              swr_init(swr) >= 0;
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    // Appends one converted frame, or with null what the resampler still holds. The room is an
    // upper bound per channel, so the vector grows to it and is cut back: with room 1100, 2
    // channels and 1024 samples produced, it grows by 2200 values and keeps 2048.
    auto take = [&](const AVFrame* f) {
        const int room = swr_get_out_samples(swr, f ? f->nb_samples : 0);
        if (room <= 0) return;
        const size_t at = samples.size();
        samples.resize(at + static_cast<size_t>(room) * channels);
        uint8_t* out = reinterpret_cast<uint8_t*>(samples.data() + at);
        const int got = swr_convert(swr, &out, room, f ? const_cast<const uint8_t**>(f->extended_data) : nullptr, f ? f->nb_samples : 0);
        samples.resize(at + static_cast<size_t>(std::max(0, got)) * channels);
    };
    while (ok) {
        int rc = av_read_frame(format, packet);
        if (rc < 0) {
            // At the end of the file this drains the decoder; the inner loop takes its last frames
            // before the outer loop breaks.
            avcodec_send_packet(audio, nullptr);
        } else if (packet->stream_index == index) {
            avcodec_send_packet(audio, packet);
        }
        if (rc >= 0) av_packet_unref(packet);
        while (avcodec_receive_frame(audio, frame) == 0) take(frame);
        if (rc < 0) break;
    }
    if (ok) take(nullptr);  // flush the resampler
    av_frame_free(&frame);
    av_packet_free(&packet);
    swr_free(&swr);
    av_channel_layout_uninit(&outLayout);
    avcodec_free_context(&audio);
    avformat_close_input(&format);
    // A track that yields no samples counts as no sound.
    return ok && !samples.empty();
}

}  // namespace engine

// C linkage keeps the name unmangled for lookup in the loaded library, and default visibility
// exports it. The caller owns the returned object.
extern "C" __attribute__((visibility("default"))) engine::MovieBackend* rh_make_movie_backend() { return new engine::LibavMovie(); }
