#pragma once
// The multimedia bar of the task windows, Commandmultimedia(0..11): which buttons a task
// enables and which its Schluessel hides.

#include <array>

struct Aufgabenzeile;

enum class Medienknopf {
    Bild1 = 0,
    Bild2 = 1,
    Bild3 = 2,
    Ton = 3,
    Video = 4,
    Html = 5,
    Animation = 6,
    Cad = 7,
    Tip = 8,
    Notiz = 9,
    Url = 10,
    Formeln = 11,  // the learning window only
};
inline constexpr int kMedienknoepfe = 12;

inline constexpr std::array<const char*, kMedienknoepfe> kMultimediaTitel = {
    "Bild 1", "Bild 2", "Bild 3", "Ton",   "Video", "HTML",
    "Ani",    "CAD",    "Tip",    "Notiz", "URL",   "Formeln"};

struct Multimediaplan {
    std::array<bool, kMedienknoepfe> aktiv{};
    std::array<bool, kMedienknoepfe> aktivSetzen{};  // false: leave as it was
    std::array<bool, kMedienknoepfe> sichtbar{};
    std::array<bool, kMedienknoepfe> sichtbarSetzen{};  // false: leave as it was
    bool bildDruckenAktiv = false;

    bool istAktiv(Medienknopf k) const { return aktiv[static_cast<std::size_t>(k)]; }
};

Multimediaplan f_multimediaplan(const Aufgabenzeile& z, bool nochZuBeantworten);
