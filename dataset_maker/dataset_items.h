#pragma once
// The dataset being edited: a flat list of items in tree order, the tree's
// shape given by the indentation of the labels, with the header values and
// the comment.  Every editing command of the main window is a function
// here, so the rules are checked without a screen.

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace vh::grower {

inline constexpr char kNewItemLabel[] = "(node text)";
inline constexpr char kPlaceholder[] = "DUMMY.RTF";
inline constexpr char kNoSecondFile[] = "***";

struct DatasetItem {
  QString label;  // with its indentation
  QString file1 = QString::fromLatin1(kPlaceholder);
  QString file2 = QString::fromLatin1(kNoSecondFile);
  // Added by Add and never named: such an item, still labelled
  // "(node text)", is not written.  A node of that label read from a file
  // is the user's and is written back.
  bool addedUnnamed = false;
  bool operator==(const DatasetItem &o) const { return label == o.label && file1 == o.file1 && file2 == o.file2; }
  // The one test of whether the writer leaves the item out.
  bool leftUnwritten() const { return addedUnnamed && label == QLatin1String(kNewItemLabel); }
};

int CountLeadingBlanks(const QString &text);
// Leading blanks / 4, halves to the even integer (2 -> 0, 6 -> 2, 10 -> 2).
int ItemLevel(const QString &label);
// The label at a level: 4 blanks a level, then the text without its blanks.
QString LabelAtLevel(const QString &label, int level);
bool IsTerminal(const DatasetItem &item);
int CountTerminalItems(const QList<DatasetItem> &items);
// "Nodes: n  |  Terminal: t".
QString ItemCountsText(const QList<DatasetItem> &items);

// --- Editing (positions 0-based; selected positions ascending) ---
struct ShiftOutcome {
  int shifted = 0;
  bool firstItemRefused = false;  // "First item cannot be moved horizontally!"
  bool tooDeep = false;           // "A node cannot be more than one level below the previous one !"
};
ShiftOutcome ShiftRight(QList<DatasetItem> &items, int current, const QList<int> &selected);
ShiftOutcome ShiftLeft(QList<DatasetItem> &items, int current, const QList<int> &selected);
// Exchanges the item with its neighbour (delta -1 up, +1 down); returns
// the item's new position (unchanged when it could not move).  Afterwards
// the first label never keeps surrounding blanks.
int MoveItem(QList<DatasetItem> &items, int current, int delta);
// Add (kind 1) puts a new "(node text)" item at the position, duplicate
// (kind 9) a copy of the item there; with no item chosen (position < 0 or
// past the end) the new item is appended.  Returns the new item's position,
// -1 when a duplicate had nothing to copy.
int InsertNewItem(QList<DatasetItem> &items, int position, int kind);
// Inserts entries after the position (at the top for -1).
void InsertAfter(QList<DatasetItem> &items, int position, const QList<DatasetItem> &entries);
// Items from names picked for the direct load: label = name up to its
// first ".", first file = name.  Empty names give nothing.
QList<DatasetItem> ItemsFromNames(const QStringList &names);

// --- The dataset file ---
struct DatasetValues {
  QString DatasetComment;
  QString HomeFolder, SplashFile, ManualFile, FaqFile, FactSheetFile;
  QString BaseFontName = QStringLiteral("Courier New");
  int BaseFontSize = 10;
  int ZoomFactor = 100;
  QString FileExtension;
  int LevelsVisible = 0;
  int NodeIcons = 0;
};

struct LoadedDataset {
  QList<DatasetItem> items;
  QString comment;       // lines joined by CR LF, each ended by it
  QStringList header;    // as many lines as the file had (at most 11)
  int danglingLines = 0; // lines of a cut-off last node, dropped
};
// Empty text when the bytes can be a dataset; else why not.
QString datasetBytesFault(const QByteArray &bytes);
LoadedDataset ReadDatasetBytes(const QByteArray &bytes);
// Header lines into the values; lines the file did not have leave theirs.
void ApplyHeader(DatasetValues &values, const QStringList &header);

// The first item that cannot be written as it stands, with the reason,
// or an empty text.  Items added and left labelled "(node text)" are not
// written and not checked.
QString FirstUnwritableItem(const QList<DatasetItem> &items);
// Why the comment or a header line cannot be written as it stands (a
// control character would make the file read as binary; a line break or a
// leading ";" would shift every later line), or an empty text.
QString UnwritableValues(const DatasetValues &values);
// Fills the empty values as the writer does: the home folder with the
// current folder, the documentation files and the extension with "---".
void FillWriteDefaults(DatasetValues &values, const QString &currentFolder);
// The file's bytes: comment lines, header, one block an item (the
// items added and left "(node text)" left out, their numbers skipped), trailer naming
// the file.  An empty first file is written as the placeholder, an empty
// second file as "***".
QByteArray DatasetFileBytes(const DatasetValues &values, const QList<DatasetItem> &items, const QString &ownPath);

// "C:\Data\corpus.old.txt" -> "C:\Data\corpus.old.vhx"; no "." -> "vhx".
QString SuggestedSaveName(const QString &datasetPath);

}  // namespace vh::grower
