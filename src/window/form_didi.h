// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one window of Lumetra: its controls, named as in the layout, the state
// record, and the routines of every subsystem. The routine bodies live in the
// folder of their subsystem; they take no arguments and work on the record.

#include "window/state_record.h"
#include "toolkit/form.h"

#include <QHash>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace lumetra {

namespace layout {
struct Row;
}

class TFormDidi : public toolkit::TForm, public TStateRecord {
public:
    TFormDidi();
    ~TFormDidi() override;

    // Every control of the layout by name (for tests and tools).
    toolkit::TControl *FindControl(const QString &name) const { return controls_.value(name, nullptr); }
    const QHash<QString, toolkit::TControl *> &Controls() const { return controls_; }
    // Every text of the window again in the language in use: captions, hints and
    // accessible names; then OnRetranslated, where what is around the window (the
    // picture's menu, the help window) follows. Values, the picture and what is
    // shown stay as they are.
    void Retranslate();
    std::function<void()> OnRetranslated;

    // ---- start-up and scene geometry (window/)
    void FormCreate();
    void FormShow();

    // ---- start situation (window/)
    void Startsituation();
    void alles_geg_false();
    void alle_status_false();
    void alle_Strahlen_false();

    // ---- refraction modes, far-point sliders, typed far point, control groups (refraction/)
    void rb_emmClick();
    void rb_MyoClick();
    void rb_HypClick();
    void tb_R_MyoChange();
    void tb_R_HypChange();
    void Berechnungen_mit_AR_Myo();
    void berechnungen_mit_AR_Hyp();
    void simuliere_RB_Myo_Click();
    void simuliere_RB_Hyp_Click();
    void Myopieregler();
    void Hyperopieregler();
    void btn_okClick();
    void ed_ar_dptClick();
    void ed_ar_dptKeyPress(char &Key);
    void ed_eClick();
    void ed_eKeyPress(char &Key);
    void Myopie_sichtbar();
    void Myopie_unsichtbar();
    void Hyperopie_sichtbar();
    void Hyperopie_unsichtbar();
    void mache_unendlich_sichtbar();
    void mache_unendlich_arM_m_sichtbar();
    void mache_unendlich_arM_cm_sichtbar();
    void mache_unendlich_arM_m_unsichtbar();
    void mache_unendlich_arM_cm_unsichtbar();
    void regler_myo_sichtbar();
    void mache_emm_sichtbar();

    // ---- display modes, rays, corrected eye (rays/)
    void Licht_aus();
    void rb_ohneStrahlClick();
    void rb_APstrahlClick();
    void rb_FPstrahlClick();
    void rb_KorrClick();
    void rb_DidiClick();
    void didi_oberflaeche_an();
    void didi_oberflaeche_aus();
    void APstrahl_an();
    void APStrahl_aus();
    void BPstrahl_an();
    void BPstrahl_aus();
    void FPStrahl_Emm_an();
    void FPStrahl_Emm_aus();
    void FPStrahl_Myo_an();
    void FPStrahl_Myo_aus();
    void FPStrahl_Hyp_an();
    void FPStrahl_Hyp_aus();
    void NHStrahl_an();
    void NHStrahl_aus();
    void Korr_an();
    void Korr_aus();
    // The letter R over a near myopic far point: where the incident ray of the correction
    // (at `rayY` on the picture) would run through it, it stands just above the ray;
    // without the ray, at its place in the layout.
    void keepFarPointLabelOffTheRay(std::optional<int> rayY);
    int farPointLabelTop_ = -1;
    void BG_an();
    void BG_aus();
    void Berechne_S_();
    void S_sichtbar();
    void S_unsichtbar();

    // ---- accommodation ranges (accommodation/)
    void Berechne_HSW(double sph_, double cyl_);
    void akkogebiete_berechnen();
    void deg_verordnung_berechnen();
    void btn_nahkomfortglasClick();
    int Pt_aus_dpt(double dpt) const;
    int placeBetweenSteps(double dpt) const;
    void grenzpunkte_bestimmen();
    void zeichne_akkogebiete();
    void PageControl_akkogebieteChange();
    void loesche_akkogebiete();
    void zeichne_nix();
    void zeichne_sc();
    void zeichne_cc();
    void zeichne_lesebrille();
    void zeichne_bifo();
    void zeichne_trifo();
    void zeichne_gleiter();
    void zeichne_raum();
    void loesche_sc();
    void loesche_cc();
    void loesche_lesebrille();
    void loesche_bifo();
    void loesche_trifo();
    void loesche_gleiter();
    void loesche_raum();
    // The distance scale under the bars: ticks at the scale's own positions of
    // everyday distances, labelled with them (distance_scale.cpp).
    void drawDistanceScale();
    void eraseDistanceScale();
    // Marks of everyday objects above the bars, each at the scale's position of
    // its distance, with a label (object_marks.cpp); switched by cb_objects.
    void drawObjectMarks();
    void eraseObjectMarks();
    void objectMarksFollowBars();
    void cb_objectsClick();
    void ed_ownObject_cmClick();
    void ed_ownObject_cmKeyPress(char &Key);
    void ed_ownObject_cmExit();
    // The typed distance of the own object as the box shows it and the marks use it.
    void takeOwnObjectDistance();
    void ed_sphClick();
    void ed_cylClick();
    void ed_AchseClick();
    void ed_addClick();
    void ed_aEmax_degClick();
    void ed_sphKeyPress(char &Key);
    void ed_cylKeyPress(char &Key);
    void ed_AchseKeyPress(char &Key);
    void ed_addKeyPress(char &Key);
    void ed_addExit();
    void ed_aEmax_degExit();
    void ed_aEmax_degKeyPress(char &Key);
    void ed_DAmaxChange();
    void tb_DAmaxChange();
    void ed_DAmaxClick();

