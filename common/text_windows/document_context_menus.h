#pragma once
// frmOptions: the document window's two context menus, "File" when nothing
// is selected and "SelOptions" for a selection.  An item either leaves its
// code in the host value "ContextMenuChoice" (the document window carries
// it out; the codes of the two menus mean different things) or runs a
// command of the program by name at once.

#include <QList>
#include <QString>
#include <functional>

class QMenu;
class QWidget;

namespace vh {

struct ContextMenuEntry {
  const char *group;    // the sub-menu, "" for an item of the menu itself
  const char *caption;
  int code;             // > 0: left in ContextMenuChoice
  const char *command;  // else: the program's command of that name
};

const QList<ContextMenuEntry> &fileContextMenuEntries();
const QList<ContextMenuEntry> &selectionContextMenuEntries();

class frmOptions {
 public:
  // The menu, drawn in the user's menu font; `choose` gets each item's code
  // after it is left in ContextMenuChoice, `run` each named command.
  static QMenu *buildMenu(bool selection, QWidget *parent, std::function<void(int code)> choose,
                          std::function<void(const QString &command)> run);
};

// What "Load file" and "Load URL" follow in a selection: a web address, a
// file that exists, or nothing.  A program is never started from a name in
// a text: an executable file, or one whose name ends as a program's or a
// script's does, comes back as Program.
struct FollowTarget {
  enum Kind { Nothing, WebAddress, File, Program } kind = Nothing;
  QString target;  // the address or the file's path
};
FollowTarget followTargetOf(const QString &selection, const QString &folder);

}  // namespace vh
