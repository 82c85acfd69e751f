#pragma once
// Small helpers of the window, list-view and tree-view code: word
// arithmetic for message parameters, the mouse captured under the wait
// cursor, the top row of a list, setting a tree item from a record, a
// tree's message procedure that keeps its icons, and the width a tool bar
// needs to show every control it holds; a drop-down box whose text is
// offered whole for typing over when it takes the focus.

#include <QIcon>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

class QAbstractItemView;
class QComboBox;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace vh {

// The low 16 bits of the value.
quint16 LoWord(quint32 value);
// low's low word, OR'ed with high's low word shifted left by 16; the high
// halves of both do not count.
quint32 MakeLong(quint32 low, quint32 high);
// A message parameter of two words: the same as MakeLong.
quint32 MakeLParam(quint32 low, quint32 high);
// The greater and the smaller of two; b when they are equal.
qint32 MaxLong(qint32 a, qint32 b);
qint32 MinLong(qint32 a, qint32 b);

// The system's numbers of the two cursors.
inline constexpr int kArrowCursorId = 32512, kWaitCursorId = 32514;
// on: the window takes the mouse and the wait cursor shows (its number
// returned); off: the mouse is released, the arrow shows again, and the
// arrow's number is returned.
int CaptureWithWaitCursor(QWidget *window, bool on);

// True when the running program's file is not the built program of that
// name (run from a debugger's or a test's host); compared without regard
// to case.
bool InDevelopmentHost(const QString &executableName);
bool InDevelopmentHost(const QString &executableName, const QString &runningFile);

// The row of the topmost item shown, 0 for an empty list.
int GetTopIndex(const QAbstractItemView *view);

// What SetItem changes of a tree item: the fields given.
struct TreeItemRecord {
  QTreeWidgetItem *item = nullptr;
  int column = 0;
  std::optional<QString> text;
  std::optional<QIcon> icon;
  std::optional<bool> expanded, selected;
};
// True when the item is the tree's and the record was applied.
bool SetItem(QTreeWidget *tree, const TreeItemRecord &record);

// A window's message procedure and its subclassing: the procedure before
// is kept under the window property "OldWndProc" until Unsubclass.
inline constexpr unsigned kWmDestroy = 0x0002, kTvmSetImageList = 0x1109;
using WindowProc = std::function<qintptr(QWidget *window, unsigned message, quintptr wParam, qintptr lParam)>;
void Subclass(QWidget *window, WindowProc procedure, WindowProc previous);
void Unsubclass(QWidget *window);
bool IsSubclassed(const QWidget *window);
// Sends a message to the window's current procedure (0 when it has none).
qintptr SendWindowMessage(QWidget *window, unsigned message, quintptr wParam = 0, qintptr lParam = 0);
// The tree's procedure: a new image list is swallowed (0, the tree keeps
// its icons); WM_DESTROY goes to the previous procedure, then the
// subclassing is undone and 0 returned; everything else goes to the
// previous procedure, whose result is returned.
qintptr TreeWindowProc(QWidget *window, unsigned message, quintptr wParam, qintptr lParam);

// The width a tool bar takes to show every control it holds: its own hint
// stops at its extension button, behind which the rest would wait.
int toolBarWholeWidth(const QToolBar *bar);

// An editable drop-down box whose whole text is selected each time it
// takes the focus, so that what the user types replaces it. The box takes
// the focus itself and hands the event to its edit line past any filter
// there, so a filter on the line alone never sees it.
void selectAllOnFocus(QComboBox *box);

}  // namespace vh