    // ---- controls: top bars
    toolkit::TPanel *Panel1 = nullptr;
    toolkit::TButton *btn_ok = nullptr;
    toolkit::TPanel *Panel3 = nullptr;
    toolkit::TRadioButton *rb_ohneStrahl = nullptr, *rb_APstrahl = nullptr, *rb_FPstrahl = nullptr,
                 *rb_Korr = nullptr, *rb_Didi = nullptr;

    // ---- eye view
    toolkit::TImage *Image_Auge = nullptr, *img_u_links = nullptr, *img_u_rechts = nullptr, *img_OA1 = nullptr;
    toolkit::TLabel *lab_R_M = nullptr, *lab_R_H = nullptr, *lab_Pkt_R_Myo = nullptr, *lab_Pkt_R_Hyp = nullptr,
           *lab_pkt_F_ = nullptr, *lab_F_ = nullptr;

    // ---- refraction controls and sliders
    toolkit::TRadioButton *rb_emm = nullptr, *rb_Myo = nullptr, *rb_Hyp = nullptr;
    toolkit::TLabel *Lab_AR = nullptr, *lab_Dpt = nullptr, *Lab_Regler_FP_Myopie = nullptr, *Lab_Regler_FP_Hyperopie = nullptr;
    toolkit::TNumberBox *ed_ar_dpt = nullptr;
    toolkit::TTrackBar *tb_R_Myo = nullptr, *tb_R_Hyp = nullptr, *tb_DAmax = nullptr;

    // ---- eye data panel
    toolkit::TPanel *Panel_DAuge = nullptr;
    toolkit::TLabel *lab_arM_m1 = nullptr, *lab_unendlich_arM_m = nullptr, *lab_arM_m2 = nullptr, *lab_arM_cm1 = nullptr,
           *lab_unendlich_arM_cm = nullptr, *lab_arM_cm2 = nullptr, *lab_S_ = nullptr, *lab_e = nullptr,
           *Label8 = nullptr, *Label13 = nullptr, *Label17 = nullptr, *Label18 = nullptr, *lab_arH_m1 = nullptr,
           *lab_arH_m2 = nullptr, *lab_arH_cm1 = nullptr, *lab_arH_cm2 = nullptr;
    toolkit::TNumberBox *ed_arM_m = nullptr, *ed_arM_cm = nullptr, *ed_S_ = nullptr, *ed_e = nullptr, *ed_f_ = nullptr,
               *ed_D = nullptr, *ed_arH_m = nullptr, *ed_arH_cm = nullptr;

    // ---- prescription row
    toolkit::TPanel *Panel_Verordnung = nullptr;
    toolkit::TLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr, *Label7 = nullptr;
    toolkit::TNumberBox *ed_sph = nullptr, *ed_cyl = nullptr, *ed_Achse = nullptr, *ed_add = nullptr, *ed_DAmax = nullptr;

