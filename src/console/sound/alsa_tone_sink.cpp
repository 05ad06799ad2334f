// The ALSA tone sink. A small writer thread owns the PCM: the program thread
// only queues tones and returns, and the writer turns them into samples and
// writes them with blocking writes, so tones go on sounding whatever the
// program does meanwhile, and no wait loop of the program has to service
// the device. When no tone sounds, the stream has been drained (the device
// rests) and the writer sleeps on a condition variable without a timeout:
// nothing wakes up while the program is idle.
//
// Back to back: a fresh run of tones starts with a short lead of silence, so
// the device is still busy with a tone's last samples when the tone queue
// asks for the next one at the exact end of the previous. That next tone is
// appended to the stream at once, with no gap.
#include "console/sound/alsa_tone_sink.h"

#include <signal.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <future>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <utility>
#include <vector>

#include "console/sound/alsa_library.h"
#include "console/sound/square_wave.h"
#include "console/sound/tone_train.h"

namespace {

constexpr unsigned kWantedSampleRate = 48000;
constexpr unsigned kBufferMicroseconds = 100000;
constexpr unsigned kPeriodMicroseconds = 20000;
// Silence ahead of a fresh run, and how late after a run's end a tone may
// still come and join it: the queue's wake-up and the device's start both
// take a little time, and this much lead keeps sound in the device across it.
constexpr double kLeadSeconds = 0.040;
// A quarter of full scale: clearly heard, not harsh.
constexpr std::int16_t kAmplitude = 8192;
constexpr snd_pcm_uframes_t kChunkFrames = 1024;

// libasound prints its complaints to standard error unless told otherwise;
// the screen belongs to the program.
void ignore_alsa_message(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                         const char* /*format*/, ...) {}

double seconds_now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::chrono::steady_clock::time_point time_point_of(double seconds) {
    return std::chrono::steady_clock::time_point(
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds)));
}

class AlsaToneSink final : public ToneSink {
public:
    AlsaToneSink(const AlsaLibrary& alsa, std::unique_ptr<ToneSink>& fallback);
    ~AlsaToneSink() override;
    AlsaToneSink(const AlsaToneSink&) = delete;
    AlsaToneSink& operator=(const AlsaToneSink&) = delete;

    bool opened() const { return opened_; }
    void start_tone(int frequency_hz, float ticks) override;

private:
    // The writer thread and what it does.
    void run(std::promise<bool>& opened);
    bool open_device();
    bool set_up_device(snd_pcm_hw_params_t* hardware, snd_pcm_sw_params_t* software);
    void release_configuration();
    bool begin_run();
    void end_run();
    bool write_tone(const TrainedTone& tone);
    bool write_frames(const std::int16_t* mono, snd_pcm_uframes_t frames);

    const AlsaLibrary& alsa_;
    std::unique_ptr<ToneSink> fallback_;
    bool opened_ = false;
    std::optional<ToneTrain> train_;  // the program thread's, under mutex_

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<TrainedTone> queue_;  // under mutex_
    double join_deadline_ = 0;       // under mutex_
    bool stopping_ = false;          // under mutex_
    std::atomic<bool> stop_now_{false};
    std::atomic<bool> failed_{false};

    // The writer thread's alone.
    snd_pcm_t* pcm_ = nullptr;
    unsigned sample_rate_ = kWantedSampleRate;
    unsigned channels_ = 1;
    std::vector<std::int16_t> interleaved_;

    std::thread writer_;
};

AlsaToneSink::AlsaToneSink(const AlsaLibrary& alsa, std::unique_ptr<ToneSink>& fallback) : alsa_(alsa) {
    // The writer takes no signals: they stay with the program thread, whose
    // handlers (the terminal's, and those of the terminal library) expect to
    // run there. Threads a sound-server plugin starts inside libasound
    // inherit the same mask, since every libasound call is made by the writer.
    sigset_t all_signals;
    sigset_t previous;
    sigfillset(&all_signals);
    pthread_sigmask(SIG_SETMASK, &all_signals, &previous);
    std::promise<bool> opened;
    std::future<bool> open_result = opened.get_future();
    writer_ = std::thread([this, promise = std::move(opened)]() mutable { run(promise); });
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);

    opened_ = open_result.get();
    if (!opened_) {
        writer_.join();
        return;
    }
    train_.emplace(static_cast<int>(sample_rate_), kLeadSeconds);
    fallback_ = std::move(fallback);
}

