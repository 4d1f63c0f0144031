// Where the built-in synthesiser plays, as far as Klavorin's JACK client needs to know: the
// synthesiser's two audio ports are registered with the client only when it may play through
// them, so that a synthesiser playing through PulseAudio leaves no silent ports on a JACK
// server (PipeWire's, for one) beside it.
#pragma once

namespace platform {

enum class SynthOutlet {
    unknown,  // no synthesiser has started or tried to
    choosing, // one is starting and has not chosen its output yet
    jack,     // it plays, or is about to try to play, through the JACK client
    elsewhere // it plays through another output, or not at all
};

void setSynthOutlet(SynthOutlet outlet);
// False when the synthesiser plays elsewhere; while it is still choosing, waits for its choice
// up to two seconds.
bool synthMayUseJack();

} // namespace platform
