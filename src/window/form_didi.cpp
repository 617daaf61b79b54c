// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/form_didi.h"

#include "window/layout.h"
#include "window/pictures.h"

#include <QCoreApplication>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace lumetra {

using namespace toolkit;

// Builds the window from the rows of the layout table and keeps its texts in the language in use.
// The constructor turns each row into a control filed by name in controls_, binds the named
// members to those entries, then sets the keyboard order and connects the handlers before
// FormCreate runs. Each of these steps reads what an earlier one left, so their order matters.
// applyTexts serves both the first creation and Retranslate, which changes texts on the existing
// controls and creates none.
const QString MinusUnendlich = QStringLiteral("\u2212\u221E");
const QString PlusUnendlich = QStringLiteral("+\u221E");

TFormDidi::TFormDidi()
{
    // The table is in 96 dpi units, so the client area becomes 1608 x 1230 at factor 2.
    SetClientSize(804 * layout::kLayoutFactor, 615 * layout::kLayoutFactor);
    SetCaption(QString());
    // Fills controls_, which bindControls reads next; until both have run, members such as lab_F_
    // are null.
    createControls();
    bindControls();
    // The focal point's letters stand on the eye's outline wherever F' lies near
    // the retina: they keep a rim of their own so that the prime stays readable.
    lab_F_->SetRimmed(true);
    setTabOrder();
    // barsHeight() adds the heights of these two panels to convert a window Y to a Y of the
    // drawing surface.
    AlignTop(Panel1);
    AlignTop(Panel3);
    connectHandlers();
    OnShow = [this] { FormShow(); };
    // Comes last, when the members are bound and the handlers connected.
    FormCreate();
}

// controls_ holds plain pointers, so destroying the hash deletes no control.
TFormDidi::~TFormDidi() = default;