AlsaToneSink::~AlsaToneSink() {
    if (!writer_.joinable()) return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stop_now_ = true;
    wake_.notify_one();
    writer_.join();
}

void AlsaToneSink::start_tone(int frequency_hz, float ticks) {
    if (failed_) {
        if (fallback_) fallback_->start_tone(frequency_hz, ticks);
        return;
    }
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(train_->add(frequency_hz, ticks, seconds_now()));
        join_deadline_ = train_->join_deadline();
    }
    wake_.notify_one();
}

void AlsaToneSink::run(std::promise<bool>& opened) {
    const bool device_open = open_device();
    if (!device_open) release_configuration();
    opened.set_value(device_open);
    if (!device_open) return;

    std::unique_lock lock(mutex_);
    bool sounding = false;  // the stream is playing a run of tones
    for (;;) {
        if (queue_.empty()) {
            if (sounding) {
                // The run's last tone is in the device: wait for one that
                // joins the run, until no tone can join it any more.
                wake_.wait_until(lock, time_point_of(join_deadline_),
                                 [this] { return stopping_ || !queue_.empty() || seconds_now() >= join_deadline_; });
                if (stopping_) break;
                if (queue_.empty()) {
                    lock.unlock();
                    end_run();
                    lock.lock();
                    sounding = false;
                }
                continue;
            }
            // Idle: asleep until a tone comes.
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        }
        if (stopping_) break;
        const TrainedTone tone = queue_.front();
        queue_.pop_front();
        lock.unlock();
        if (sounding && tone.starts_run) {
            end_run();
            sounding = false;
        }
        bool working = true;
        if (!sounding) working = sounding = begin_run();
        working = working && write_tone(tone);
        lock.lock();
        if (!working) {
            if (!stopping_) failed_ = true;
            break;
        }
    }
    lock.unlock();
    alsa_.pcm_drop(pcm_);
    alsa_.pcm_close(pcm_);
    pcm_ = nullptr;
    release_configuration();
}

// libasound parses its configuration files once and keeps the result in a
// cache of its own for the whole process. The sink is its only user: once
// the device is closed, or did not open, the cache goes too, so nothing of
// it is left at exit.
void AlsaToneSink::release_configuration() { alsa_.config_update_free_global(); }

