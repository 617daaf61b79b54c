// SPDX-License-Identifier: GPL-3.0-or-later
// In the page a file the program writes is a download under its suggested name (the
// browser asks where downloads go), and a file to open comes from the browser's file
// picker; the page's address makes the links.

#include "platform/files.h"
#include "toolkit/form.h"

#include <QFileDialog>
#include <QWidget>

namespace lumetra {

platform::FileDialogs platform::fileDialogs(QWidget *)
{
    FileDialogs dialogs;
    dialogs.pageAddress = [] { return toolkit::PageAddress(); };
    return dialogs;
}

QString platform::keepFile(const FileToKeep &file, const QString &)
{
    toolkit::DeliverDownload(file.content(), file.suggestedName);
    return QString();
}

void platform::openFile(QWidget *window, const FileToOpen &file, const QString &)
{
    const auto openContent = file.openContent;
    QFileDialog::getOpenFileContent(file.filter, [window, openContent](const QString &fileName, const QByteArray &content) {
        if (fileName.isEmpty())
            return; // nothing chosen
        window->activateWindow();
        openContent(content, fileName);
    });
}

} // namespace lumetra
