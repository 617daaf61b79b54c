// SPDX-License-Identifier: GPL-3.0-or-later

#include "classroom/help.h"

#include "classroom/help_text.h"
#include "window/form_didi.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace lumetra {

using namespace toolkit;

namespace classroom {

Help::Help(TFormDidi &form) : form_(form) {}

Help::~Help()
{
    delete help_;
}

void Help::Show()
{
    if (!help_) {
        help_ = new QDialog(form_.widget());
        auto *text = new QTextBrowser(help_);
        text->setObjectName(QStringLiteral("helpText"));
        // A caret that the keys move, so that a screen reader reads by line and word
        // and from the caret on, as in a document; the page keys scroll as before.
        text->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, help_);
        QObject::connect(buttons, &QDialogButtonBox::rejected, help_, &QDialog::close);
        auto *layout = new QVBoxLayout(help_);
        layout->addWidget(text);
        layout->addWidget(buttons);
        help_->resize(form_.widget()->width() * 2 / 3, form_.widget()->height());
        Retranslate();
    }
    help_->setFont(WindowFont(22));
    help_->show();
    help_->raise();
    help_->activateWindow();
    help_->findChild<QTextBrowser *>()->setFocus(); // the arrow and page keys move through the text
}

void Help::Retranslate()
{
    if (!help_)
        return;
    help_->setWindowTitle(QCoreApplication::translate("Classroom", "Hilfe"));
    auto *text = help_->findChild<QTextBrowser *>();
    text->setHtml(helpText());
    text->setAccessibleName(QCoreApplication::translate("Classroom", "Hilfetext"));
    help_->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Close)->setText(QCoreApplication::translate("Classroom", "Schließen"));
}

} // namespace classroom

} // namespace lumetra
