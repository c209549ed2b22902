/*
 * Plays one music file through SDL_mixer, opening the device at the first `playMusic` and keeping
 * it until the audio object goes. Each step of opening depends on the one before, and after a
 * failed step the later calls do nothing.
 */
#include "platform/audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <optional>

namespace tallowby::platform {

namespace {

class Mixer {
public:
    explicit Mixer(const std::filesystem::path& file)
        : started_(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0),
          // A long buffer: nothing here needs a quick response, and it wakes the processor less often.
          open_(started_ && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 4096) == 0),
          music_(open_ ? Mix_LoadMUS(file.c_str()) : nullptr) {}
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    ~Mixer() {
        if (music_)
            Mix_FreeMusic(music_);
        if (open_)
            Mix_CloseAudio();
        if (started_)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void play() {
        if (music_)
            Mix_PlayMusic(music_, -1);
    }

    void stop() {
        if (music_)
            Mix_HaltMusic();
    }

private:
    // Initialised in this order, whatever the constructor's list says, and each initialiser reads
    // the field before it.
    bool started_;
    bool open_;
    Mix_Music* music_;
};

class DeviceAudio final : public Audio {
public:
    explicit DeviceAudio(std::filesystem::path music) : file_(std::move(music)) {}

    void playMusic() override {
        // A mixer that failed to open stays here too, so opening is not tried again.
        if (!mixer_)
            mixer_.emplace(file_);
        mixer_->play();
    }

    void stopAll() override {
        if (mixer_)
            mixer_->stop();
    }

private:
    std::filesystem::path file_;
    std::optional<Mixer> mixer_;
};

} // namespace

std::unique_ptr<Audio> openAudio(std::filesystem::path music) {
    return std::make_unique<DeviceAudio>(std::move(music));
}

} // namespace tallowby::platform
