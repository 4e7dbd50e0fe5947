#pragma once
// The side scenes' sounds, made once by the synthesiser and shared.
#include <memory>

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
}

namespace content::side {

enum class SideSound { PlayerShot, WingShot, EnemyShot, Boom, BigBoom, Jump, Land, Step, Blip, Music, Engine, Door };

std::shared_ptr<engine::AudioClip> Clip(SideSound s);
// A source on `go` with that sound; one-shots play when the object appears.
engine::AudioSource* AddSound(engine::GameObject* go, SideSound s, float volume = 1.0f, bool loop = false,
                              bool playOnAwake = true);

}  // namespace content::side