    // ---- range panel
    toolkit::TPanel *Panel_Didi2 = nullptr;
    toolkit::TLabel *Label15 = nullptr, *Label36 = nullptr, *Label37 = nullptr;
    toolkit::TNumberBox *ed_HS1 = nullptr, *ed_HS2 = nullptr;
    toolkit::TBevel *Bevel1 = nullptr;
    // the marks of everyday objects and of an object at a typed distance
    toolkit::TCheckBox *cb_objects = nullptr;
    toolkit::TLabel *lab_ownObject = nullptr, *lab_ownObject_cm = nullptr;
    toolkit::TNumberBox *ed_ownObject_cm = nullptr;
    toolkit::TPageControl *PageControl_akkogebiete = nullptr;
    toolkit::TTabSheet *ts_nix = nullptr, *ts_sc = nullptr, *ts_cc = nullptr, *ts_Lesebrille = nullptr, *ts_Bifo = nullptr,
              *ts_Trifo = nullptr, *ts_Gleiter = nullptr, *ts_Raum = nullptr;
    // page ts_nix
    toolkit::TLabel *Label43 = nullptr, *Label76 = nullptr;
    // page ts_sc
    toolkit::TLabel *Label35 = nullptr, *Label48 = nullptr, *Label10 = nullptr, *lab_unendlich_arHS1 = nullptr,
           *Label50 = nullptr, *Label12 = nullptr, *lab_unendlich_apHS1 = nullptr, *Label49 = nullptr,
           *Label11 = nullptr, *lab_unendlich_arHS2 = nullptr, *Label51 = nullptr, *Label14 = nullptr,
           *lab_unendlich_apHS2 = nullptr;
    toolkit::TNumberBox *ed_arHS1 = nullptr, *ed_aPHS1 = nullptr, *ed_arHS2 = nullptr, *ed_aPHS2 = nullptr;
    // page ts_cc
    toolkit::TLabel *Label9 = nullptr, *Label44 = nullptr, *Label16 = nullptr, *lab_unendlich_cc = nullptr, *Label77 = nullptr,
           *Label45 = nullptr, *Label19 = nullptr;
    toolkit::TNumberBox *ed_apcc = nullptr;
    // page ts_Lesebrille
    toolkit::TLabel *Label20 = nullptr, *Label38 = nullptr, *Label58 = nullptr, *Label59 = nullptr, *Label60 = nullptr,
           *Label61 = nullptr;
    toolkit::TNumberBox *ed_arccN_Lesebrille = nullptr, *ed_apccN_lesebrille = nullptr;
    // page ts_Bifo
    toolkit::TLabel *Label39 = nullptr, *Label56 = nullptr, *Label52 = nullptr, *Label25 = nullptr, *lab_unendlich_bi = nullptr,
           *Label54 = nullptr, *Label26 = nullptr, *Label57 = nullptr, *Label53 = nullptr, *Label23 = nullptr,
           *Label55 = nullptr, *Label24 = nullptr;
    toolkit::TNumberBox *ed_bi_aPccF = nullptr, *ed_bi_aRccN = nullptr, *ed_bi_apccN = nullptr;
    // page ts_Trifo
    toolkit::TLabel *Label40 = nullptr, *Label62 = nullptr, *Label28 = nullptr, *lab_unendlich_tri = nullptr, *Label30 = nullptr,
           *Label64 = nullptr, *Label32 = nullptr, *Label31 = nullptr, *Label63 = nullptr, *Label29 = nullptr,
           *Label27 = nullptr;
    toolkit::TNumberBox *ed_tri_aPccF = nullptr, *ed_tri_aRccZ = nullptr, *ed_tri_aPccZ = nullptr, *ed_tri_aRccN = nullptr,
               *ed_tri_aPccN = nullptr;
    // page ts_Gleiter
    toolkit::TLabel *Label41 = nullptr, *Label46 = nullptr, *Label33 = nullptr, *lab_unendlich_gleiter = nullptr,
           *Label47 = nullptr, *Label34 = nullptr;
    toolkit::TNumberBox *ed_Gl_aPccN = nullptr;
    // page ts_Raum
    toolkit::TLabel *Label21 = nullptr, *Label22 = nullptr, *Label66 = nullptr, *Label65 = nullptr, *Label67 = nullptr,
           *Label68 = nullptr, *Label69 = nullptr, *Label70 = nullptr, *Label71 = nullptr, *Label75 = nullptr,
           *Label42 = nullptr, *Label72 = nullptr, *Label73 = nullptr, *Label74 = nullptr;
    toolkit::TNumberBox *ed_aEmax_deg = nullptr, *ed_deg_max = nullptr, *ed_deg_min = nullptr, *ed_sph_deg = nullptr,
               *ed_cyl_deg = nullptr, *ed_achse_deg = nullptr, *ed_deg = nullptr;
    toolkit::TPanel *Panel4 = nullptr, *Panel5 = nullptr;
    toolkit::TButton *btn_nahkomfortglas = nullptr;

private:
    void applyTexts(const layout::Row &r, toolkit::TControl *ctl);
    void createControls();
    void bindControls();
    void connectHandlers();
    // Each subsystem connects the event handlers of its controls.
    void connectRefractionHandlers();
    void connectRayHandlers();
    void connectAccommodationHandlers();
    void setTabOrder();
    // F' and its marker at x: the "F'" label, its "o" 5 pixels to the left, PtF_.X = x.
    void placeFocalMarker(int x);
    // AR, D and f' of the eye in their boxes, D and f' stored.
    void showEyeData();
    // Height of the two top bars: a window Y minus this is a Y of the drawing surface.
    int barsHeight() const { return Panel3->Height() + Panel1->Height(); }

    QHash<QString, toolkit::TControl *> controls_;
};

// The minus- and plus-infinity signs shown in place of a distance.
extern const QString MinusUnendlich;
extern const QString PlusUnendlich;

} // namespace lumetra
