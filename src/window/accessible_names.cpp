// SPDX-License-Identifier: GPL-3.0-or-later

// The names a screen reader reads for the controls of the window: what the
// control is and, for a box, the unit of its number. A label without an entry
// reads its caption, with the gaps left for boxes closed.

#include "window/accessible_names.h"
#include "window/form_didi.h"
#include "window/layout.h"

#include <QCoreApplication>
#include <QTabBar>
#include <QTabWidget>

namespace lumetra {

using namespace toolkit;

void nameControlsForAssistiveTechnology(TFormDidi &form)
{
    // Each control's name from its row of the layout; a label without one reads its caption.
    for (const layout::Row &r : layout::rows()) {
        TControl *c = form.FindControl(QString::fromUtf8(r.name));
        Q_ASSERT(c);
        if (*r.accessibleName)
            c->SetAccessibleName(QCoreApplication::translate("AccessibleName", r.accessibleName));
        else if (auto *label = dynamic_cast<TLabel *>(c))
            label->SetAccessibleName(label->Caption().simplified());
    }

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

} // namespace lumetra
