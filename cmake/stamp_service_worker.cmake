# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the page's service worker with the build's stamp: the first 16 hex digits of
# the SHA-256 of lumetra.wasm and lumetra.js, so that every new build is a new
# service worker for the browser.
#   cmake -DSOURCE=service-worker.js -DOUTPUT=… -DFOLDER=<page folder> -P stamp_service_worker.cmake
file(SHA256 ${FOLDER}/lumetra.wasm wasm_hash)
file(SHA256 ${FOLDER}/lumetra.js js_hash)
string(SHA256 stamp "${wasm_hash}${js_hash}")
string(SUBSTRING ${stamp} 0 16 stamp)
file(READ ${SOURCE} text)
string(REPLACE "@LUMETRA_BUILD@" "${stamp}" text "${text}")
file(WRITE ${OUTPUT} "${text}")
