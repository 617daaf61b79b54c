// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Shared helpers of the test programs: a window with its start message recorded
// instead of shown, and input the way a user gives it.

#include "classroom/case_actions.h"
#include "classroom/case_description.h"
#include "classroom/exercises_launcher.h"
#include "classroom/help.h"
#include "classroom/picture_export.h"
#include "classroom/picture_menu.h"
#include "main/program.h"
#include "window/form_didi.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QLineEdit>
#include <QProcess>
#include <QSettings>
#include <QSlider>
#include <QTemporaryDir>
#include <QStringList>
#include <QTest>
#include <QTabBar>
#include <QTabWidget>
#include <cmath>
#include <memory>

namespace lumetra {

// The settings a test program writes (the exercises' kept progress) go to a folder of
// its own, made afresh for the run and removed at its end: never the user's.
class SettingsAside {
public:
    SettingsAside()
    {
        // Only QSettings' folders: the standard paths stay, since a desktop's theme
        // is read from them (QStandardPaths' test mode would hide it).
        for (const QSettings::Format format : {QSettings::IniFormat, QSettings::NativeFormat})
            for (const QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope})
                QSettings::setPath(format, scope, folder_.path());
    }
    QString path() const { return folder_.path(); }
    // Forgets everything kept so far, as a computer that never ran the program.
    void clear()
    {
        QDirIterator files(folder_.path(), {QStringLiteral("*.ini"), QStringLiteral("*.conf")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QSettings settings(files.next(), QSettings::IniFormat);
            settings.clear();
            settings.sync();
        }
    }

private:
    QTemporaryDir folder_;
};
inline SettingsAside &settingsAside()
{
    static SettingsAside aside;
    return aside;
}
// Set aside before the test program's first line runs.
inline const bool kSettingsSetAside = (settingsAside(), true);

// A small file system mounted for one test and taken away with it. Mounting
// needs the right to mount (root in CI may lack it); then `ok` is false.
struct ScratchMount {
    QString path;
    bool ok = false;
    ScratchMount(const QString &dir, const QString &options) : path(dir)
    {
        QProcess p;
        p.start(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"), options,
                                          QStringLiteral("tmpfs"), dir});
        ok = p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }
    ~ScratchMount()
    {
        if (ok)
            QProcess::execute(QStringLiteral("umount"), {path});
    }
};

// Records every message box text while it lives, instead of showing a box.
class MessageRecorder {
public:
    MessageRecorder()
    {
        old_ = toolkit::SetMessagePresenter([this](const QString &t) { texts.append(t); });
    }
    ~MessageRecorder() { toolkit::SetMessagePresenter(old_); }
    QStringList texts;

private:
    toolkit::MessagePresenter old_;
};

// Records every entry hint a number box shows while it lives (box name and hint),
// instead of showing the note.
class EntryHintRecorder {
public:
    EntryHintRecorder()
    {
        old_ = toolkit::SetEntryHintPresenter(
            [this](toolkit::TNumberBox &box, const QString &hint) { shown.append({box.Name, hint}); });
    }
    ~EntryHintRecorder() { toolkit::SetEntryHintPresenter(old_); }
    struct Shown {
        QString box, hint;
    };
    QList<Shown> shown;

private:
    toolkit::EntryHintPresenter old_;
};

// A fresh window, shown as the program shows it (its start message recorded).
struct Window {
    MessageRecorder messages;
    std::unique_ptr<Program> form;

    Window() : form(std::make_unique<Program>())
    {
        form->Show();
        form->widget()->activateWindow();
        [[maybe_unused]] bool exposed = QTest::qWaitForWindowExposed(form->widget());
    }
    Program *operator->() const { return form.get(); }
    Program &operator*() const { return *form; }
};

// A click on the radio button's indicator, where a user clicks.
inline void clickRadio(toolkit::TRadioButton *rb)
{
    QTest::mouseClick(rb->widget(), Qt::LeftButton, {}, QPoint(6, rb->widget()->height() / 2));
}

inline void clickButton(toolkit::TButton *b)
{
    QTest::mouseClick(b->widget(), Qt::LeftButton);
}

// Moves a slider by keys as a user does: Home, End or single steps.
inline void slideTo(toolkit::TTrackBar *tb, int position)
{
    auto *s = static_cast<QSlider *>(tb->widget());
    s->setFocus();
    while (s->value() < position)
        QTest::keyClick(s, Qt::Key_Right);
    while (s->value() > position)
        QTest::keyClick(s, Qt::Key_Left);
}

// Clicks into a number box and types text.
inline void typeInto(toolkit::TNumberBox *box, const QString &text)
{
    QWidget *w = box->widget();
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
    QTest::keyClicks(w, text);
}