void TFormDidi::createControls()
{
    using namespace layout;
    constexpr int k = kLayoutFactor;
    // Table order counts: a parent is looked up among the controls made so far, so its row must
    // stand before those of its children.
    for (const Row &r : rows()) {
        // An empty parent name means the window itself. A name not yet in controls_ gives null,
        // which the assertion stops only in builds that have assertions on.
        TControl *parent = *r.parent ? controls_.value(QString::fromUtf8(r.parent)) : this;
        Q_ASSERT(parent);
        TControl *ctl = nullptr;
        switch (r.kind) {
        case Kind::Panel: ctl = new TPanel(parent); break;
        case Kind::Button: ctl = new TButton(parent); break;
        case Kind::Radio: ctl = new TRadioButton(parent); break;
        case Kind::CheckBox: ctl = new TCheckBox(parent); break;
        case Kind::Label: ctl = new TLabel(parent); break;
        case Kind::NumberBox: ctl = new TNumberBox(parent); break;
        case Kind::TrackBar: ctl = new TTrackBar(parent); break;
        case Kind::Image: ctl = new TImage(parent); break;
        case Kind::Bevel: ctl = new TBevel(parent); break;
        case Kind::PageControl: ctl = new TPageControl(parent); break;
        // The cast is unchecked, so a Page row must name a PageControl row as its parent. The
        // title is empty here and comes from applyTexts.
        case Kind::Page:
            ctl = new TTabSheet(static_cast<TPageControl *>(parent), QString());
            break;
        }
        // The name is the key for binding, units, texts and tab order. It must be unique, because
        // a second insert under the same name replaces the first entry.
        ctl->Name = QString::fromUtf8(r.name);
        controls_.insert(ctl->Name, ctl);

        // A row that leaves all three font fields at their defaults never touches the control's
        // font.
        if (r.font != Fnt::Inherit || r.fontHeight > 0 || r.fontColor != -1) {
            // Starting from the current font keeps whatever the row does not set.
            TFont f = ctl->Font();
            if (r.font != Fnt::Inherit) {
                // Both flags are assigned, so Regular also clears bold and italic that the current
                // font has. BoldItalic sets both.
                f.Bold = r.font == Fnt::Bold || r.font == Fnt::BoldItalic;
                f.Italic = r.font == Fnt::BoldItalic;
            }
            if (r.fontHeight > 0)
                f.Height = r.fontHeight * k;
            if (r.fontColor != -1)
                f.Color = r.fontColor;
            ctl->SetFont(f);
        }
        // The position stored for a page is not used. For the others all four values are doubled:
        // a left of 10 becomes 20.
        if (r.kind != Kind::Page)
            ctl->SetBounds(r.left * k, r.top * k, r.width * k, r.height * k);
        if (!r.tabStop)
            ctl->SetTabStop(false);

        // Properties that only some kinds have. A control that matches no branch, such as a panel
        // or check box, ignores these columns of its row.
        if (auto *lab = dynamic_cast<TLabel *>(ctl)) {
            lab->SetAlignment(r.align);
            lab->SetWordWrap(r.wordWrap);
        } else if (auto *btn = dynamic_cast<TButton *>(ctl)) {
            btn->SetWordWrap(r.wordWrap);
        } else if (auto *rb = dynamic_cast<TRadioButton *>(ctl)) {
            rb->InitChecked(r.checked);
        } else if (auto *tb = dynamic_cast<TTrackBar *>(ctl)) {
            // The range is set before the position, so the position meets the row's own maximum
            // instead of a default.
            tb->SetMax(r.maxPos);
            tb->SetPageSize(r.pageSize);
            tb->SetPosition(r.position);
        } else if (auto *nb = dynamic_cast<TNumberBox *>(ctl)) {
            nb->SetMode(r.num == Num::Float ? TNumberBox::Mode::nbmFloat : TNumberBox::Mode::nbmInteger);
            nb->SetDecimal(r.decimals);
            // Mode, decimals and limits are in place before the value is set at the end of this
            // branch.
            nb->SetLimits(r.minValue, r.maxValue);
            nb->SetReadOnly(r.readOnly);
            nb->SetAlignment(r.align);
            nb->SetBorder(r.border);
            nb->SetColor(r.color);
            nb->SetNegativeRed(r.negativeRed);
            nb->SetShowsBeyondLimits(r.showsBeyond);
            nb->SetValue(r.value);
        }
        applyTexts(r, ctl);
        // Hidden rows are still created in full and stay in controls_, so they can be bound,
        // translated and shown later.
        if (r.hidden)
            ctl->SetVisible(false);
    }
    // The unit beside each box that takes typing: typed after the number, it is taken with it.
    static const std::pair<const char *, const char *> units[] = {
        {"ed_ar_dpt", "dpt"}, {"ed_arM_m", "m"},    {"ed_arM_cm", "cm"},       {"ed_e", "mm"},
        {"ed_arH_m", "m"},    {"ed_arH_cm", "cm"},  {"ed_sph", "dpt"},         {"ed_cyl", "dpt"},
        {"ed_Achse", "°"},    {"ed_add", "dpt"},    {"ed_DAmax", "dpt"},       {"ed_ownObject_cm", "cm"},
        {"ed_aEmax_deg", "m"}};
    // The cast is unchecked: each name listed must belong to a NumberBox row. Units are read as
    // UTF-8 because of the degree sign.
    for (const auto &[name, unit] : units)
        static_cast<TNumberBox *>(controls_.value(QString::fromLatin1(name)))->SetUnit(QString::fromUtf8(unit));

    // Labels and pictures lie under the other controls of their parent.
    for (const Row &r : rows())
        if (r.kind != Kind::Label && r.kind != Kind::Image && r.kind != Kind::Page)
            controls_.value(QString::fromUtf8(r.name))->widget()->raise();

    // Captions that leave room for a box are laid out once the boxes exist.
    for (TControl *c : std::as_const(controls_))
        if (auto *lab = dynamic_cast<TLabel *>(c))
            lab->fitToTextWhenShown();

    // Drawn when the window first shows them.
    static_cast<TImage *>(controls_.value(QStringLiteral("img_u_links")))->SetPictureSource(pictures::infinitySign);
    static_cast<TImage *>(controls_.value(QStringLiteral("img_u_rechts")))->SetPictureSource(pictures::infinitySign);
    // The function itself is handed over, not an image, so nothing is drawn here.
    static_cast<TImage *>(controls_.value(QStringLiteral("img_OA1")))->SetPictureSource(pictures::dashDotAxis);
}

