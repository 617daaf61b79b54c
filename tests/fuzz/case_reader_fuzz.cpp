// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the case reader: any input is either a complete, valid
// case that writes back and reads again as the same case, or it is refused
// with a message (and its details). A crash, a sanitizer report or a half-read
// case is a fault.
// The same input read as a link (the address with "#case=…") holds to the same.
// The message an opened case shows quotes its title and note as written, and stays
// short whatever else the file holds.

#include "model/case_file.h"
#include "model/case_link.h"

#include <cstdint>
#include <cstdlib>

using namespace lumetra::cases;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const CaseReadResult link = parseCaseLink(QString::fromUtf8(bytes));
    if (link.value.has_value() != link.error.isEmpty() || (link.value && !link.details.isEmpty()))
        std::abort(); // a link either opens or says why not
    if (link.value) {
        const CaseReadResult again = parseCaseLink(caseLink(QStringLiteral("https://x.example/l.html"), *link.value));
        if (!again.value || !(*again.value == *link.value))
            std::abort(); // the link of what was opened opens something else
    }
    const CaseReadResult read = parseCase(bytes);
    if (!read.value) {
        if (read.error.isEmpty())
            std::abort(); // refused without saying why
        return 0;
    }
    if (!read.error.isEmpty() || !read.details.isEmpty())
        std::abort(); // opened, yet with a refusal
    // The message shown on opening carries the title and the note exactly as written,
    // and whatever keys the file adds, it stays a few lines longer than they are.
    const QString message = openedCaseMessage(read);
    if ((!read.value->title.isEmpty() && !message.startsWith(read.value->title))
        || (!read.value->note.isEmpty() && !message.contains(read.value->note)))
        std::abort();
    if (message.size() > read.value->title.size() + read.value->note.size() + 600)
        std::abort();
    const CaseReadResult again = parseCase(serializeCase(*read.value));
    if (!again.value || !(*again.value == *read.value) || !again.unknownKeys.isEmpty())
        std::abort(); // what was opened does not write back as itself
    return 0;
}
