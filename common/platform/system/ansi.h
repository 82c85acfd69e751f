#pragma once
// The system code page of every settings, list and dataset file and of the
// byte buffers the searches run over: Windows-1252.  Qt 6 has no codec for
// it, and Latin-1 differs in 0x80-0x9F, so the table lives here.

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace vh {

// The line end of every file and message text the suite writes.
inline const QString kCrLf = QStringLiteral("\r\n");

// The byte that stands for a character that Windows-1252 cannot hold.
inline constexpr char kAnsiReplacement = '?';

// Unicode value of a Windows-1252 byte.  The five bytes that the code page
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of
// the same value, as Windows' own conversion does.
char16_t ansiToUnicode(unsigned char byte);

// The Windows-1252 byte of a UTF-16 code unit, or -1 when the code page
// cannot hold it.
int unicodeToAnsi(char16_t ch);

QString fromAnsi(const QByteArray &bytes);
QString fromAnsi(const char *data, qsizetype size);

// Characters the code page cannot hold become one '?' byte each (a
// surrogate pair counts as one character).
QByteArray toAnsi(const QString &text);
// The same into `out`, whose buffer is kept when it is large enough.
void toAnsi(const QString &text, QByteArray &out);

// One byte per UTF-16 unit (a surrogate is a '?' of its own), so that byte
// i of a text's bytes stays position i of the text: the buffers the
// searches match and cut.
QByteArray ansiBytes(const QString &text);

// True when every character of the text has a Windows-1252 byte.
bool ansiCanHold(const QString &text);
// The first character of the text that has none (a surrogate pair whole),
// "" when every one has: what a message names.
QString firstCharacterAnsiLacks(const QString &text);

// The first code in the text that a text file does not hold, -1 when there
// is none: a C0 control but TAB, LF, CR and form feed, DEL, or a C1 control
// (the five bytes Windows-1252 leaves undefined read as these).  Programs,
// pictures and other binary files are full of them.
int firstNonTextCode(QStringView text);

}  // namespace vh