// The caption and the hint of a control of the layout, in the language in use.
void TFormDidi::applyTexts(const layout::Row &r, TControl *ctl)
{
    // The table's text is the lookup key in the context "Window"; without a translation Qt returns
    // that text unchanged. An empty hint leaves the control as it is.
    if (*r.hint)
        ctl->SetHint(QCoreApplication::translate("Window", r.hint));
    // Only NumberBox rows may carry an entry hint, as the cast does not check.
    if (*r.entryHint)
        static_cast<TNumberBox *>(ctl)->SetEntryHint(QCoreApplication::translate("Window", r.entryHint));
    if (!*r.caption)
        return; // captions the program sets itself (the infinity signs) stay
    const QString caption = QCoreApplication::translate("Window", r.caption);
    // A caption on a kind outside this chain, such as a panel, is dropped silently.
    if (auto *lab = dynamic_cast<TLabel *>(ctl))
        lab->SetCaption(caption);
    else if (auto *btn = dynamic_cast<TButton *>(ctl))
        btn->SetCaption(caption);
    else if (auto *rb = dynamic_cast<TRadioButton *>(ctl))
        rb->SetCaption(caption);
    else if (auto *cb = dynamic_cast<TCheckBox *>(ctl))
        cb->SetCaption(caption);
    else if (auto *page = dynamic_cast<TTabSheet *>(ctl))
        page->SetCaption(caption);
}

// Texts come first, since the label layout below depends on the new captions.
void TFormDidi::Retranslate()
{
    for (const layout::Row &r : layout::rows())
        applyTexts(r, controls_.value(QString::fromUtf8(r.name)));
    // Captions that leave room for a box are laid out again around the boxes.
    for (TControl *c : std::as_const(controls_))
        if (auto *lab = dynamic_cast<TLabel *>(c))
            lab->fitToTextWhenShown();
    // The distance scale's labels in the separator of the new language.
    if (own.distanceScaleDrawn && own.distanceScaleWithComma != (DecimalSeparator() == QLatin1Char(','))) {
        // Redrawn only when the kind of separator changes: from comma to point it is, between two
        // languages that both use a comma it is not.
        eraseDistanceScale();
        drawDistanceScale();
    }
    // The objects' names in the new language.
    if (own.objectMarksDrawn) {
        // Unlike the scale, the marks are redrawn at every change of language, because they carry
        // words.
        eraseObjectMarks();
        drawObjectMarks();
    }
    // Called last, so a listener finds the window already in the new language. It may be left
    // unset.
    if (OnRetranslated)
        OnRetranslated();
}

