// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Die Elvaris-Entwickler

#include "formula/Funktionstabelle.h"

#include <algorithm>
#include <cstdlib>

namespace formelinterna {

namespace {

using F = Formelcompclass;
// One-letter aliases keep each table row on a line or two.
constexpr auto E = Funktionsart::EinArgument;
constexpr auto M = Funktionsart::MehrereArgumente;
constexpr auto W = Funktionsart::Operatorwort;
constexpr auto V = Stufe::VorE;
constexpr auto N = Stufe::NachE;

// One row per function. Columns: kind, code, written forms, stage, member, degree flag,
// evaluation rank, sign marker when normalising and when evaluating; then the message.
// clang-format off
const Funktion kFunktionen[] = {
    {E, u"§13", {u"arcsin", u"ARCSIN"},                 V, &F::f_arcsin, false, 9,  true,  false,
     u"Fehler bei arcsin aufgetreten arcsin("},
    {E, u"§23", {u"sinh", u"SINH"},                     V, &F::f_sinh,   false, 3,  true,  false,
     u"Fehler bei sinh aufgetreten sinh("},
    {E, u"§50", {u"cosh", u"COSH"},                     V, &F::f_cosh,   false, 4,  false, false,
     u"Fehler bei cosh aufgetreten cosh("},
    {E, u"§51", {u"tanh", u"TANH"},                     V, &F::f_tanh,   false, 5,  false, false,
     u"Fehler bei tanh aufgetreten tanh("},
    {E, u"§11", {u"sin", u"SIN"},                       V, &F::f_sin,    true,  10, true,  true,
     u"Fehler bei sin aufgetreten sin("},
    {E, u"§15", {u"ARCCOS", u"arccos"},                 V, &F::f_arccos, false, 13, true,  false,
     u"Fehler bei arccos aufgetreten arccos("},
    {E, u"§14", {u"cos", u"COS"},                       V, &F::f_cos,    true,  14, true,  true,
     u"Fehler bei cos aufgetreten cos("},
    {E, u"§17", {u"ATN", u"atn", u"arctan", u"ARCTAN"}, V, &F::f_atn,    false, 16, true,  true,
     u"Fehler bei arctan aufgetreten arctan("},
    {E, u"§16", {u"tan", u"TAN"},                       V, &F::f_tan,    true,  15, true,  true,
     u"Fehler bei tan aufgetreten tan("},
    {E, u"§18", {u"SQR", u"sqr"},                       V, &F::f_sqr,    false, 18, true,  true,
     u"Fehler bei Wurzel aufgetreten sqr("},
    {E, u"§19", {u"LN", u"ln"},                         V, &F::f_ln,     false, 7,  true,  true,
     u"Fehler bei ln aufgetreten ln("},
    {E, u"§20", {u"LG", u"lg"},                         V, &F::f_lg,     false, 6,  true,  true,
     u"Fehler bei lg aufgetreten lg("},
    {E, u"§21", {u"LD", u"ld"},                         V, &F::f_ld,     false, 8,  true,  false,
     u"Fehler bei ld aufgetreten ld("},
    {E, u"§22", {u"exp", u"EXP"},                       V, &F::f_exp,    false, 17, true,  true,
     u"Fehler bei exp aufgetreten exp("},
    {E, u"§24", {u"NOT", u"not"},                       V, &F::f_not,    false, 1,  false, false,
     u"Fehler bei NOT aufgetreten  "},
    {E, u"§25", {u"FAK", u"fak"},                       V, &F::f_fak,    false, 2,  false, false,
     u"Fehler bei Fakultät aufgetreten fak("},
    {M, u"§§01", {u"log", u"LOG"},                      V, &F::f_log,    false, 0,  false, false,
     u"Fehler in log-Funktion"},
    {M, u"§§02", {u"max", u"MAX"},                      V, &F::f_max,    false, 0,  false, false,
     u"Fehler in max-Funktion"},
    {M, u"§§03", {u"min", u"MIN"},                      V, &F::f_min,    false, 0,  false, false,
     u"Fehler in min-Funktion"},
    {M, u"§§04", {u"nuk", u"NUk"},                      V, &F::f_nuk,    false, 0,  false, false,
     u"Fehler in nuk-Funktion"},
    {M, u"§§05", {u"ARG", u"arg"},                      V, &F::f_arg,    false, 0,  false, false,
     u"Fehler in arg-Funktion"},
    {M, u"§§06", {u"betrag", u"BETRAG"},                V, &F::f_Betrag, false, 0,  false, false,
     u"Fehler Betrags-Funktion"},
    {E, u"§12", {u"abs", u"ABS"},                       N, &F::f_abs,    false, 12, true,  true,
     u""},
    {W, u"&",   {u"and", u"AND"},                       N, nullptr,      false, 0,  false, false,
     u""},
    {W, u"=",   {u"XOR", u"xor"},                       N, nullptr,      false, 0,  false, false,
     u""},
    {W, u"%",   {u"OR", u"or"},                         N, nullptr,      false, 0,  false, false,
     u""},
    {E, u"§26", {u"inv"},                               N, &F::f_inv,    false, 11, true,  false,
     u"Fehler bei inv aufgetreten inv("},
};
// clang-format on

}  // namespace

// The span covers the static table in declaration order, and that order is the order of
// replacement. That is why, for example, the arcsin and sinh rows stand above sin.
std::span<const Funktion> f_funktionen() {
    return kFunktionen;
}

// Built once, on first call, from the 18 one-argument rows. They are sorted by `rang`, and the
// ranks are all distinct, so the unstable sort gives one fixed order: NOT (1), FAK (2), then the
// rest, ending with sqr (18). The pointers point into the static table and stay valid for the
// program's life.
const std::vector<const Funktion*>& f_auswertungsfolge() {
    static const std::vector<const Funktion*> folge = [] {
        std::vector<const Funktion*> f;
        for (const Funktion& z : kFunktionen) {
            if (z.art == Funktionsart::EinArgument) {
                f.push_back(&z);
            }
        }
        std::sort(f.begin(), f.end(),
                  [](const Funktion* a, const Funktion* b) { return a->rang < b->rang; });
        return f;
    }();
    return folge;
}

// A linear search that returns the first row with this member. f_zeile caches the result per
// member, so the search runs once for each.
const Funktion& f_funktion(Formelcompclass::Operation member) {
    for (const Funktion& z : kFunktionen) {
        if (z.member == member) {
            return z;
        }
    }
    // Only the members of the table ask; a member missing here is a fault of the program.
    std::abort();
}

// Only multi-argument rows are searched, by exact code such as "§§01". Operator words and
// one-argument codes give nullptr.
const Funktion* f_mehrfachfunktion(QStringView code) {
    for (const Funktion& z : kFunktionen) {
        if (z.art == Funktionsart::MehrereArgumente && code == QStringView(z.code)) {
            return &z;
        }
    }
    return nullptr;
}

}  // namespace formelinterna