// Keys go where the user's keys go: to the widget with the focus.
inline void press(TFormDidi &f, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *target = QApplication::focusWidget() ? QApplication::focusWidget() : f.widget();
    QTest::keyClick(target, Qt::Key(key), modifiers);
}

// Presses Tab until the widget of `c` has the focus, as a user tabs to a control.
inline bool tabTo(TFormDidi &f, toolkit::TControl *c, int limit = 80)
{
    QWidget *target = c->widget()->focusProxy() ? c->widget()->focusProxy() : c->widget();
    for (int i = 0; i < limit && QApplication::focusWidget() != target; ++i)
        press(f, Qt::Key_Tab);
    return QApplication::focusWidget() == target;
}

inline void pressEnter(toolkit::TNumberBox *box)
{
    QTest::keyClick(box->widget(), Qt::Key_Return);
}

// Clicks the tab of a page of a page control.
inline void clickTab(toolkit::TPageControl *pc, int index)
{
    QTabBar *bar = pc->tabs()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
}

inline QImage picture(const TFormDidi &f)
{
    return f.Image_Auge->Canvas().image();
}

// Drags a slider's handle straight to a position, as a mouse drag does.
inline void dragTo(toolkit::TTrackBar *tb, int position)
{
    static_cast<QSlider *>(tb->widget())->setSliderPosition(position);
}

inline void pressKeyOn(toolkit::TTrackBar *tb, Qt::Key key)
{
    tb->widget()->setFocus();
    QTest::keyClick(tb->widget(), key);
}

// The colour a red ray shows on the button-face background.
constexpr toolkit::TColor kRayOnBackground = ~(toolkit::clRed ^ toolkit::clBtnFace) & 0xFFFFFF;

// The picture without the distance scale of the range display (whose labels
// carry the language's decimal separator): the scale is taken off with the
// program's own routine on the way and put back as it was.
inline QImage pictureWithoutDistanceScale(TFormDidi &f)
{
    if (!f.own.distanceScaleDrawn)
        return picture(f);
    toolkit::TCanvas &cv = f.Image_Auge->Canvas();
    const QImage shown = cv.image();
    const toolkit::TPen pen = cv.Pen;
    const bool comma = f.own.distanceScaleWithComma;
    f.eraseDistanceScale();
    const QImage without = cv.image();
    cv.Assign(shown);
    cv.Pen = pen;
    f.own.distanceScaleDrawn = true;
    f.own.distanceScaleWithComma = comma;
    return without;
}

// Whether the picture holds exactly the figures whose flags are set: on a copy
// of the state, every figure and bar is taken off with the program's own
// removing routines and the result compared with the start picture; then the
// state, the picture and the controls' visibility are put back.
inline bool flagsMatchPicture(TFormDidi &f, const QImage &pristine)
{
    const TStateRecord saved = f;
    toolkit::TCanvas &cv = f.Image_Auge->Canvas();
    const QImage before = cv.image();
    QHash<toolkit::TControl *, bool> visible;
    for (toolkit::TControl *c : f.Controls())
        visible.insert(c, c->Visible());
    const toolkit::TPen pen = cv.Pen;

    // The boxes S' and e stay shown: hiding a box being typed into would end the entry.
    f.ist_S_sichtbar = false;
    f.Licht_aus();
    f.Korr_aus();
    f.BG_aus();
    f.APStrahl_aus();
    f.BPstrahl_aus();
    f.FPStrahl_Emm_aus();
    f.FPStrahl_Myo_aus();
    f.FPStrahl_Hyp_aus();
    f.NHStrahl_aus();
    f.loesche_akkogebiete();
    f.eraseDistanceScale();
    f.eraseObjectMarks();
    const bool clean = cv.image() == pristine;

    static_cast<TStateRecord &>(f) = saved;
    cv.Assign(before);
    cv.Pen = pen;
    for (auto it = visible.cbegin(); it != visible.cend(); ++it)
        it.key()->SetVisible(it.value());
    return clean;
}

