/*
 * Maps a game's engine and mod to the origins a description names, and turns origins to and from
 * the names the base writes. Each function indexes a table laid out in its enum's declaration
 * order, so every table here must keep the order and length of Origin, Engine or Mod.
 */
#include "GameProfile.h"

#include <array>

namespace {

// Index i holds the name of the Origin whose value is i, which is how originNamed turns a matching
// index back into an Origin.
constexpr std::array<const char*, static_cast<size_t>(Origin::Count)> kOriginNames = {
    "Quake 3 1.32", "Team Arena", "ioquake3", "Quake3e", "CNQ3", "OSP", "CPMA", "Defrag", "GTV"};

}  // namespace

Origin originOf(Engine engine) {
    // Engine order Quake3, Ioquake3, Quake3e gives Origin::Quake3, Origin::Ioquake3 and
    // Origin::Quake3e.
    static constexpr std::array<Origin, static_cast<size_t>(Engine::Count)> kOrigins = {
        Origin::Quake3, Origin::Ioquake3, Origin::Quake3e};
    return kOrigins[static_cast<size_t>(engine)];
}

std::optional<Origin> originOf(Mod mod) {
    // Baseq3 sits at index 0 and has no origin of its own; the other four mods map to theirs.
    static constexpr std::array<std::optional<Origin>, static_cast<size_t>(Mod::Count)> kOrigins = {
        std::nullopt, Origin::TeamArena, Origin::Osp, Origin::Cpma, Origin::Defrag};
    return kOrigins[static_cast<size_t>(mod)];
}

const std::string& originName(Origin origin) {
    // ASCII only, so the Windows-1251 text is the same bytes.
    static const std::array<std::string, kOriginNames.size()> names = [] {
        std::array<std::string, kOriginNames.size()> out;
        for (size_t i = 0; i < out.size(); ++i) out[i] = kOriginNames[i];
        return out;
    }();
    return names[static_cast<size_t>(origin)];
}

std::optional<Origin> originNamed(std::string_view name) {
    // The match is byte for byte, so letter case counts: "quake3e" finds nothing.
    for (size_t i = 0; i < kOriginNames.size(); ++i)
        if (name == kOriginNames[i]) return static_cast<Origin>(i);
    return std::nullopt;
}
