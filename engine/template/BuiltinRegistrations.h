#pragma once

namespace engine::detail {

// The engine's own component types, one function per library; ComponentTypes runs them once.
void RegisterCoreComponents();
void RegisterUiComponents();
void RegisterAnimComponents();
void RegisterAudioComponents();

}  // namespace engine::detail
