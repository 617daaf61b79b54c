// SPDX-License-Identifier: GPL-3.0-or-later

// The names a screen reader reads for the controls of the window: what the
// control is and, for a box, the unit of its number. A label without an entry
// reads its caption, with the gaps left for boxes closed.

#include "window/accessible_names.h"
#include "window/form_didi.h"

#include <QCoreApplication>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>

using namespace toolkit;

namespace {
struct AccessibleName {
    const char *control;
    const char *name;
};

constexpr AccessibleName kNames[] = {
    // ---- top bars
    {"Panel1", QT_TRANSLATE_NOOP("AccessibleName", "Leiste zum Aktualisieren der Anzeige")},
    {"btn_ok", QT_TRANSLATE_NOOP("AccessibleName", "Anzeige aktualisieren")},
    {"Panel3", QT_TRANSLATE_NOOP("AccessibleName", "Darstellungsart")},
    {"rb_ohneStrahl", QT_TRANSLATE_NOOP("AccessibleName", "Darstellung ohne Strahlen")},
    {"rb_APstrahl", QT_TRANSLATE_NOOP("AccessibleName", "Darstellung Achsparallelstrahlen")},
    {"rb_FPstrahl", QT_TRANSLATE_NOOP("AccessibleName", "Darstellung Fernpunktstrahlen")},
    {"rb_Korr", QT_TRANSLATE_NOOP("AccessibleName", "Darstellung korrigiertes Auge")},
    {"rb_Didi", QT_TRANSLATE_NOOP("AccessibleName", "Darstellung Didi-Gebiete (Bereiche deutlichen Sehens)")},

    // ---- eye view
    {"Image_Auge", QT_TRANSLATE_NOOP("AccessibleName", "Zeichnung: Modellauge auf der optischen Achse")},
    {"img_u_links", QT_TRANSLATE_NOOP("AccessibleName", "Unendlich-Zeichen links")},
    {"img_u_rechts", QT_TRANSLATE_NOOP("AccessibleName", "Unendlich-Zeichen rechts")},
    {"img_OA1", QT_TRANSLATE_NOOP("AccessibleName", "Optische Achse")},
    {"lab_R_M", QT_TRANSLATE_NOOP("AccessibleName", "Fernpunkt R (Myopie)")},
    {"lab_R_H", QT_TRANSLATE_NOOP("AccessibleName", "Fernpunkt R (Hyperopie)")},
    {"lab_Pkt_R_Myo", QT_TRANSLATE_NOOP("AccessibleName", "Marke des Fernpunkts (Myopie)")},
    {"lab_Pkt_R_Hyp", QT_TRANSLATE_NOOP("AccessibleName", "Marke des Fernpunkts (Hyperopie)")},
    {"lab_pkt_F_", QT_TRANSLATE_NOOP("AccessibleName", "Marke des Brennpunkts F'")},
    {"lab_F_", QT_TRANSLATE_NOOP("AccessibleName", "Bildseitiger Brennpunkt F'")},

    // ---- refraction
    {"rb_emm", QT_TRANSLATE_NOOP("AccessibleName", "Refraktion Emmetropie")},
    {"rb_Myo", QT_TRANSLATE_NOOP("AccessibleName", "Refraktion Myopie")},
    {"rb_Hyp", QT_TRANSLATE_NOOP("AccessibleName", "Refraktion Hyperopie")},
    {"ed_ar_dpt", QT_TRANSLATE_NOOP("AccessibleName", "Fernpunktrefraktion AR in dpt")},
    {"tb_R_Myo", QT_TRANSLATE_NOOP("AccessibleName", "Schieberegler für die Fernpunktlage bei Myopie")},
    {"tb_R_Hyp", QT_TRANSLATE_NOOP("AccessibleName", "Schieberegler für die Fernpunktlage bei Hyperopie")},
    {"tb_DAmax", QT_TRANSLATE_NOOP("AccessibleName", "Schieberegler für die Akkommodationsbreite ΔAmax")},

    // ---- eye data
    {"Panel_DAuge", QT_TRANSLATE_NOOP("AccessibleName", "Daten des Auges")},
    {"ed_arM_m", QT_TRANSLATE_NOOP("AccessibleName", "Fernpunktweite aR bei Myopie in m")},
    {"ed_arM_cm", QT_TRANSLATE_NOOP("AccessibleName", "Fernpunktweite aR bei Myopie in cm")},
    {"lab_unendlich_arM_m", QT_TRANSLATE_NOOP("AccessibleName", "Fernpunktweite aR in m: minus unendlich")},
    {"lab_unendlich_arM_cm", QT_TRANSLATE_NOOP("AccessibleName", "Fernpunktweite aR in cm: minus unendlich")},
    {"ed_arH_m", QT_TRANSLATE_NOOP("AccessibleName", "Fernpunktweite aR bei Hyperopie in m")},
    {"ed_arH_cm", QT_TRANSLATE_NOOP("AccessibleName", "Fernpunktweite aR bei Hyperopie in cm")},
    {"ed_S_", QT_TRANSLATE_NOOP("AccessibleName", "Scheitelbrechwert des Brillenglases S' in dpt")},
    {"ed_e", QT_TRANSLATE_NOOP("AccessibleName", "Hornhautscheitelabstand e in mm")},
    {"ed_f_", QT_TRANSLATE_NOOP("AccessibleName", "Bildseitige Brennweite des Auges f' in mm")},
    {"ed_D", QT_TRANSLATE_NOOP("AccessibleName", "Brechkraft des Auges D in dpt")},

    // ---- prescription
    {"Panel_Verordnung", QT_TRANSLATE_NOOP("AccessibleName", "Verordnung")},
    {"ed_sph", QT_TRANSLATE_NOOP("AccessibleName", "Sphäre sph der Verordnung in dpt")},
    {"ed_cyl", QT_TRANSLATE_NOOP("AccessibleName", "Zylinder cyl der Verordnung in dpt")},
    {"ed_Achse", QT_TRANSLATE_NOOP("AccessibleName", "Zylinderachse A der Verordnung in Grad")},
    {"ed_add", QT_TRANSLATE_NOOP("AccessibleName", "Addition Add der Verordnung in dpt")},
    {"ed_DAmax", QT_TRANSLATE_NOOP("AccessibleName", "Akkommodationsbreite ΔAmax in dpt")},
    {"Label6", QT_TRANSLATE_NOOP("AccessibleName", "Delta")},
    {"Label7", QT_TRANSLATE_NOOP("AccessibleName", "A max")},

    // ---- ranges
    {"Panel_Didi2", QT_TRANSLATE_NOOP("AccessibleName", "Bereiche deutlichen Sehens")},
    {"Label15", QT_TRANSLATE_NOOP("AccessibleName", "Bereiche deutlichen Sehens berechnen und anzeigen")},
    {"ed_HS1", QT_TRANSLATE_NOOP("AccessibleName", "Hauptschnitt HS1 in dpt")},
    {"ed_HS2", QT_TRANSLATE_NOOP("AccessibleName", "Hauptschnitt HS2 in dpt")},
    {"Bevel1", QT_TRANSLATE_NOOP("AccessibleName", "Rahmen der Brillenarten")},
    {"cb_objects", QT_TRANSLATE_NOOP("AccessibleName", "Gegenstände über den Bereichen zeigen: Tafel 5 m, Bildschirm 60 cm, Buch 35 cm")},
    {"ed_ownObject_cm", QT_TRANSLATE_NOOP("AccessibleName", "Abstand eines eigenen Gegenstands vor dem Auge (0: keiner) in cm")},
    {"PageControl_akkogebiete", QT_TRANSLATE_NOOP("AccessibleName", "Brillenart")},
    {"ts_nix", QT_TRANSLATE_NOOP("AccessibleName", "ohne Anzeige")},
    {"ts_sc", QT_TRANSLATE_NOOP("AccessibleName", "ohne Korrektion (s. c.)")},
    {"ts_cc", QT_TRANSLATE_NOOP("AccessibleName", "mit Fernkorrektion (c. c.)")},
    {"ts_Lesebrille", QT_TRANSLATE_NOOP("AccessibleName", "Lesebrille")},
    {"ts_Bifo", QT_TRANSLATE_NOOP("AccessibleName", "Bifokalbrille")},
    {"ts_Trifo", QT_TRANSLATE_NOOP("AccessibleName", "Trifokalbrille")},
    {"ts_Gleiter", QT_TRANSLATE_NOOP("AccessibleName", "Gleitsichtbrille")},
    {"ts_Raum", QT_TRANSLATE_NOOP("AccessibleName", "Nahkomfortglas")},
    {"Label76", QT_TRANSLATE_NOOP("AccessibleName", "Delta")},
    {"ed_arHS1", QT_TRANSLATE_NOOP("AccessibleName", "Fernpunktweite aR im Hauptschnitt 1 ohne Korrektion in m")},
    {"ed_aPHS1", QT_TRANSLATE_NOOP("AccessibleName", "Nahpunktweite aP im Hauptschnitt 1 ohne Korrektion in m")},
    {"ed_arHS2", QT_TRANSLATE_NOOP("AccessibleName", "Fernpunktweite aR im Hauptschnitt 2 ohne Korrektion in m")},
    {"ed_aPHS2", QT_TRANSLATE_NOOP("AccessibleName", "Nahpunktweite aP im Hauptschnitt 2 ohne Korrektion in m")},
    {"lab_unendlich_arHS1", QT_TRANSLATE_NOOP("AccessibleName", "Fernpunktweite aR im Hauptschnitt 1: minus unendlich")},
    {"lab_unendlich_apHS1", QT_TRANSLATE_NOOP("AccessibleName", "Nahpunktweite aP im Hauptschnitt 1: plus unendlich")},
    {"lab_unendlich_arHS2", QT_TRANSLATE_NOOP("AccessibleName", "Fernpunktweite aR im Hauptschnitt 2: minus unendlich")},
    {"lab_unendlich_apHS2", QT_TRANSLATE_NOOP("AccessibleName", "Nahpunktweite aP im Hauptschnitt 2: plus unendlich")},
    {"lab_unendlich_cc", QT_TRANSLATE_NOOP("AccessibleName", "Fernpunktweite aRcc mit Fernkorrektion: minus unendlich")},
    {"ed_apcc", QT_TRANSLATE_NOOP("AccessibleName", "Nahpunktweite aPcc mit Fernkorrektion in m")},
    {"ed_arccN_Lesebrille", QT_TRANSLATE_NOOP("AccessibleName", "Fernpunktweite aRccN mit Lesebrille in m")},
    {"ed_apccN_lesebrille", QT_TRANSLATE_NOOP("AccessibleName", "Nahpunktweite aPccN mit Lesebrille in m")},
    {"lab_unendlich_bi", QT_TRANSLATE_NOOP("AccessibleName", "Fernpunktweite aRccF durch das Fernteil der Bifokalbrille: minus unendlich")},
    {"ed_bi_aPccF", QT_TRANSLATE_NOOP("AccessibleName", "Nahpunktweite aPccF durch das Fernteil der Bifokalbrille in m")},
    {"ed_bi_aRccN", QT_TRANSLATE_NOOP("AccessibleName", "Fernpunktweite aRccN durch das Nahteil der Bifokalbrille in m")},
    {"ed_bi_apccN", QT_TRANSLATE_NOOP("AccessibleName", "Nahpunktweite aPccN durch das Nahteil der Bifokalbrille in m")},
    {"lab_unendlich_tri", QT_TRANSLATE_NOOP("AccessibleName", "Fernpunktweite aRccF durch das Fernteil der Trifokalbrille: minus unendlich")},
    {"ed_tri_aPccF", QT_TRANSLATE_NOOP("AccessibleName", "Nahpunktweite aPccF durch das Fernteil der Trifokalbrille in m")},
    {"ed_tri_aRccZ", QT_TRANSLATE_NOOP("AccessibleName", "Fernpunktweite aRccZ durch das Zwischenteil der Trifokalbrille in m")},
    {"ed_tri_aPccZ", QT_TRANSLATE_NOOP("AccessibleName", "Nahpunktweite aPccZ durch das Zwischenteil der Trifokalbrille in m")},
    {"ed_tri_aRccN", QT_TRANSLATE_NOOP("AccessibleName", "Fernpunktweite aRccN durch das Nahteil der Trifokalbrille in m")},
    {"ed_tri_aPccN", QT_TRANSLATE_NOOP("AccessibleName", "Nahpunktweite aPccN durch das Nahteil der Trifokalbrille in m")},
    {"lab_unendlich_gleiter", QT_TRANSLATE_NOOP("AccessibleName", "Fernpunktweite aRccF mit Gleitsichtbrille: minus unendlich")},
    {"ed_Gl_aPccN", QT_TRANSLATE_NOOP("AccessibleName", "Nahpunktweite aPccN mit Gleitsichtbrille in m")},

    // ---- near-comfort lens
    {"Label22", QT_TRANSLATE_NOOP("AccessibleName", "Degression D = Z N plus 1 durch a Emax")},
    {"Label66", QT_TRANSLATE_NOOP("AccessibleName", "Z (Addition) plus")},
    {"Label68", QT_TRANSLATE_NOOP("AccessibleName", "Bruchstrich")},
    {"ed_aEmax_deg", QT_TRANSLATE_NOOP("AccessibleName", "Ferngrenze aEmax des Nahkomfortglases in m")},
    {"Panel4", QT_TRANSLATE_NOOP("AccessibleName", "Didi-Gebiet des Nahkomfortglases")},
    {"ed_deg_max", QT_TRANSLATE_NOOP("AccessibleName", "Didi-Gebiet des Nahkomfortglases von, in m")},
    {"ed_deg_min", QT_TRANSLATE_NOOP("AccessibleName", "Didi-Gebiet des Nahkomfortglases bis, in m")},
    {"Panel5", QT_TRANSLATE_NOOP("AccessibleName", "Bestellwerte des Nahkomfortglases")},
    {"btn_nahkomfortglas", QT_TRANSLATE_NOOP("AccessibleName", "Berechnung Bestellwerte des Nahkomfortglases")},
    {"ed_sph_deg", QT_TRANSLATE_NOOP("AccessibleName", "Bestellwert Sphäre sph in dpt")},
    {"ed_cyl_deg", QT_TRANSLATE_NOOP("AccessibleName", "Bestellwert Zylinder cyl in dpt")},
    {"ed_achse_deg", QT_TRANSLATE_NOOP("AccessibleName", "Bestellwert Achse A in Grad")},
    {"ed_deg", QT_TRANSLATE_NOOP("AccessibleName", "Bestellwert Degression in dpt")},
};
} // namespace

