// The built-in synthesiser's audio as a PulseAudio stream of its own (PipeWire's PulseAudio
// server included), rendered on the stream's requests and corked while nothing sounds.
#pragma once

#include <atomic>
#include <memory>
#include <vector>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

namespace platform {

class SynthEngine;

class PulseSynthOutput {
  public:
    // Null when no PulseAudio server answers or the stream does not start.
    static std::unique_ptr<PulseSynthOutput> start(SynthEngine& engine, int sampleRate);

    ~PulseSynthOutput();
    PulseSynthOutput(const PulseSynthOutput&) = delete;
    PulseSynthOutput& operator=(const PulseSynthOutput&) = delete;

    // The server went away or the stream failed: nothing plays until the output starts anew.
    bool isLost() const { return lost_.load(); }
    // Corked: the server asks for nothing and the program is not woken.
    bool isCorked() const { return corked_.load(); }

  private:
    explicit PulseSynthOutput(SynthEngine& engine);
    bool connect(int sampleRate);
    bool waitUntilReady();
    void write(std::size_t bytes);
    void resume();

    static void onContextState(pa_context* context, void* self);
    static void onStreamState(pa_stream* stream, void* self);
    static void onWrite(pa_stream* stream, std::size_t bytes, void* self);

    SynthEngine& engine_;
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    std::vector<float> left_, right_; // the render thread's own
    std::atomic<bool> lost_{false};
    std::atomic<bool> corked_{false}; // written under the loop's lock
};

} // namespace platform
