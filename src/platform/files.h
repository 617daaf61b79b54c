// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How a file the program writes reaches the user, and how the user hands it one: file
// dialogs on the desktop; in the page downloads and the browser's file picker.

#include <QByteArray>
#include <QString>
#include <functional>

class QWidget;

namespace lumetra::platform {

// The save and open dialogs where the platform has them (else empty); the address of
// the page the program runs in where it has one (else empty: the desktop has no
// address to hand out).
struct FileDialogs {
    std::function<QString(const QString &suggestedPath)> savePicture, saveFigure, saveCase;
    std::function<QString(const QString &folder)> openCase;
    std::function<QString()> pageAddress;
};
FileDialogs fileDialogs(QWidget *window);

// A file the user keeps: on the desktop written where `choosePath` says, by `write`;
// in the page downloaded as `content` under `suggestedName`.
struct FileToKeep {
    QString suggestedName;
    std::function<QString(const QString &suggestedPath)> choosePath;
    std::function<bool(const QString &path)> write;
    std::function<QByteArray()> content;
};
// Returns the path the desktop's dialog chose, starting in `folder` (empty: nothing
// chosen, or in the page, where the browser asks where downloads go).
QString keepFile(const FileToKeep &file, const QString &folder);

// A file the user opens: on the desktop the path `choosePath` gives, starting in
// `folder`, handed to `openPath`; in the page the browser's file picker for `filter`,
// its file's content and name handed to `openContent`. Nothing chosen: nothing happens.
struct FileToOpen {
    QString filter;
    std::function<QString(const QString &folder)> choosePath;
    std::function<void(const QString &path)> openPath;
    std::function<void(const QByteArray &content, const QString &fileName)> openContent;
};
void openFile(QWidget *window, const FileToOpen &file, const QString &folder);

} // namespace lumetra::platform
