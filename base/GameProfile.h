#pragma once
// The game a config is for: the engine that runs it and the mod it plays, and
// the origins a description names on its first line ("Quake 3 1.32", ...).
#include <optional>
#include <string>
#include <string_view>

// In the order the base writes them. CNQ3 is an engine of its own, but the config
// check reads no game for it: its names only tell where they come from.
enum class Origin { Quake3, TeamArena, Ioquake3, Quake3e, Cnq3, Osp, Cpma, Defrag, Gtv, Count };
enum class Engine { Quake3, Ioquake3, Quake3e, Count };
enum class Mod { Baseq3, TeamArena, Osp, Cpma, Defrag, Count };

struct GameProfile {
    Engine engine = Engine::Quake3;
    Mod mod = Mod::Baseq3;

    bool operator==(const GameProfile&) const = default;
};

Origin originOf(Engine engine);
// None for baseq3, which is the engines' own game.
std::optional<Origin> originOf(Mod mod);

// As the base writes it, Windows-1251: "Quake 3 1.32", "Team Arena", "ioquake3", ...
const std::string& originName(Origin origin);
std::optional<Origin> originNamed(std::string_view name);
