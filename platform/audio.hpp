// The background music.
#pragma once

#include <filesystem>
#include <memory>

namespace tallowby::platform {

class Audio {
public:
    virtual ~Audio() = default;

    /// Plays the music from its beginning and without end, in place of any play under way.
    virtual void playMusic() = 0;
    virtual void stopAll() = 0;
};

/// The device's own sound, opened when it is first needed. Where there is none it stays silent.
std::unique_ptr<Audio> openAudio(std::filesystem::path music);

/// Makes no sound, and remembers what it was asked.
struct HeadlessAudio final : Audio {
    void playMusic() override {
        playing = true;
        ++starts;
    }
    void stopAll() override { playing = false; }

    bool playing = false;
    int starts = 0;
};

} // namespace tallowby::platform
