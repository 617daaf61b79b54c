#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Qt's German texts without those of the parts of Qt this program never shows
# (networking, databases, XML, other platforms' menus, error texts of classes it does
# not use): less than half the size, and fewer of its pages read at start. Every text
# of the dialogs, menus, keys and files the program shows stays as Qt has it.
#   trim_qt_translation.py <lconvert> <lrelease> <qtbase_de.qm> <output .qm> <work folder>
import pathlib
import re
import subprocess
import sys

lconvert, lrelease, source, output, work = sys.argv[1:6]
work = pathlib.Path(work)
work.mkdir(parents=True, exist_ok=True)
full = work / "qtbase_de.ts"
subprocess.run([lconvert, "-i", source, "-o", str(full)], check=True)

LEFT_OUT = re.compile(
    r"(QSsl|QDtls|QNativeSocketEngine|QDns|QHttp|QNetwork|QAbstractSocket|QLocalServer|QLocalSocket"
    r"|QSocks5|QTcpServer|QUdpSocket|QHostInfo|QFtp|QNtlm|QAuthenticator"
    r"|QSql|QIBase|QMYSQL|QODBC|QPSQL|QOCI|QDB2|QSQLite|QSymSQL|QTDS"
    r"|QDom|QXml|QAx|QCocoa|QMac|QAndroid|QIOS|QMdi|QDBus"
    r"|QRegularExpression|QSharedMemory|QSystemSemaphore|QProcess|QJsonParseError|QTgaFile|QCborStreamReader)")

text = full.read_text(encoding="utf-8")
counted = {"kept": 0, "left out": 0}
def keep_or_leave(match):
    leave = LEFT_OUT.match(match.group(1)) is not None
    counted["left out" if leave else "kept"] += 1
    return "" if leave else match.group(0)
trimmed = re.sub(r"<context>\s*<name>([^<]*)</name>.*?</context>\s*", keep_or_leave, text, flags=re.S)
if not all(counted.values()):
    sys.exit(f"{source}: no contexts found to keep or to leave out; is it Qt's translation?")
part = work / "qtbase_de_trimmed.ts"
part.write_text(trimmed, encoding="utf-8")
subprocess.run([lrelease, "-silent", str(part), "-qm", output], check=True)
