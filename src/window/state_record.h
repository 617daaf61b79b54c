// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The application state record: every value the program keeps between events,
// under the names the routines use. A new record holds zero or false everywhere;
// start-up then sets the start values.

#include "model/optics.h"
#include "toolkit/canvas.h"

#include <QStringList>
#include <cstdint>

namespace lumetra {

struct TPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    friend bool operator==(const TPoint &, const TPoint &) = default;
};

// Power of the emmetropic reduced eye, dpt.
constexpr double D_Emm = optics::kEmmetropicEyePower_dpt;

// Colours of the range bars (0x00BBGGRR).
constexpr toolkit::TColor HS1Farbe = 0x0000FF;        // red: principal meridian 1, uncorrected
constexpr toolkit::TColor HS2Farbe = 0x008000;        // green: principal meridian 2, uncorrected
constexpr toolkit::TColor ccFarbe = 0xFF0000;         // blue: distance correction
constexpr toolkit::TColor LesebrilleFarbe = 0x000080; // maroon: reading glasses
constexpr toolkit::TColor bifo1Farbe = 0xFF0000;      // blue: bifocal, distance part
constexpr toolkit::TColor bifo2Farbe = 0x000080;      // maroon: bifocal, near part
constexpr toolkit::TColor trifo1Farbe = 0xFF0000;     // blue: trifocal, distance part
constexpr toolkit::TColor trifo2Farbe = 0x008080;     // olive: trifocal, intermediate part
constexpr toolkit::TColor trifo3Farbe = 0x000080;     // maroon: trifocal, near part
constexpr toolkit::TColor gleiterFarbe = 0x808000;    // teal: progressive lens
constexpr toolkit::TColor raumFarbe = 0x800080;       // purple: near-comfort lens

// Which lens rays of the corrected eye are on the picture, recorded when they are
// drawn so that exactly that figure is taken off again.
enum class KorrForm { None, Myopic, Hyperopic, Emmetropic };

struct TStateRecord {
    // Entry flags: which far-point value the display update takes.
    bool ist_geg_AR_dpt = false;
    bool ist_geg_arM_m = false;
    bool ist_geg_arM_cm = false;
    bool ist_geg_arH_m = false;
    bool ist_geg_arH_cm = false;

    // Figure flags: true exactly while the figure is on the picture.
    bool ist_FPStr_Myo = false;
    bool ist_FPStr_Hyp = false;
    bool ist_FPStr_Emm = false;
    bool ist_NHStr = false;
    bool ist_APstr = false;
    bool ist_BPstr = false;
    bool ist_BG_an = false;
    bool ist_korr = false;
    bool ist_korr_emm = false;
    bool ist_altkorr_emm = false;
    bool ist_S_sichtbar = false;

    // Refraction and mode flags.
    bool ist_Myo = false;
    bool ist_Hyp = false;
    bool ist_Emm = false;
    bool manuelle_Eingabe = false;
    bool ist_Didi_an = false;

    // Range bars on the picture, by kind of spectacles.
    bool ist_sc_gezeichnet = false;
    bool ist_cc_gezeichnet = false;
    bool ist_lesebrille_gezeichnet = false;
    bool ist_bifo_gezeichnet = false;
    bool ist_trifo_gezeichnet = false;
    bool ist_gleiter_gezeichnet = false;
    bool ist_raum_gezeichnet = false;

    // Eye values.
    double AR_dpt = 0;   // far-point refraction, dpt (negative: myopia)
    double AR_Meter = 0; // far-point distance, m
    double D_Auge = 0;   // power of the eye, dpt
    double f_Auge = 0;   // image-side focal length, m
    double S_ = 0;       // power of the correcting spectacle lens, dpt

    // Prescription and accommodation inputs.
    double DAmax = 0;
    double DAmaxAlt = 0;
    double sph = 0;
    double cyl = 0;
    double achse = 0;
    double add = 0;
    double deg = 0;
    double aEmax = 0;
    double HS1 = 0;
    double HS2 = 0;

    // Range limits, dpt.
    double AR1 = 0, AR1alt = 0, AR2 = 0, AR2alt = 0;
    double AP1 = 0, AP2 = 0;
    double APcF = 0, ARcZ = 0, APcZ = 0, ARcN = 0, APcN = 0, ARcE = 0;

    // Range limits, m.
    double apsc1 = 0, apsc2 = 0, apccF = 0, arccN = 0, apccN = 0, arccZ = 0, apccZ = 0;

    // Scene geometry, pixels of the drawing surface.
    TPoint Pt_u_links, Pt_u_rechts, PtNH, PtH, PtF_, M, Mc;
    std::int32_t dx = 0, xmax_links = 0, c = 0;
    std::int32_t RadAh = 0, RadAv = 0, RadCh = 0, RadCv = 0;
    std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::int32_t x3 = 0, y3 = 0, x4 = 0, y4 = 0;
    std::int32_t x1c = 0, y1c = 0, x2c = 0, y2c = 0;
    std::int32_t x3c = 0, y3c = 0, x4c = 0, y4c = 0;

    // Range-bar points and the X they were last drawn at.
    TPoint PtR1, PtR1alt, PtP1, PtP1alt, PtR2, PtR2alt, PtP2, PtP2alt;
    TPoint PtPcc, PtPccalt, PtRccZ, PtRccZalt, PtPccZ, PtPccZalt;
    TPoint PtRccN, PtRccNalt, PtPccN, PtPccNalt, PtRccE, PtRccEalt, PtRcc;

    // Ray points and the points the rays were drawn at.
    TPoint PtR_Myo, altPtR_Myo, PtR_Hyp, altPtR_Hyp, PtR_Hyp_links, altPtR_Hyp_links;
    TPoint Pt1_AP, Pt1, Pt2, altPt1, altPt2, altPtF_;

    // Scratch values of the corrected-eye construction, pixels.
    std::int32_t d = 0, b = 0, a = 0;

    // What the program keeps beyond the routines' own values: what its own figures
    // were drawn with, so that exactly they are taken off again, and the values
    // they are drawn from.
    struct OwnState {
        // Which lens rays of the corrected eye are on the picture.
        KorrForm correctedRaysDrawn = KorrForm::None;
        // The vertex distance S_ was computed for, mm.
        double vertexDistanceOfS_mm = 0;
        // Where the far part of bifocals and trifocals and the intermediate part of
        // trifocals ended when drawn (x on the picture), for taking them off.
        int farPartEndDrawn = 0;
        int intermediatePartEndDrawn = 0;
        // The distance scale under the range bars, and whether its labels were
        // written with a decimal comma (taken off with the labels it was drawn with).
        bool distanceScaleDrawn = false;
        bool distanceScaleWithComma = false;
        // The marks of everyday objects above the bars (board, screen, book and an
        // object of the teacher's own), the distance of that object in cm (0: none),
        // and the label texts and places they were drawn with, for taking them off.
        bool objectMarksDrawn = false;
        int ownObject_cm = 0;
        QStringList objectMarkTextsDrawn;
        QList<int> objectMarkPlacesDrawn;
    } own;
};

} // namespace lumetra
