// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/examples.h"

#include <QCoreApplication>

namespace lumetra::cases {

namespace {
// Builds the situation of the single-eye examples. The position is a step of the slider belonging
// to the given refraction, not a dioptre value, so a number only has meaning together with it: 8
// on the myopia slider is −2 dpt, while on the hyperopia slider 5 is +7 dpt and 9 is +4 dpt.
// Nothing is checked here against kSliderMaxPosition.
Case farPoint(Refraction refraction, int sliderPosition, DisplayMode mode, double vertexDistance_mm = 0)
{
    Case c;
    c.refraction = refraction;
    // With the slider set, typedAR_dpt stays empty: the far point has one source.
    c.farPointSlider = sliderPosition;
    c.displayMode = mode;
    // In mm, and 0 unless a corrected eye is shown. For AR = −5 dpt and e = 12 mm the lens sees R
    // at 0.012 + 0.0015 − 0.2 = −0.1865 m, so S' is about −5.36 dpt; for AR = +4 dpt it is 1 /
    // 0.2635, about +3.80 dpt.
    c.vertexDistance_mm = vertexDistance_mm;
    return c;
}

// Builds the situation of the range examples. The first four arguments are all doubles, so two of
// them swapped would still compile. Refraction, far point, axis and vertex distance keep the
// defaults of Case.
Case ranges(double sph, double cyl, double add, double deltaAmax, RangePage page)
{
    Case c;
    // The prescription, ΔAmax and the range page belong to this mode, so it is fixed here and not
    // left to the caller.
    c.displayMode = DisplayMode::Ranges;
    c.sph_dpt = sph;
    c.cyl_dpt = cyl;
    c.add_dpt = add;
    // Must be a step of the ΔAmax slider, a multiple of 0.25 dpt from 1 dpt up, as 1, 1.25 and 4
    // are.
    c.deltaAmax_dpt = deltaAmax;
    c.rangePage = page;
    return c;
}

// Positions of the far-point sliders (see their steps): myopia −2 and −5 dpt,
// hyperopia +7 and +4 dpt.
constexpr int kMyopia2 = 8, kMyopia5 = 16, kHyperopia7 = 5, kHyperopia4 = 9;
} // namespace

// The list is built once, on the first call, and the reference stays valid until the program ends.
// It holds the German source texts, so a change of language needs no rebuilding.
const std::vector<Example> &examples()
{
    // QT_TRANSLATE_NOOP only marks a text for translation and leaves it as it is. The texts quote
    // the numbers of their situations, so change both together; an edited text no longer matches
    // its existing translations. In the trifocal example Add / 2 = ΔAmax = 1 dpt, so the parts
    // reach from 0 to −1, −1 to −2 and −2 to −3 dpt and touch without a gap.
    static const std::vector<Example> list = {
        {QT_TRANSLATE_NOOP("Examples", "Myopie −2 dpt mit Fernpunktstrahlen"),
         QT_TRANSLATE_NOOP("Examples", "Ein myopes Auge mit der Fernpunktrefraktion AR = −2 dpt: Sein Fernpunkt R liegt "
                                       "50 cm vor dem Auge. Die Fernpunktstrahlen gehen von R aus und werden auf der "
                                       "Netzhaut vereinigt; was weiter entfernt ist, bildet das entspannte Auge vor der "
                                       "Netzhaut ab und sieht es unscharf."),
         farPoint(Refraction::Myopia, kMyopia2, DisplayMode::FarPointRays)},
        {QT_TRANSLATE_NOOP("Examples", "Hyperopie +7 dpt"),
         QT_TRANSLATE_NOOP("Examples", "Ein hyperopes Auge mit AR = +7 dpt: Achsparallele Strahlen werden erst hinter "
                                       "der Netzhaut vereinigt, der bildseitige Brennpunkt F' liegt hinter ihr. Der "
                                       "Fernpunkt R ist virtuell und liegt 14,3 cm hinter dem Auge; ohne Akkommodation "
                                       "sieht dieses Auge nichts scharf."),
         farPoint(Refraction::Hyperopia, kHyperopia7, DisplayMode::AxisParallelRays)},
        {QT_TRANSLATE_NOOP("Examples", "Korrigierte Myopie, e = 12 mm"),
         QT_TRANSLATE_NOOP("Examples", "Ein myopes Auge mit AR = −5 dpt und ein Brillenglas im Hornhautscheitelabstand "
                                       "e = 12 mm. Das Glas bildet ein fernes Objekt in den Fernpunkt R des Auges ab; "
                                       "weil es vor dem Auge steht, braucht es mehr Minus als AR: Vergleichen Sie S' mit "
                                       "AR und ändern Sie e."),
         farPoint(Refraction::Myopia, kMyopia5, DisplayMode::CorrectedEye, 12)},
        {QT_TRANSLATE_NOOP("Examples", "Korrigierte Hyperopie, e = 12 mm"),
         QT_TRANSLATE_NOOP("Examples", "Ein hyperopes Auge mit AR = +4 dpt und ein Sammelglas im Hornhautscheitelabstand "
                                       "e = 12 mm. Der Fernpunkt R liegt hinter dem Auge; das Glas bildet ein fernes Objekt "
                                       "dorthin ab und braucht dafür weniger Plus als AR: Vergleichen Sie S' mit AR und "
                                       "ändern Sie e."),
         farPoint(Refraction::Hyperopia, kHyperopia4, DisplayMode::CorrectedEye, 12)},
        {QT_TRANSLATE_NOOP("Examples", "Astigmatismus ohne Korrektur: sph −2,00 cyl −1,50"),
         QT_TRANSLATE_NOOP("Examples", "Ein junges astigmatisches Auge (ΔAmax = 4 dpt) ohne Brille. Die beiden "
                                       "Hauptschnitte haben −2,00 dpt und −3,50 dpt: Jeder hat seinen eigenen Fern- und "
                                       "Nahpunkt, und nur wo sich ihre Bereiche überdecken, sieht das Auge in beiden "
                                       "Hauptschnitten scharf."),
         ranges(-2, -1.5, 0, 4, RangePage::Uncorrected)},
        {QT_TRANSLATE_NOOP("Examples", "Presbyopie mit Lesebrille"),
         QT_TRANSLATE_NOOP("Examples", "Ein emmetropes Auge mit nur noch 1 dpt Akkommodationsbreite: Ohne Brille liegt "
                                       "sein Nahpunkt 1 m vor dem Auge. Die Lesebrille mit der Addition 2 dpt bringt den "
                                       "Bereich deutlichen Sehens auf 50 cm bis 33 cm, dafür ist die Ferne mit ihr "
                                       "unscharf."),
         ranges(0, 0, 2, 1, RangePage::ReadingGlasses)},
        {QT_TRANSLATE_NOOP("Examples", "Trifokalglas, Add 2 dpt"),
         QT_TRANSLATE_NOOP("Examples", "Dasselbe presbyope Auge (ΔAmax = 1 dpt, Add = 2 dpt) mit einem Trifokalglas: "
                                       "Fernteil, Zwischenteil und Nahteil haben je ihren Bereich deutlichen Sehens. "
                                       "Prüfen Sie, ob zwischen den Bereichen Lücken bleiben."),
         ranges(0, 0, 2, 1, RangePage::Trifocal)},
        {QT_TRANSLATE_NOOP("Examples", "Gleitsichtglas"),
         QT_TRANSLATE_NOOP("Examples", "Ein leicht myopes presbyopes Auge (sph −1,00, ΔAmax = 1,25 dpt, Add = 2 dpt) mit "
                                       "einem Gleitsichtglas: Die Wirkung nimmt vom Fernteil zum Nahteil stetig zu, so dass "
                                       "jede Entfernung von der Ferne bis zum Nahpunkt des Nahteils in einem Teil des Glases "
                                       "scharf ist."),
         ranges(-1, 0, 2, 1.25, RangePage::Progressive)},
        {QT_TRANSLATE_NOOP("Examples", "Nahkomfortglas, Add 2 dpt"),
         QT_TRANSLATE_NOOP("Examples", "Ein presbyopes Auge (ΔAmax = 1 dpt, Add = 2 dpt) mit einem Nahkomfortglas für den "
                                       "Arbeitsplatz: Es korrigiert die Nähe voll und nimmt nach oben um die Degression ab, "
                                       "so dass alles von der Ferngrenze aEmax (2 m) bis zum Nahpunkt scharf ist, der "
                                       "Bildschirm wie das Buch, nicht aber die Ferne."),
         ranges(0, 0, 2, 1, RangePage::Degressive)},
    };
    return list;
}

// Translates at the time of the call, so a case fetched earlier keeps its old language. Since Case
// compares title and note too, the same example in two languages gives unequal cases.
Case exampleCase(const Example &example)
{
    // A copy, so that the shared list keeps its situation without texts.
    Case c = example.situation;
    // The context must be the one given to QT_TRANSLATE_NOOP in the list; without a matching
    // translation the German text comes back.
    c.title = QCoreApplication::translate("Examples", example.title);
    c.note = QCoreApplication::translate("Examples", example.description);
    return c;
}

} // namespace lumetra::cases
