// SPDX-License-Identifier: GPL-3.0-or-later
// The page's storage behind a guard of the page's script: window.localStorage is replaced
// by an object of the same calls (length, key, getItem, setItem, removeItem, clear) that
// passes them to the browser's storage inside try/catch. Reading the browser's storage
// once at the start tells whether it is there at all; a small probe written and removed
// whether it takes writes. A write that fails later (the quota reached by a larger value)
// is not retried: from then on the storage counts as full and takes no more writes, and the
// program holds its progress itself (what the storage got of the set before the failure is
// read at the next start as any kept progress is: checked afresh).

#include "platform/page_storage.h"

#include <emscripten.h>

namespace lumetra {

// 0: it keeps; 1: blocked; 2: full; 3: writes refused.
EM_JS(int, guardedPageStorage, (), {
    if (!window.lumetraStorage) {
        var real = null, trouble = 0;
        var why = function(e) {
            return e && (e.name === "QuotaExceededError" || e.name === "NS_ERROR_DOM_QUOTA_REACHED" || e.code === 22)
                ? 2 : 3;
        };
        try {
            real = window.localStorage;
            if (!real) trouble = 1;
        } catch (e) {
            trouble = 1;
        }
        if (real) {
            try {
                real.setItem("lumetra-probe", "1");
                real.removeItem("lumetra-probe");
            } catch (e) {
                trouble = why(e);
            }
        }
        var plain = function(value) {
            if (typeof value !== "string" || value.length > 65536) return null;
            return value.charAt(0) === "@" && value.charAt(1) !== "@" ? null : value;
        };
        var guarded = {
            get length() { try { return real ? real.length : 0; } catch (e) { return 0; } },
            key: function(i) { try { return real ? real.key(i) : null; } catch (e) { return null; } },
            getItem: function(k) { try { return real ? plain(real.getItem(k)) : null; } catch (e) { return null; } },
            setItem: function(k, v) {
                if (trouble) return;
                try { real.setItem(k, v); } catch (e) { trouble = why(e); }
            },
            removeItem: function(k) {
                if (trouble) return;
                try { real.removeItem(k); } catch (e) { trouble = why(e); }
            },
            clear: function() {
                if (trouble) return;
                try { real.clear(); } catch (e) { trouble = why(e); }
            },
        };
        try {
            Object.defineProperty(window, "localStorage", { configurable: true, enumerable: true,
                                                            get: function() { return guarded; } });
        } catch (e) {
            // A browser that lets no script redefine it: without a guard nothing is risked there.
            if (!trouble) trouble = 3;
        }
        window.lumetraStorage = { trouble: function() { return trouble; } };
    }
    return window.lumetraStorage.trouble();
});

namespace platform::storage {

Trouble PageStorageTrouble()
{
    switch (guardedPageStorage()) {
    case 0: return Trouble::None;
    case 1: return Trouble::Blocked;
    case 2: return Trouble::Full;
    default: return Trouble::Refused;
    }
}

} // namespace platform::storage

} // namespace lumetra
