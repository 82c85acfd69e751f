#pragma once
// The custom-font symbol palettes of the programs: the symbol-set list
// files they show, the palette's caption, its zoom steps and the list reset
// to its designed size.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <span>

class QListWidget;

namespace vh {

// A symbol-set list file (ANSI, or UTF-8 where a line is valid UTF-8; CR
// LF, CR or LF): lines beginning ";;" are
// comments; the first character of every other line is one symbol, in file
// order (a character outside the basic plane counts as one).  An empty
// line stands for no symbol; the end of the last line is no line.
QStringList ReadSymbolFile(const QByteArray &bytes);
// The same symbols written as such a file, one a line with CR LF.
QByteArray symbolFileBytes(const QStringList &symbols);

// The caption: the font + "  ( " + the file's name + "; " + count +
// " symbols )".
QString ShowSymbolFileCaption(const QString &fontName, const QString &path, int count);

// The next size of a zoom step table in either direction; a size that is
// no step of it stays.
int zoomedListSize(int size, bool larger, std::span<const int> steps);

// The list back at its designed size (twips) and repainted.
void ResetListSize(QListWidget *list, int widthTwips, int heightTwips);

// A symbol's character code as the palettes show it: its ANSI value where
// the code page has it, else its Unicode code point.
int symbolCode(const QString &symbol);

}  // namespace vh