void TFormDidi::bindControls()
{
// The member's name doubles as the key and its declared type as the type expected. A missing row
// or a different type gives null, caught by the assertion where assertions are on. A new control
// thus needs a row, a member of the same name and an entry here.
#define BIND(n) n = dynamic_cast<decltype(n)>(controls_.value(QStringLiteral(#n))); Q_ASSERT(n)
    BIND(Panel1); BIND(btn_ok); BIND(Panel3);
    BIND(rb_ohneStrahl); BIND(rb_APstrahl); BIND(rb_FPstrahl); BIND(rb_Korr); BIND(rb_Didi);
    BIND(Image_Auge); BIND(img_u_links); BIND(img_u_rechts); BIND(img_OA1);
    BIND(lab_R_M); BIND(lab_R_H); BIND(lab_Pkt_R_Myo); BIND(lab_Pkt_R_Hyp); BIND(lab_pkt_F_); BIND(lab_F_);
    BIND(rb_emm); BIND(rb_Myo); BIND(rb_Hyp); BIND(Lab_AR); BIND(lab_Dpt);
    BIND(Lab_Regler_FP_Myopie); BIND(Lab_Regler_FP_Hyperopie); BIND(ed_ar_dpt);
    BIND(tb_R_Myo); BIND(tb_R_Hyp); BIND(tb_DAmax);
    BIND(Panel_DAuge); BIND(lab_arM_m1); BIND(lab_unendlich_arM_m); BIND(lab_arM_m2); BIND(lab_arM_cm1);
    BIND(lab_unendlich_arM_cm); BIND(lab_arM_cm2); BIND(lab_S_); BIND(lab_e); BIND(Label8); BIND(Label13);
    BIND(Label17); BIND(Label18); BIND(lab_arH_m1); BIND(lab_arH_m2); BIND(lab_arH_cm1); BIND(lab_arH_cm2);
    BIND(ed_arM_m); BIND(ed_arM_cm); BIND(ed_S_); BIND(ed_e); BIND(ed_f_); BIND(ed_D); BIND(ed_arH_m);
    BIND(ed_arH_cm);
    BIND(Panel_Verordnung); BIND(Label1); BIND(Label2); BIND(Label3); BIND(Label4); BIND(Label5); BIND(Label6);
    BIND(Label7); BIND(ed_sph); BIND(ed_cyl); BIND(ed_Achse); BIND(ed_add); BIND(ed_DAmax);
    BIND(Panel_Didi2); BIND(Label15); BIND(Label36); BIND(Label37); BIND(ed_HS1); BIND(ed_HS2); BIND(Bevel1);
    BIND(cb_objects); BIND(lab_ownObject); BIND(ed_ownObject_cm); BIND(lab_ownObject_cm);
    BIND(PageControl_akkogebiete); BIND(ts_nix); BIND(ts_sc); BIND(ts_cc); BIND(ts_Lesebrille); BIND(ts_Bifo);
    BIND(ts_Trifo); BIND(ts_Gleiter); BIND(ts_Raum);
    BIND(Label43); BIND(Label76);
    BIND(Label35); BIND(Label48); BIND(Label10); BIND(lab_unendlich_arHS1); BIND(Label50); BIND(Label12);
    BIND(lab_unendlich_apHS1); BIND(Label49); BIND(Label11); BIND(lab_unendlich_arHS2); BIND(Label51);
    BIND(Label14); BIND(lab_unendlich_apHS2); BIND(ed_arHS1); BIND(ed_aPHS1); BIND(ed_arHS2); BIND(ed_aPHS2);
    BIND(Label9); BIND(Label44); BIND(Label16); BIND(lab_unendlich_cc); BIND(Label77); BIND(Label45);
    BIND(Label19); BIND(ed_apcc);
    BIND(Label20); BIND(Label38); BIND(Label58); BIND(Label59); BIND(Label60); BIND(Label61);
    BIND(ed_arccN_Lesebrille); BIND(ed_apccN_lesebrille);
    BIND(Label39); BIND(Label56); BIND(Label52); BIND(Label25); BIND(lab_unendlich_bi); BIND(Label54);
    BIND(Label26); BIND(Label57); BIND(Label53); BIND(Label23); BIND(Label55); BIND(Label24);
    BIND(ed_bi_aPccF); BIND(ed_bi_aRccN); BIND(ed_bi_apccN);
    BIND(Label40); BIND(Label62); BIND(Label28); BIND(lab_unendlich_tri); BIND(Label30); BIND(Label64);
    BIND(Label32); BIND(Label31); BIND(Label63); BIND(Label29); BIND(Label27);
    BIND(ed_tri_aPccF); BIND(ed_tri_aRccZ); BIND(ed_tri_aPccZ); BIND(ed_tri_aRccN); BIND(ed_tri_aPccN);
    BIND(Label41); BIND(Label46); BIND(Label33); BIND(lab_unendlich_gleiter); BIND(Label47); BIND(Label34);
    BIND(ed_Gl_aPccN);
    BIND(Label21); BIND(Label22); BIND(Label66); BIND(Label65); BIND(Label67); BIND(Label68); BIND(Label69);
    BIND(Label70); BIND(Label71); BIND(Label75); BIND(Label42); BIND(Label72); BIND(Label73); BIND(Label74);
    BIND(ed_aEmax_deg); BIND(ed_deg_max); BIND(ed_deg_min); BIND(ed_sph_deg); BIND(ed_cyl_deg);
    BIND(ed_achse_deg); BIND(ed_deg); BIND(Panel4); BIND(Panel5); BIND(btn_nahkomfortglas);
#undef BIND
}

void TFormDidi::setTabOrder()
{
    // The controls with a place in the keyboard's order, in that order (the display
    // modes as they stand on the screen, left to right, then each panel's boxes).
    std::vector<const layout::Row *> ordered;
    // Rows with 0 are left out and get no explicit place.
    for (const layout::Row &r : layout::rows())
        if (r.tabOrder > 0)
            ordered.push_back(&r);
    // The sort is not stable, so two rows with the same number would follow each other in no
    // defined order.
    std::sort(ordered.begin(), ordered.end(),
              [](const layout::Row *a, const layout::Row *b) { return a->tabOrder < b->tabOrder; });
    // Links neighbours in ascending order: places 1, 2, 3 give the calls (1, 2) and (2, 3). With
    // fewer than two rows the loop does not run.
    for (std::size_t i = 1; i < ordered.size(); ++i)
        QWidget::setTabOrder(controls_.value(QString::fromUtf8(ordered[i - 1]->name))->widget(),
                             controls_.value(QString::fromUtf8(ordered[i]->name))->widget());
}

// Needs the members bound by bindControls.
void TFormDidi::connectHandlers()
{
    connectRefractionHandlers();
    connectRayHandlers();
    connectAccommodationHandlers();
}

} // namespace lumetra
