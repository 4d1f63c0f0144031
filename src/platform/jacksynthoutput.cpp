#include "platform/jacksynthoutput.h"
#include "platform/synthengine.h"

#include <QLoggingCategory>

#include <jack/jack.h>

#include <algorithm>

namespace platform {

namespace {

Q_LOGGING_CATEGORY(lcJackSynth, "klavorin.jacksynth", QtWarningMsg)

} // namespace

JackSynthOutput::JackSynthOutput(std::shared_ptr<JackClient> client, SynthEngine& engine)
    : client_(std::move(client)), engine_(engine) {}

std::unique_ptr<JackSynthOutput> JackSynthOutput::start(SynthEngine& engine, int sampleRate) {
    std::shared_ptr<JackClient> client = JackClient::shared();
    if (!client || client->sampleRate() != static_cast<jack_nframes_t>(sampleRate)) {
        qCDebug(lcJackSynth, "no JACK client at %d Hz", sampleRate);
        return nullptr;
    }
    std::unique_ptr<JackSynthOutput> out(new JackSynthOutput(client, engine));
    out->left_ = client->takePort(synthLeftPortName, JACK_DEFAULT_AUDIO_TYPE, JackPortIsOutput);
    out->right_ = client->takePort(synthRightPortName, JACK_DEFAULT_AUDIO_TYPE, JackPortIsOutput);
    if (!out->left_ || !out->right_ || !(out->added_ = client->add(out.get()))) {
        qCDebug(lcJackSynth, "the synthesiser's JACK ports do not start");
        return nullptr;
    }
    const std::vector<std::string> playback =
        client->ports(JACK_DEFAULT_AUDIO_TYPE, JackPortIsPhysical | JackPortIsInput);
    client->noteRelay().setSynthesiserPresent(true);
    jack_port_t* ours[] = {out->left_, out->right_};
    for (std::size_t i = 0; i < 2 && i < playback.size(); ++i)
        client->connect(jack_port_name(ours[i]), playback[i]);
    return out;
}

JackSynthOutput::~JackSynthOutput() {
    if (added_) {
        client_->noteRelay().setSynthesiserPresent(false);
        client_->remove(this);
    }
    client_->returnPort(left_);
    client_->returnPort(right_);
}

// The relayed notes of this cycle start at its first frame, as the synthesiser alone starts
// the notes that arrive in a cycle. Sending waits only for another sender's one call. Once the
// engine has stopped rendering, an idle cycle leaves the silence already in the buffers: a
// port's buffer is ours alone and keeps what was written to it.
void JackSynthOutput::process(jack_nframes_t frames) {
    client_->noteRelay().drain([this](std::uint32_t packed) { engine_.send(packed); });
    auto* left = static_cast<float*>(jack_port_get_buffer(left_, frames));
    auto* right = static_cast<float*>(jack_port_get_buffer(right_, frames));
    if (!left || !right)
        return;
    if (!engine_.effectsOn()) {
        keepSilent(left, right, frames);
        return;
    }
    silentLeft_ = silentRight_ = nullptr;
    engine_.render(left, right, static_cast<int>(frames));
}

void JackSynthOutput::keepSilent(float* left, float* right, jack_nframes_t frames) {
    if (left == silentLeft_ && right == silentRight_ && frames == silentFrames_)
        return;
    std::fill_n(left, frames, 0.0f);
    std::fill_n(right, frames, 0.0f);
    silentLeft_ = left;
    silentRight_ = right;
    silentFrames_ = frames;
}

void JackSynthOutput::silence(jack_nframes_t frames) {
    client_->noteRelay().drain([](std::uint32_t) {}); // never played by a later output
    for (jack_port_t* port : {left_, right_}) {
        auto* buffer = static_cast<float*>(jack_port_get_buffer(port, frames));
        std::fill_n(buffer, frames, 0.0f);
    }
}

} // namespace platform
