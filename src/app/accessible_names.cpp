// SPDX-License-Identifier: GPL-3.0-or-later

// The names a screen reader reads for the controls of the window: what the
// control is and, for a box, the unit of its number. A label without an entry
// reads its caption, with the gaps left for boxes closed.

#include "app/classroom.h"
#include "app/form_didi.h"

#include <QTabBar>
#include <QTabWidget>

namespace {
struct AccessibleName {
    const char *control;
    const char *name;
};

constexpr AccessibleName kNames[] = {
    // ---- top bars
    {"Panel1", "Leiste zum Aktualisieren der Anzeige"},
    {"btn_ok", "Anzeige aktualisieren"},
    {"Panel3", "Darstellungsart"},
    {"rb_ohneStrahl", "Darstellung ohne Strahlen"},
    {"rb_APstrahl", "Darstellung Achsparallelstrahlen"},
    {"rb_FPstrahl", "Darstellung Fernpunktstrahlen"},
    {"rb_Korr", "Darstellung korrigiertes Auge"},
    {"rb_Didi", "Darstellung Didi-Gebiete (Akkommodationsgebiete)"},

    // ---- eye view
    {"Image_Auge", "Zeichnung: Modellauge auf der optischen Achse"},
    {"img_u_links", "Unendlich-Zeichen links"},
    {"img_u_rechts", "Unendlich-Zeichen rechts"},
    {"img_OA1", "Optische Achse"},
    {"lab_R_M", "Fernpunkt R (Myopie)"},
    {"lab_R_H", "Fernpunkt R (Hyperopie)"},
    {"lab_Pkt_R_Myo", "Marke des Fernpunkts (Myopie)"},
    {"lab_Pkt_R_Hyp", "Marke des Fernpunkts (Hyperopie)"},
    {"lab_pkt_F_", "Marke des Brennpunkts F'"},
    {"lab_F_", "Bildseitiger Brennpunkt F'"},

    // ---- refraction
    {"rb_emm", "Refraktion Emmetropie"},
    {"rb_Myo", "Refraktion Myopie"},
    {"rb_Hyp", "Refraktion Hyperopie"},
    {"ed_ar_dpt", "Fernpunktrefraktion AR in dpt"},
    {"tb_R_Myo", "Schieberegler für die Fernpunktlage bei Myopie"},
    {"tb_R_Hyp", "Schieberegler für die Fernpunktlage bei Hyperopie"},
    {"tb_DAmax", "Schieberegler für die Akkommodationsbreite ΔAmax"},

    // ---- eye data
    {"Panel_DAuge", "Daten des Auges"},
    {"ed_arM_m", "Fernpunktweite aR bei Myopie in m"},
    {"ed_arM_cm", "Fernpunktweite aR bei Myopie in cm"},
    {"lab_unendlich_arM_m", "Fernpunktweite aR in m: minus unendlich"},
    {"lab_unendlich_arM_cm", "Fernpunktweite aR in cm: minus unendlich"},
    {"ed_arH_m", "Fernpunktweite aR bei Hyperopie in m"},
    {"ed_arH_cm", "Fernpunktweite aR bei Hyperopie in cm"},
    {"ed_S_", "Scheitelbrechwert des Brillenglases S' in dpt"},
    {"ed_e", "Hornhautscheitelabstand e in mm"},
    {"ed_f_", "Bildseitige Brennweite des Auges f' in mm"},
    {"ed_D", "Brechkraft des Auges D in dpt"},

    // ---- prescription
    {"Panel_Verordnung", "Verordnung"},
    {"ed_sph", "Sphäre sph der Verordnung in dpt"},
    {"ed_cyl", "Zylinder cyl der Verordnung in dpt"},
    {"ed_Achse", "Zylinderachse A der Verordnung in Grad"},
    {"ed_add", "Addition Add der Verordnung in dpt"},
    {"ed_DAmax", "Akkommodationsbreite ΔAmax in dpt"},
    {"Label6", "Delta"},
    {"Label7", "A max"},

    // ---- ranges
    {"Panel_Didi2", "Akkommodationsgebiete"},
    {"Label15", "Akkommodationsgebiete berechnen und anzeigen"},
    {"ed_HS1", "Hauptschnitt HS1 in dpt"},
    {"ed_HS2", "Hauptschnitt HS2 in dpt"},
    {"Bevel1", "Rahmen der Brillenarten"},
    {"PageControl_akkogebiete", "Brillenart"},
    {"ts_nix", "ohne Anzeige"},
    {"ts_sc", "ohne Korrektion (s. c.)"},
    {"ts_cc", "mit Fernkorrektion (c. c.)"},
    {"ts_Lesebrille", "Lesebrille"},
    {"ts_Bifo", "Bifokalbrille"},
    {"ts_Trifo", "Trifokalbrille"},
    {"ts_Gleiter", "Gleitsichtbrille"},
    {"ts_Raum", "Nahkomfortglas"},
    {"Label76", "Delta"},
    {"ed_arHS1", "Fernpunktweite aR im Hauptschnitt 1 ohne Korrektion in m"},
    {"ed_aPHS1", "Nahpunktweite aP im Hauptschnitt 1 ohne Korrektion in m"},
    {"ed_arHS2", "Fernpunktweite aR im Hauptschnitt 2 ohne Korrektion in m"},
    {"ed_aPHS2", "Nahpunktweite aP im Hauptschnitt 2 ohne Korrektion in m"},
    {"lab_unendlich_arHS1", "Fernpunktweite aR im Hauptschnitt 1: minus unendlich"},
    {"lab_unendlich_apHS1", "Nahpunktweite aP im Hauptschnitt 1: plus unendlich"},
    {"lab_unendlich_arHS2", "Fernpunktweite aR im Hauptschnitt 2: minus unendlich"},
    {"lab_unendlich_apHS2", "Nahpunktweite aP im Hauptschnitt 2: plus unendlich"},
    {"lab_unendlich_cc", "Fernpunktweite aRcc mit Fernkorrektion: minus unendlich"},
    {"ed_apcc", "Nahpunktweite aPcc mit Fernkorrektion in m"},
    {"ed_arccN_Lesebrille", "Fernpunktweite aRccN mit Lesebrille in m"},
    {"ed_apccN_lesebrille", "Nahpunktweite aPccN mit Lesebrille in m"},
    {"lab_unendlich_bi", "Fernpunktweite aRccF durch das Fernteil der Bifokalbrille: minus unendlich"},
    {"ed_bi_aPccF", "Nahpunktweite aPccF durch das Fernteil der Bifokalbrille in m"},
    {"ed_bi_aRccN", "Fernpunktweite aRccN durch das Nahteil der Bifokalbrille in m"},
    {"ed_bi_apccN", "Nahpunktweite aPccN durch das Nahteil der Bifokalbrille in m"},
    {"lab_unendlich_tri", "Fernpunktweite aRccF durch das Fernteil der Trifokalbrille: minus unendlich"},
    {"ed_tri_aPccF", "Nahpunktweite aPccF durch das Fernteil der Trifokalbrille in m"},
    {"ed_tri_aRccZ", "Fernpunktweite aRccZ durch das Zwischenteil der Trifokalbrille in m"},
    {"ed_tri_aPccZ", "Nahpunktweite aPccZ durch das Zwischenteil der Trifokalbrille in m"},
    {"ed_tri_aRccN", "Fernpunktweite aRccN durch das Nahteil der Trifokalbrille in m"},
    {"ed_tri_aPccN", "Nahpunktweite aPccN durch das Nahteil der Trifokalbrille in m"},
    {"lab_unendlich_gleiter", "Fernpunktweite aRccF mit Gleitsichtbrille: minus unendlich"},
    {"ed_Gl_aPccN", "Nahpunktweite aPccN mit Gleitsichtbrille in m"},

    // ---- near-comfort lens
    {"Label22", "Degression D = Z N plus 1 durch a Emax"},
    {"Label66", "Z (Addition) plus"},
    {"Label68", "Bruchstrich"},
    {"ed_aEmax_deg", "Ferngrenze aEmax des Nahkomfortglases in m"},
    {"Panel4", "Didi-Gebiet des Nahkomfortglases"},
    {"ed_deg_max", "Didi-Gebiet des Nahkomfortglases von, in m"},
    {"ed_deg_min", "Didi-Gebiet des Nahkomfortglases bis, in m"},
    {"Panel5", "Bestellwerte des Nahkomfortglases"},
    {"btn_nahkomfortglas", "Berechnung Bestellwerte des Nahkomfortglases"},
    {"ed_sph_deg", "Bestellwert Sphäre sph in dpt"},
    {"ed_cyl_deg", "Bestellwert Zylinder cyl in dpt"},
    {"ed_achse_deg", "Bestellwert Achse A in Grad"},
    {"ed_deg", "Bestellwert Degression in dpt"},
};
} // namespace

void nameControlsForAssistiveTechnology(TFormDidi &form)
{
    for (const AccessibleName &n : kNames) {
        TControl *c = form.FindControl(QString::fromUtf8(n.control));
        Q_ASSERT(c);
        if (c)
            c->SetAccessibleName(QString::fromUtf8(n.name));
    }
    for (TControl *c : form.Controls())
        if (auto *label = dynamic_cast<TLabel *>(c); label && c->AccessibleName().isEmpty())
            label->SetAccessibleName(label->Caption().simplified());

    // The tabs of the range pages read the names of their pages.
    QTabBar *bar = form.PageControl_akkogebiete->tabs()->tabBar();
    for (int i = 0; i < form.PageControl_akkogebiete->PageCount(); ++i)
        bar->setAccessibleTabName(i, form.PageControl_akkogebiete->Pages(i)->AccessibleName());

    form.btn_ok->SetAccessibleDescription(QStringLiteral("Taste F5"));
    form.widget()->setAccessibleName(QStringLiteral("Lumetra"));
}
