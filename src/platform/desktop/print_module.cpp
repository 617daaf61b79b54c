// SPDX-License-Identifier: GPL-3.0-or-later
// The print module, loaded at the first print from the program's own folders only.

#include "platform/printing.h"

#include "toolkit/form.h"

#include <QCoreApplication>
#include <QLibrary>

namespace lumetra {

// Beside the program (Windows), in the library folder of an installation or of
// the build folder.
PrintWindowFunction printWindowFunction()
{
    static const PrintWindowFunction function = []() -> PrintWindowFunction {
        const QString dir = QCoreApplication::applicationDirPath();
        for (const QString &folder :
             {dir, dir + QStringLiteral("/../lib/lumetra/modules"), dir + QStringLiteral("/lib/lumetra/modules")}) {
            QLibrary module(folder + QStringLiteral("/lumetra-print")); // stays loaded
            if (auto f = reinterpret_cast<PrintWindowFunction>(module.resolve(kPrintWindowSymbol)))
                return f;
        }
        return nullptr;
    }();
    return function;
}

void platform::print(const PrintJob &job)
{
    const PrintWindowFunction print = printWindowFunction();
    if (!print) {
        toolkit::ShowMessagePos(QCoreApplication::translate("Classroom", "Drucken ist nicht möglich: Das Druckmodul des "
                                                                         "Programms (lumetra-print) fehlt oder lässt sich "
                                                                         "nicht laden."),
                                -1, -1);
        return;
    }
    if (print(job) == PrintOutcome::PrinterFailed)
        toolkit::ShowMessagePos(QCoreApplication::translate("Classroom", "Der Drucker ließ sich nicht ansprechen."), -1, -1);
}

} // namespace lumetra
