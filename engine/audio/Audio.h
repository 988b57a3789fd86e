#pragma once
// The audio module: AudioSource components, the mixer and the system that runs them.

namespace engine {

class Registry;
class World;
class AudioSystem;

// Registers "AudioSource" (fields: clip, volume, loop, playOnAwake, mixerGroup; methods
// playAudio and stopAudio for events and bindings).
void registerAudioTypes(Registry& registry);
// Adds the AudioSystem once and reads the mixer "MyAudioMixer" from the world's resources (add
// the resource roots first). With tryDevice, SDL2_mixer opens the default device; when it cannot
// (or without tryDevice) one log line says so and audio runs silently with the same clocks.
AudioSystem& installAudio(World& world, bool tryDevice);

} // namespace engine