// Whether the eye view shows one refraction throughout: outside the range
// display exactly one refraction button is checked, the far-point refraction
// AR has its sign (0 for emmetropia, or the myopia slider's emmetropic end), the
// controls of that refraction and of no other show, and D and the far-point
// distances are those of AR. Empty when it holds, else what does not. Distance
// boxes that read 0 belong to an entry begun in the AR box and not yet applied;
// a distance box may also show the value in `typed` under its name, what the
// user typed into it (as typed, or held at the box's limits when left) and the
// program has not written over.
inline QString refractionDisagreement(const TFormDidi &f, const QHash<QString, double> &typed = {})
{
    using toolkit::TControl;
    if (f.ist_Didi_an)
        return {};
    const QList<toolkit::TControl *> myopia = {f.lab_Pkt_R_Myo, f.lab_R_M,     f.tb_R_Myo,   f.lab_arM_m1, f.lab_arM_m2,
                                      f.lab_arM_cm1,   f.lab_arM_cm2, f.ed_arM_m,   f.ed_arM_cm,  f.Lab_Regler_FP_Myopie};
    const QList<toolkit::TControl *> hyperopia = {f.lab_Pkt_R_Hyp, f.lab_R_H,     f.tb_R_Hyp, f.lab_arH_m1,
                                         f.lab_arH_m2,    f.lab_arH_cm1, f.lab_arH_cm2, f.ed_arH_m,
                                         f.ed_arH_cm,     f.Lab_Regler_FP_Hyperopie};
    const QList<toolkit::TControl *> emmetropia = {f.lab_Pkt_R_Myo, f.lab_R_M,      f.tb_R_Myo,   f.lab_arM_m1,
                                          f.lab_arM_m2,    f.lab_arM_cm1,  f.lab_arM_cm2, f.Lab_Regler_FP_Myopie,
                                          f.lab_unendlich_arM_m, f.lab_unendlich_arM_cm};
    auto name = [](const QList<toolkit::TControl *> &shown, const QList<toolkit::TControl *> &hidden) -> QString {
        for (toolkit::TControl *c : shown)
            if (!c->Visible())
                return c->Name + QStringLiteral(" hidden");
        for (toolkit::TControl *c : hidden)
            if (c->Visible())
                return c->Name + QStringLiteral(" shown");
        return {};
    };
    const int checked = f.rb_emm->Checked() + f.rb_Myo->Checked() + f.rb_Hyp->Checked();
    if (checked != 1)
        return QStringLiteral("%1 refraction buttons checked").arg(checked);
    const double ar = f.AR_dpt;
    const bool emmetropic = ar == 0 || ar == -0.00001;
    const QString button = f.rb_emm->Checked() ? QStringLiteral("Emmetropie")
                           : f.rb_Myo->Checked() ? QStringLiteral("Myopie")
                                                 : QStringLiteral("Hyperopie");
    if ((f.rb_emm->Checked() && !emmetropic) || (f.rb_Myo->Checked() && (emmetropic || ar > 0))
        || (f.rb_Hyp->Checked() && (emmetropic || ar < 0)))
        return QStringLiteral("\"%1\" checked with AR %2 dpt").arg(button).arg(ar);
    QString controls;
    if (f.rb_Myo->Checked())
        controls = name(myopia, hyperopia);
    else if (f.rb_Hyp->Checked())
        controls = name(hyperopia, myopia + QList<toolkit::TControl *>{f.lab_unendlich_arM_m, f.lab_unendlich_arM_cm});
    else
        controls = name(emmetropia, hyperopia + QList<toolkit::TControl *>{f.ed_arM_m, f.ed_arM_cm});
    if (!controls.isEmpty())
        return QStringLiteral("\"%1\" checked, but %2").arg(button, controls);
    if (f.ed_D->Text() != f.ed_D->format(D_Emm - ar))
        return QStringLiteral("\"%1\" checked with AR %2 dpt, but D %3").arg(button).arg(ar).arg(f.ed_D->Text());
    const std::pair<toolkit::TNumberBox *, double> distances[] = {
        {f.rb_Hyp->Checked() ? f.ed_arH_m : f.ed_arM_m, 1 / ar},
        {f.rb_Hyp->Checked() ? f.ed_arH_cm : f.ed_arM_cm, 100 / ar}};
    for (const auto &[box, shown] : distances) {
        if (f.rb_emm->Checked() || box->Value() == 0)
            continue;
        if (const auto t = typed.constFind(box->Name);
            t != typed.cend()
            && (box->Value() == *t || box->Text() == box->format(qBound(box->MinValue(), *t, box->MaxValue()))))
            continue;
        const double held = qBound(box->MinValue(), shown, box->MaxValue());
        // A distance beyond the box shows as such; one within it as the number.
        const bool beyond = box->format(shown) != box->format(held);
        const QString expected = !beyond || !box->ShowsBeyondLimits() ? box->format(held)
                                 : shown > box->MaxValue()           ? QStringLiteral("> ") + box->format(box->MaxValue())
                                                                     : QStringLiteral("< ") + box->format(box->MinValue());
        if (std::abs(box->Value() - held) > 1e-9 * std::max(1.0, std::abs(held)) || box->Text() != expected)
            return QStringLiteral("\"%1\" checked with AR %2 dpt, but %3 shows %4")
                .arg(button)
                .arg(ar)
                .arg(box->Name, box->Text());
    }
    return {};
}

} // namespace lumetra
