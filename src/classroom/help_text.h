// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The text of the help window (HTML) in the language in use.

#include <QString>

namespace lumetra::classroom {

QString helpText();

} // namespace lumetra::classroom
