// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The help window (F1 in every window of the program): the text of help_text.h in a
// window of its own, read by line and word as a document.

class QDialog;

namespace lumetra {
class TFormDidi;

namespace classroom {

class Help {
public:
    explicit Help(TFormDidi &form);
    ~Help();
    Help(const Help &) = delete;
    Help &operator=(const Help &) = delete;

    void Show();
    // The help window once it has been opened, else nullptr.
    QDialog *Window() const { return help_; }
    // Its title, text and button in the language in use.
    void Retranslate();

private:
    TFormDidi &form_;
    QDialog *help_ = nullptr;
};

} // namespace classroom

} // namespace lumetra
