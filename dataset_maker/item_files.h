#pragma once
// The files of a dataset item as the file check window and the view
// commands see them: where they lie below the base folder, whether they
// are there, which window shows them; and the texts the main window hands
// to the text window (the file list, the tree as text).

#include <QList>
#include <QString>
#include <optional>

class QDateTime;
class QWidget;

#include "dataset_maker/dataset_items.h"

namespace vh::grower {

// The item's file below the base folder (a name beginning "\" too);
// empty for an empty name.
QString ItemFilePath(const QString &baseFolder, const QString &name);
// "YES" when the file is on disk, else "NO": an empty name, the second
// file's "***", and a path that cannot be tested are "NO".
QString ItemPresence(const QString &baseFolder, const QString &name, bool secondFile);

// A picked file's name as the item keeps it: its path below the base
// folder ("sub/a.txt"); nothing when it lies outside the base folder,
// where the corpus program would never find it.
std::optional<QString> NameBelowBaseFolder(const QString &baseFolder, const QString &path);

// The window a file is shown in, by its ending.
enum class ItemViewer { Browser, Image, Sound, Text };
ItemViewer ViewerForFile(const QString &name);

// What is wrong with a header value (it would shift the header's lines
// when the file is read again), or an empty text.  An empty value is fine.
QString HeaderValueFault(const QString &value);

// The list of files the tree needs, as "File &list" shows it.
QString FileListText(const QString &datasetPath, const QList<DatasetItem> &items);
// Every label with its indentation, each followed by CR LF.
QString TreeAsText(const QList<DatasetItem> &items);

// "The first file of the current node is DUMMY.RTF ..."
void ShowPlaceholderNote(QWidget *parent = nullptr);

}  // namespace vh::grower

namespace vh::grower {

// The tree the corpus program builds from the items, as the preview shows
// it: per item its parent (an index into the items), -1 for a top node,
// -2 for an item that gets no node (an empty label, or no node of the level
// above to hang from).
struct PreviewPlace {
  int parent = -2;
  int level = 0;
  bool folder = false;  // the folder picture, else the book
};
// The preview's level of a label: blanks / 4 + 1, halves to even.
int PreviewLevel(const QString &label);
QList<PreviewPlace> PreviewTree(const QList<DatasetItem> &items);

}  // namespace vh::grower

namespace vh::grower {

// What "&Info on dataset" shows.
struct DatasetInfo {
  QString name, archived, size, nodes, files, folder, time, date;
};
// `saved` false for a dataset never saved (then "(not yet saved!)" and
// "- - -").
DatasetInfo DatasetInfoFor(const QString &datasetPath, const QList<DatasetItem> &items, bool saved,
                           const QDateTime &now);
// The text "&Copy to clipboard" puts on the clipboard.
QString DatasetInfoText(const DatasetInfo &info);

}  // namespace vh::grower