bool AlsaToneSink::open_device() {
    alsa_.lib_error_set_handler(ignore_alsa_message);
    // Non-blocking, so a device another program holds does not hold us up.
    if (alsa_.pcm_open(&pcm_, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0) {
        pcm_ = nullptr;
        return false;
    }
    snd_pcm_hw_params_t* hardware = nullptr;
    snd_pcm_sw_params_t* software = nullptr;
    const bool usable = alsa_.pcm_hw_params_malloc(&hardware) >= 0 && alsa_.pcm_sw_params_malloc(&software) >= 0 &&
                        set_up_device(hardware, software);
    if (hardware != nullptr) alsa_.pcm_hw_params_free(hardware);
    if (software != nullptr) alsa_.pcm_sw_params_free(software);
    if (!usable) {
        alsa_.pcm_close(pcm_);
        pcm_ = nullptr;
    }
    return usable;
}

bool AlsaToneSink::set_up_device(snd_pcm_hw_params_t* hardware, snd_pcm_sw_params_t* software) {
    unsigned rate = kWantedSampleRate;
    unsigned channels = 1;
    unsigned buffer_time = kBufferMicroseconds;
    unsigned period_time = kPeriodMicroseconds;
    bool usable = alsa_.pcm_hw_params_any(pcm_, hardware) >= 0 &&
                  alsa_.pcm_hw_params_set_access(pcm_, hardware, SND_PCM_ACCESS_RW_INTERLEAVED) >= 0 &&
                  alsa_.pcm_hw_params_set_format(pcm_, hardware, SND_PCM_FORMAT_S16) >= 0;
    if (usable) {
        // Wishes only: the device may choose its own rate, channels and sizes.
        alsa_.pcm_hw_params_set_rate_resample(pcm_, hardware, 1);
        usable = alsa_.pcm_hw_params_set_channels_near(pcm_, hardware, &channels) >= 0 &&
                 alsa_.pcm_hw_params_set_rate_near(pcm_, hardware, &rate, nullptr) >= 0;
    }
    if (usable) {
        alsa_.pcm_hw_params_set_buffer_time_near(pcm_, hardware, &buffer_time, nullptr);
        alsa_.pcm_hw_params_set_period_time_near(pcm_, hardware, &period_time, nullptr);
        usable = alsa_.pcm_hw_params(pcm_, hardware) >= 0 &&
                 alsa_.pcm_hw_params_get_rate(hardware, &rate, nullptr) >= 0 &&
                 alsa_.pcm_hw_params_get_channels(hardware, &channels) >= 0 && rate > 0 && channels > 0;
    }
    if (usable) {
        // Sound starts with the first samples written.
        usable = alsa_.pcm_sw_params_current(pcm_, software) >= 0 &&
                 alsa_.pcm_sw_params_set_start_threshold(pcm_, software, 1) >= 0 &&
                 alsa_.pcm_sw_params(pcm_, software) >= 0 && alsa_.pcm_nonblock(pcm_, 0) >= 0;
    }
    if (!usable) return false;
    sample_rate_ = rate;
    channels_ = channels;
    return true;
}

bool AlsaToneSink::begin_run() {
    const snd_pcm_state_t state = alsa_.pcm_state(pcm_);
    if (state != SND_PCM_STATE_PREPARED && alsa_.pcm_prepare(pcm_) < 0) return false;
    const std::vector<std::int16_t> lead(static_cast<std::size_t>(kLeadSeconds * sample_rate_), 0);
    return write_frames(lead.data(), lead.size());
}

// Lets the device play what it holds, then rest.
void AlsaToneSink::end_run() {
    if (alsa_.pcm_drain(pcm_) < 0) alsa_.pcm_drop(pcm_);
}

bool AlsaToneSink::write_tone(const TrainedTone& tone) {
    SquareWave wave(static_cast<int>(sample_rate_), tone.frequency_hz, kAmplitude);
    std::vector<std::int16_t> chunk(kChunkFrames);
    std::int64_t left = tone.frames;
    while (left > 0) {
        const auto frames = static_cast<snd_pcm_uframes_t>(std::min<std::int64_t>(left, kChunkFrames));
        wave.fill(std::span(chunk.data(), frames));
        if (!write_frames(chunk.data(), frames)) return false;
        left -= static_cast<std::int64_t>(frames);
    }
    return true;
}

// Writes mono samples to every channel, riding out underruns; false when
// the device fails (or the sink is being closed).
bool AlsaToneSink::write_frames(const std::int16_t* mono, snd_pcm_uframes_t frames) {
    const std::int16_t* samples = mono;
    if (channels_ > 1) {
        interleaved_.resize(frames * channels_);
        for (snd_pcm_uframes_t frame = 0; frame < frames; ++frame) {
            for (unsigned channel = 0; channel < channels_; ++channel) {
                interleaved_[frame * channels_ + channel] = mono[frame];
            }
        }
        samples = interleaved_.data();
    }
    while (frames > 0) {
        if (stop_now_) return false;
        const snd_pcm_sframes_t written = alsa_.pcm_writei(pcm_, samples, frames);
        if (written < 0) {
            // An underrun (the program was late) or a suspend: start again.
            if (alsa_.pcm_recover(pcm_, static_cast<int>(written), 1) < 0) return false;
            continue;
        }
        frames -= static_cast<snd_pcm_uframes_t>(written);
        samples += static_cast<std::size_t>(written) * channels_;
    }
    return true;
}

}  // namespace

std::unique_ptr<ToneSink> open_alsa_tone_sink(std::unique_ptr<ToneSink>& fallback) {
    const AlsaLibrary* alsa = alsa_library();
    if (alsa == nullptr) return nullptr;
    auto sink = std::make_unique<AlsaToneSink>(*alsa, fallback);
    if (!sink->opened()) return nullptr;
    return sink;
}
