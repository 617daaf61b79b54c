// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace lumetra {
// The page's local storage (window.localStorage), where Qt keeps QSettings' native format
// in the browser. A browser may block it (a page in a frame of another site with
// third-party storage blocked, a strict privacy setting: reading window.localStorage
// throws), or take nothing more (its quota reached by other pages of the same site, or
// every write refused): Qt's settings would raise the browser's exception out of the
// program. So the page's storage is guarded before Qt touches it: no call on it throws,
// and this tells whether it keeps what is written. Only the page has it.

namespace platform::storage {

enum class Trouble {
    None,    // the page's storage keeps what is written
    Blocked, // the browser lets the page have no storage: nothing is read or kept
    Full,    // the storage takes nothing more: what it holds is read, nothing new is kept
    Refused, // the storage refuses writes for another reason
};

// Guards the page's storage (the first time; before any QSettings of the native format is
// made) and tells how it fares: a write that failed since counts. What the storage holds
// is outside input: a value that is not plain text (Qt's typed values, which Qt reads
// through a QDataStream that damaged data can have reserve gigabytes) or longer than
// 64 KB reads as missing; the program keeps plain text and numbers there.
Trouble PageStorageTrouble();

} // namespace platform::storage

} // namespace lumetra
