# SPDX-License-Identifier: GPL-3.0-or-later
# The page's HTML loading the bare window of the start bench instead of Lumetra:
# cmake -DSOURCE=lumetra.html -DOUTPUT=bare_page.html -P bare_page_html.cmake
file(READ ${SOURCE} page)
string(REPLACE "lumetra.wasm" "bare_page.wasm" page "${page}")
string(REPLACE "lumetra.js" "bare_page.js" page "${page}")
string(REPLACE "loadEmscriptenModule(\"lumetra\")" "loadEmscriptenModule(\"bare_page\")" page "${page}")
file(WRITE ${OUTPUT} "${page}")
