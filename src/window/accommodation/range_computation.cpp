// SPDX-License-Identifier: GPL-3.0-or-later

// Ranges of clear vision for a spectacle prescription and the amplitude of
// accommodation ΔAmax: without correction in both principal meridians, through
// the distance correction, reading glasses, bifocals, trifocals, a progressive
// and a near-comfort lens; and the order values of the near-comfort lens.
//
// Refractions and vergences are in dioptres, distances in metres from the eye
// (negative in front of it). Distance = 1 / vergence; a vergence of 0 is a point
// at infinity, which is never divided by: its infinity label stands in its place.

#include "window/form_didi.h"
#include "model/optics.h"

namespace lumetra {

// The prescription comes in hundredths of a dioptre, but the sum of two such
// values can miss the decimal result by the last binary digit (−1.99 + 2.99 gives
// 1.0000000000000002). The principal meridians come without that residue, so that
// a meridian of exactly 0 dpt or exactly ΔAmax is recognised and its far or near
// point shown at infinity instead of some 10^15 m.
void TFormDidi::Berechne_HSW(double sph_, double cyl_)
{
    const optics::PrincipalMeridians meridians = optics::principalMeridians(sph_, cyl_);
    HS1 = meridians.hs1_dpt;
    HS2 = meridians.hs2_dpt;
}

void TFormDidi::akkogebiete_berechnen()
{
    // 1. The prescription as it stands in the boxes.
    sph = ed_sph->Value();
    cyl = ed_cyl->Value();
    achse = ed_Achse->Value();
    add = ed_add->Value();

    // 2. Principal meridians; meridian 1 is the more negative one. The far-point
    //    refraction of a meridian is its spectacle power.
    Berechne_HSW(sph, cyl);
    AR1 = HS1;
    AR2 = HS2;
    ed_HS1->SetValue(HS1);
    ed_HS2->SetValue(HS2);
    const optics::ClearRange sc1 = optics::uncorrectedRange(HS1, DAmax);
    const optics::ClearRange sc2 = optics::uncorrectedRange(HS2, DAmax);

    // 3. Far points without correction; 0 dpt is infinitely far in front.
    if (!sc1.farLimit.distance_m) {
        ed_arHS1->Hide();
        lab_unendlich_arHS1->Show();
    } else {
        lab_unendlich_arHS1->Hide();
        ed_arHS1->Show();
        ed_arHS1->SetValue(*sc1.farLimit.distance_m);
    }
    if (!sc2.farLimit.distance_m) {
        ed_arHS2->Hide();
        lab_unendlich_arHS2->Show();
    } else {
        lab_unendlich_arHS2->Hide();
        ed_arHS2->Show();
        ed_arHS2->SetValue(*sc2.farLimit.distance_m);
    }

    // 4. Near points: the far-point refraction less the whole amplitude. A
    //    hyperopic meridian of exactly ΔAmax has its near point at infinity.
    AP1 = sc1.nearLimit.vergence_dpt;
    if (!sc1.nearLimit.distance_m) {
        ed_aPHS1->Hide();
        lab_unendlich_apHS1->Show();
        apsc1 = 0;
    } else {
        ed_aPHS1->Show();
        lab_unendlich_apHS1->Hide();
        apsc1 = *sc1.nearLimit.distance_m;
        ed_aPHS1->SetValue(apsc1);
    }
    AP2 = sc2.nearLimit.vergence_dpt;
    if (!sc2.nearLimit.distance_m) {
        ed_aPHS2->Hide();
        lab_unendlich_apHS2->Show();
        apsc2 = 0;
    } else {
        ed_aPHS2->Show();
        lab_unendlich_apHS2->Hide();
        apsc2 = *sc2.nearLimit.distance_m;
        ed_aPHS2->SetValue(apsc2);
    }

    // 5. Through the distance correction the eye sees from infinity to the near
    //    point of its full amplitude. ΔAmax is at least 1 dpt once the window is
    //    up; a record not yet started (ΔAmax 0) has no near point to show.
    lab_unendlich_cc->Show();
    const optics::ClearRange cc = optics::distanceCorrectionRange(DAmax);
    if (cc.nearLimit.distance_m) {
        apccF = *cc.nearLimit.distance_m;
        ed_apcc->SetValue(apccF);
    }
    APcF = cc.nearLimit.vergence_dpt;

    // 6. Without an addition there is no near part: the values of the multifocal
    //    lenses keep what the last computation left, and so do the order values.
    //    A negative addition can only be a typed value its box has not limited to
    //    0 yet; it counts as none as well, so that add + ΔAmax and add / 2 + ΔAmax
    //    below are always positive.
    if (!(add > 0))
        return;
    // With an addition both limits of the near and of the intermediate part lie
    // at a finite distance in front of the eye.
    const optics::TrifocalRanges parts = optics::trifocalRanges(add, DAmax);

    // 7. Reading glasses: the near part alone, from the far point of the
    //    addition to the near point of addition plus amplitude.
    const optics::ClearRange reading = optics::readingGlassesRange(add, DAmax);
    arccN = reading.farLimit.distance_m.value_or(0);
    ed_arccN_Lesebrille->SetValue(arccN);
    ARcN = reading.farLimit.vergence_dpt;
    apccN = reading.nearLimit.distance_m.value_or(0);
    ed_apccN_lesebrille->SetValue(apccN);
    APcN = reading.nearLimit.vergence_dpt;

    // 8. Bifocals: distance part and near part.
    lab_unendlich_bi->Show();
    ed_bi_aPccF->SetValue(apccF);
    ed_bi_aRccN->SetValue(arccN);
    ed_bi_apccN->SetValue(apccN);

    // 9. Trifocals: the intermediate part carries half the addition.
    lab_unendlich_tri->Show();
    ed_tri_aPccF->SetValue(apccF);
    arccZ = parts.intermediatePart.farLimit.distance_m.value_or(0);
    ed_tri_aRccZ->SetValue(arccZ);
    ARcZ = parts.intermediatePart.farLimit.vergence_dpt;
    apccZ = parts.intermediatePart.nearLimit.distance_m.value_or(0);
    ed_tri_aPccZ->SetValue(apccZ);
    APcZ = parts.intermediatePart.nearLimit.vergence_dpt;
    ed_tri_aRccN->SetValue(arccN);
    ed_tri_aPccN->SetValue(apccN);

    // 10. Progressive lens: unbroken from infinity to the near point of the full addition.
    lab_unendlich_gleiter->Show();
    ed_Gl_aPccN->SetValue(apccN);

    // 11. Near-comfort lens: from its greatest working distance aEmax (−2 m when
    //     none is given) to the near point of the full addition.
    ed_deg_min->SetValue(apccN);
    ed_deg_max->SetValue(ed_aEmax_deg->Value());
    aEmax = optics::nearComfortFarLimit_m(ed_aEmax_deg->Value());
    ARcE = optics::nearComfortRange(add, DAmax, aEmax).farLimit.vergence_dpt;

    // 12. Order values of the near-comfort lens.
    deg_verordnung_berechnen();
}

void TFormDidi::deg_verordnung_berechnen()
{
    // 1. The far limit as it stands in its box (−4 … −1 m). A 0 typed there and
    //    not yet limited by the box is read as the default −2 m, as in the range
    //    computation, so that the degression never divides by zero.
    aEmax = optics::nearComfortFarLimit_m(ed_aEmax_deg->Value());
    const optics::NearComfortOrder order = optics::nearComfortOrder(sph, cyl, achse, add, aEmax);

    // 2. Degression: the addition less the vergence of the far limit.
    deg = order.degression_dpt;
    ed_deg->SetValue(deg);

    // 3. The lens is ordered by its near power.
    ed_sph_deg->SetValue(order.sphere_dpt);
    ed_cyl_deg->SetValue(order.cylinder_dpt);
    ed_achse_deg->SetValue(order.axis_deg);

    // 4. Its range, from aEmax to the near point of the full addition.
    ed_deg_max->SetValue(order.farLimit_m);
    ed_deg_min->SetValue(ed_Gl_aPccN->Value());
}

void TFormDidi::btn_nahkomfortglasClick()
{
    deg_verordnung_berechnen();
}

} // namespace lumetra
