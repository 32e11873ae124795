#pragma once
// A headless engine on an in-memory preference store, stepped by hand with a fixed clock.
#include <memory>

#include "platform/app/engine.h"
#include "platform/base/random.h"
#include "platform/gfx/image_codec.h"
#include "platform/sdl/sdl_image_codec.h"
#include "platform/store/pref_store.h"

namespace zedu::test {

class TestEngine {
public:
    // `store` outlives the engine so a second run can start on the same entries.
    explicit TestEngine(MemoryPrefStore* store = nullptr, std::uint32_t seed = 12345)
        : ownStore_(store ? nullptr : std::make_unique<MemoryPrefStore>()),
          store_(store ? store : ownStore_.get()) {
        Random::InitState(seed);
        // Tests see the same pictures as the game.
        static SdlImageCodec codec;
        if (!ImageCodec::Get()) ImageCodec::Install(&codec);
        Prefs::SetStore(store_);
        engine_ = std::make_unique<Engine>();
    }
    ~TestEngine() {
        engine_.reset();
        if (Prefs::store() == store_) Prefs::SetStore(nullptr);
    }

    Engine& engine() { return *engine_; }
    Scene& scene() { return engine_->scene(); }
    MemoryPrefStore& store() { return *store_; }

    void Step(float dt = 1.0f / 60.0f) { engine_->Frame(dt); }
    void Steps(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) engine_->Frame(dt);
    }
    // Runs frames of dt until `seconds` of frame time have passed.
    void RunFor(float seconds, float dt = 1.0f / 60.0f) {
        int n = static_cast<int>(seconds / dt + 0.5f);
        Steps(n, dt);
    }
    void Shutdown() { engine_->Shutdown(); }

private:
    std::unique_ptr<MemoryPrefStore> ownStore_;
    MemoryPrefStore* store_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace zedu::test
