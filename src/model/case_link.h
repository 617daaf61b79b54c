// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A case as a link: the page's address with the case in its fragment
// (`lumetra.html#case=…`), so that no server sees it. The fragment holds the
// case's document in base64url; opening a link reads it as a file is read.

#include "model/case_file.h"

namespace lumetra::cases {

// "case=…": the fragment for `c`, without the "#".
QString caseLinkFragment(const Case &c);

// `page` (an address; a fragment it has is replaced) with the case in its fragment.
QString caseLink(const QString &page, const Case &c);

// Whether `argument` is meant as a link to a case (an address, or a fragment,
// with "case=" in its fragment) rather than a file's name.
bool looksLikeCaseLink(const QString &argument);

// Reads the case in the fragment of `link` (a whole address or the fragment
// alone, with or without "#"). A link without a case, a damaged one, or a
// case the file reader refuses gives the reader's refusal.
CaseReadResult parseCaseLink(const QString &link);

} // namespace lumetra::cases