void nameControlsForAssistiveTechnology(TFormDidi &form)
{
    QSet<const TControl *> named;
    for (const AccessibleName &n : kNames) {
        TControl *c = form.FindControl(QString::fromUtf8(n.control));
        Q_ASSERT(c);
        if (c)
            c->SetAccessibleName(QCoreApplication::translate("AccessibleName", n.name));
        named.insert(c);
    }
    for (TControl *c : form.Controls())
        if (auto *label = dynamic_cast<TLabel *>(c); label && !named.contains(c))
            label->SetAccessibleName(label->Caption().simplified());

    // The tabs of the range pages read the names of their pages.
    QTabBar *bar = form.PageControl_akkogebiete->tabs()->tabBar();
    for (int i = 0; i < form.PageControl_akkogebiete->PageCount(); ++i)
        bar->setAccessibleTabName(i, form.PageControl_akkogebiete->Pages(i)->AccessibleName());

    // The sliders read the values they set, as their boxes show them.
    form.tb_R_Myo->SetSpokenValue([&form] {
        return QCoreApplication::translate("AccessibleName", "%1 dpt").arg(form.ed_ar_dpt->Text());
    });
    form.tb_R_Hyp->SetSpokenValue([&form] {
        return QCoreApplication::translate("AccessibleName", "%1 dpt").arg(form.ed_ar_dpt->Text());
    });
    form.tb_DAmax->SetSpokenValue([&form] {
        return QCoreApplication::translate("AccessibleName", "ΔAmax %1 dpt").arg(form.ed_DAmax->Text());
    });
    form.btn_ok->SetAccessibleDescription(QCoreApplication::translate("AccessibleName", "Taste F5"));
    form.widget()->setAccessibleName(QStringLiteral("Lumetra"));
}
