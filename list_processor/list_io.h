#pragma once
// Lists in and out of the list processor, apart from its window: list
// files, clipboard text, the rows a save takes and the spreadsheet export.
// List files are the suite's (one item a line, CR LF written); here no line
// is a comment and an empty line is an empty item.

#include <QString>
#include <QStringList>

#include "common/platform/system/list_file.h"
#include "list_processor/item_list.h"

namespace vh::roster {

// The filter of every list-file dialog, as the program gives it.
inline constexpr const char *kListFileFilter = "List files (*.lst)|*.lst|All files (*.*)|*.*";
inline constexpr const char *kExcelFilter = "Excel tables (*.xlsx)|*.xlsx";

struct ListItems {
  ListFileStatus status = ListFileStatus::Missing;
  ItemList lines;
  QString error;  // the system's reason when status is ReadError
  // A ReadError for a file that holds a control code no text line holds
  // (a program, a picture, a disk image): the first such code.
  int controlCode = -1;
  bool ok() const { return status == ListFileStatus::Ok; }
};

// Every line one item, exactly as read: CR LF, a lone CR and a lone LF end
// a line; the last line needs no end.  Each line is decoded as the suite's
// list files are; a file saved as UTF-16 or UTF-32 (its byte-order mark
// first) is read by its characters.  A file with a control code is no list
// and is refused at the part that shows it; one larger than the memory
// left is refused with that reason.
ListItems loadListFile(const QString &path);

// Clipboard text: CR and LF each end an item, empty lines are dropped,
// nothing is trimmed.
ItemList clipboardItems(const QString &text);

// The rows' texts in list order, each followed by CR LF.
QString rowsAsText(const ItemList &items, const QList<qsizetype> &rows);
// The rows a save takes: the selected ones, or every row.
ItemList rowsToSave(const ItemList &items, const QList<qsizetype> &selectedRows, bool selectedOnly);

// Whole or not at all, written as the suite's list files are; false with
// the reason.
bool saveListFile(const QString &path, const ItemList &rows, QString *error = nullptr);

// Leading and trailing blanks removed (tabs stay).
QString trimBlanks(const QString &text);

// The output rows as a workbook: "Item" in A1 (Arial 10 bold, palette
// colours 5 and 35), column A 20 wide, the rows trimmed from A2 on.
struct ExportResult {
  bool ok = false;
  QString path;   // the file written (".xlsx")
  QString error;  // why it was not
};
ExportResult exportRowsToXlsx(const QString &path, const ItemList &rows);
// The rows an export can take below its header.
qsizetype exportRowLimit();

// "Folder: " and the path up to its last separator.
QString folderTip(const QString &path);
QString fileNamePart(const QString &path);

}  // namespace vh::roster
