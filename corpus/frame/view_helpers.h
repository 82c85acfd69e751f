#pragma once
// Small helpers over Qt's list and tree widgets and pictures, under the
// names the corpus program's windows call: report lists (a QTreeWidget with
// columns) with check states, column widths and order and three ways of
// sorting by a column; tree navigation; word and directory helpers; and
// pictures scaled into a box keeping their shape.

#include <QColor>
#include <QList>
#include <QPixmap>
#include <QString>
#include <optional>

#include "common/core/control_helpers.h"

class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace vh::corpus {

// A count as the user sees it: groups of three digits with ",", and zero
// as "0" (the "###,###" picture alone shows nothing for zero).
QString countText(qint64 n);

// --- MListView: report lists ---
namespace MListView {
// Sort kinds: 0 dates, 1 numbers, 2 texts by character code, 3 and above
// texts without regard to case.  Order 0 ascending, 1 descending.
inline constexpr int kSortDates = 0, kSortNumbers = 1, kSortCodes = 2, kSortNoCase = 3;
// Times of the last sort, in milliseconds.
extern qint64 SortPrepareMs, SortMs;

bool EnsureItemVisible(QTreeWidget *list, int index);  // zero-based
int GetTopIndex(QTreeWidget *list);
// 1-based; a row without a check box counts as checked.
bool IsItemChecked(QTreeWidget *list, int index);
using vh::SetItemCheckState;
// 1-based column; width in pixels, or -1 (fit the contents) or -2 (fit
// contents and header).
inline constexpr int kAutoSize = -1, kAutoSizeUseHeader = -2;
void SetColumnWidth(QTreeWidget *list, int column, int width);
void SetAllColumnWidths(QTreeWidget *list, int width);
// Extended styles that mean something here.
inline constexpr int kGridLines = 0x1, kCheckBoxes = 0x4, kFullRowSelect = 0x20;
int ExtendedStyle(const QTreeWidget *list);
bool SetExtendedStyle(QTreeWidget *list, int style, bool on);
// 0 plain column heads, 1 clickable ones; other values change nothing.
void SetHeaderButtons(QTreeWidget *list, int state);
QList<int> GetColumnOrder(const QTreeWidget *list);
// Only an order with one entry per column, each column once.
bool SetColumnOrder(QTreeWidget *list, const QList<int> &order);
// Sorting by a zero-based column.  SortByText knows only kinds 0 and 1 and
// leaves the rows alone for the others; the list remembers column and order
// in every case.
void SortByText(QTreeWidget *list, int column, int kind, int order);
void SortByPreparedValues(QTreeWidget *list, int column, int kind, int order);
void SortByItemObjects(QTreeWidget *list, int column, int kind, int order);
// The values the sorts compare: a date (0 when the text is none) and a
// number ("1,234.5"; 0 when the text is none).
double dateValue(const QString &text);
double numberValue(const QString &text);
}  // namespace MListView

// --- Tree views ---
namespace mTreeview {
QTreeWidgetItem *TreeViewGetRoot(const QTreeWidget *tree);
QTreeWidgetItem *TreeViewGetSelection(const QTreeWidget *tree);
QTreeWidgetItem *TreeViewGetChild(const QTreeWidgetItem *item);
QTreeWidgetItem *TreeViewGetNextSibling(const QTreeWidget *tree, const QTreeWidgetItem *item);
QTreeWidgetItem *TreeViewGetPrevSibling(const QTreeWidget *tree, const QTreeWidgetItem *item);
QTreeWidgetItem *TreeViewGetParent(const QTreeWidgetItem *item);
QTreeWidgetItem *TreeViewGetNextVisible(const QTreeWidget *tree, const QTreeWidgetItem *item);
QTreeWidgetItem *TreeViewGetPrevVisible(const QTreeWidget *tree, const QTreeWidgetItem *item);
QTreeWidgetItem *TreeViewGetFirstVisible(const QTreeWidget *tree);
bool TreeViewSelect(QTreeWidget *tree, QTreeWidgetItem *item);
bool TreeViewSelectSetFirstVisible(QTreeWidget *tree, QTreeWidgetItem *item);
// Actions: 1 collapse, 2 expand, 3 toggle.
inline constexpr int kCollapse = 1, kExpand = 2, kToggle = 3;
bool TreeViewExpand(QTreeWidget *tree, QTreeWidgetItem *item, int action);
bool TreeViewEnsureVisible(QTreeWidget *tree, QTreeWidgetItem *item);
bool TreeViewDeleteItem(QTreeWidget *tree, QTreeWidgetItem *item);
bool TreeViewDeleteAllItems(QTreeWidget *tree);
int TreeViewGetCount(const QTreeWidget *tree);
int TreeViewGetVisibleCount(const QTreeWidget *tree);
int TreeViewGetIndent(const QTreeWidget *tree);
void TreeViewSetIndent(QTreeWidget *tree, int indent);
bool TreeViewSortChildren(QTreeWidget *tree, QTreeWidgetItem *item, bool recurse);
}  // namespace mTreeview

// --- Selection of every row ---
namespace MOD_LV {
inline constexpr int kFocused = 1, kSelected = 2;
// index -1: every row.
bool SetListItemState(QTreeWidget *list, int index, int state, int mask);
bool SelectAllListItems(QTreeWidget *list);
}  // namespace MOD_LV

// --- Words, folders, boxes ---
int LoWord(qint32 value);
int HiWord(qint32 value);
bool IsDirectory(const QString &path);
// Shell folder numbers: 0 desktop, 5 documents, 0x1A application data,
// 0x27 pictures; "" for a number without a place here.
QString GetSpecialFolderPath(int folderId);
void SetNumbersOnly(QLineEdit *box);

// --- Pictures ---
// The picture drawn into a width x height bitmap filled with background,
// keeping its shape and centred; -1 for both sizes takes the picture's own.
// nullopt with error "Error loading picture " + path when it cannot be read.
std::optional<QPixmap> LoadPictureScaled(const QString &path, int width, int height, const QColor &background,
                                         QString *error = nullptr);
// Where a picture of size picture lands in a box of size box, keeping its
// shape and centred.
QRect fittedPictureRect(const QSize &picture, const QSize &box);

}  // namespace vh::corpus
