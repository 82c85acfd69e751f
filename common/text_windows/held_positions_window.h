#pragma once
// frmHoldPosition, "Locations in text  [ n ]": places in a text the user
// wants to come back to, each with a line of text at the place, its
// character offset and a raw string copied from the text there, by which
// the place is found again after the text has changed.  The list lives for
// the program's run (heldPositions()); the window shows it beside the
// main window, and saves and loads it as a list file of one record a line
// (row text, offset and raw string separated by tabs, with tabs, line
// breaks and backslashes written as \t, \r, \n and \\), written whole.
// The older form of three lines an entry is read too.

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "common/platform/system/modal_driver.h"

class QPushButton;
class QTreeWidget;

namespace vh {

class TextControl;

struct HeldPosition {
  QString rowText;
  qint64 offset = 0;
  QString raw;
  bool operator==(const HeldPosition &) const = default;
};

struct HeldPositionsState {
  QList<HeldPosition> entries;
  // The place the text's hold command leaves for the window to take.
  std::optional<HeldPosition> pending;
  int selectedRow = -1;  // kept as the window closes
};
// The list of the program's run.
HeldPositionsState &heldPositions();

// Appends the entry unless an equal one is in the list; false when it was.
bool addHeldPosition(HeldPositionsState &state, const HeldPosition &entry);

QByteArray heldPositionsBytes(const QList<HeldPosition> &entries);
struct HeldPositionsRead {
  QList<HeldPosition> entries;
  int unreadLines = 0;  // lines that are no entry (the older form: a last incomplete entry's)
};
HeldPositionsRead readHeldPositions(const QByteArray &bytes);

// What the window needs of its program.
struct HeldPositionsOptions {
  // The text the entries are places in (the active one); none: nothing.
  std::function<TextControl *()> target;
  // Asks for a list file (title, start path, save?); "" when cancelled.
  // None: the suite's list-file chooser.
  std::function<QString(const QString &, const QString &, bool)> chooseFile;
  // Called after a jump or find put the caret on a place.
  std::function<void()> afterJump;
  // The form of a program that only jumps back: "&GoTo" (the default
  // button) and "&Cancel" under the list's two columns "Text at location"
  // and "Offset"; Enter and "-" jump and close.
  bool jumpOnly = false;
  // The characters a jump selects; 0: the window's own 24.
  int selectedLength = 0;
  // A program that keeps the window's place and size itself (in its
  // settings file): put it there, and keep it as the window closes.  None:
  // the host's kept values.
  std::function<void(QWidget *)> restorePlace;
  std::function<void(const QWidget *)> keepPlace;
};

class frmHoldPosition : public QDialog {
 public:
  frmHoldPosition(HeldPositionsOptions options, QWidget *parent);
  ~frmHoldPosition() override;
  // The one window, shown beside the main window (not modal) and focused.
  static frmHoldPosition *showBeside(HeldPositionsOptions options, QWidget *parent);
  static frmHoldPosition *current();

  QTreeWidget *ListView1;
  QPushButton *cmdJumpTo, *cmdFind, *cmdClip, *cmdDeleteItem, *cmdLoadList, *cmdSaveList, *cmdEmpty, *cmdCancel,
      *Image1, *Image2;

  void ShowLocationCount();
  // Takes a pending entry of the text's hold command.
  void TakePending();
  void JumpToEntry();
  void FindEntry();
  void MoveEntry(int step);  // 1 down (Image1), -1 up (Image2)
  void DeleteEntry();
  void EmptyList();
  void ToClipboard();
  void SaveList();
  void LoadList();
  // The rows into the run's list and the kept row; the window closes.
  void KeepHeldList();
  // The rows anew from the run's list.
  void Reload();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  bool event(QEvent *event) override;

 private:
  void fill();
  void addRow(const HeldPosition &entry);
  HeldPosition entryOf(int row) const;
  QString chooseFile(const QString &title, bool save);
  HeldPositionsOptions options_;
};

}  // namespace vh
