#pragma once

// The names of the game's four scenes.
namespace Scenes {

inline constexpr char START[] = "StartScreen";
inline constexpr char LOBBY[] = "modeSelection";
inline constexpr char GAME[] = "game";
inline constexpr char GAME_MULTI[] = "game_multi";

} // namespace Scenes
