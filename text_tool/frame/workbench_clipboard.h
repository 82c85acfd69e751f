#pragma once
// The text tool's cumulative clipboard, "Contents of cumulative clipboard":
// a rich text that collects the selections the program's windows deposit
// for the whole run, a tree of its headings beside it (built on request),
// and the commands that insert all or part of it back into the window that
// opened it.  The contents, the file and the options live as host values
// between openings; the file is read at the first opening of a run and
// written only when the user saves.

#include <QDialog>
#include <QList>
#include <QString>

#include "common/platform/system/modal_driver.h"

class QAction;
class QMenuBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vh {
class TextControl;
}

namespace vh::workbench {

// "+-" 40 times and "+": the 81-character line between deposits.
QString clipSeparatorLine();

class frmClipTmpWorkbench : public QDialog, public vh::ModalDriver<frmClipTmpWorkbench> {
 public:
  explicit frmClipTmpWorkbench(QWidget *parent = nullptr);
  ~frmClipTmpWorkbench() override;
  // The host's opening: without blocking for the document window (insert
  // target 0), modally for every other opener.
  static void open(QWidget *parent);
  static frmClipTmpWorkbench *openWindow();

  // --- File ---
  void OpenClipFile();
  // False when nothing was written (cancelled, or the write failed, which
  // was said; the text then stays marked as altered).
  bool SaveClipFile(bool direct);
  void FileInfo();
  // --- Edit ---
  void InsertIntoServedWindow(bool entire);
  void MarkSection();
  void TextFont();
  void Find();
  // --- Display ---
  void WindowsClipboard();
  void Tree();
  void BuildHeadingTree();
  void GotoSelectedHeading();
  void ShowHideTree();
  void Nodes();
  void TreeFont();
  void Colour();
  // --- Miscellaneous ---
  void Divider();
  void WordList();
  // The deposit waiting for this window, after the notice.
  void Deposit();

  bool isAltered() const { return altered_; }
  bool treeShown() const { return treeShown_; }
  int treeWidth() const;
  QAction *action(const QString &caption) const;

  QMenuBar *menuBar = nullptr;
  vh::TextControl *rtfClipboard = nullptr;
  QTreeWidget *tvClipboard = nullptr;
  QPushButton *cmdFileOpen = nullptr, *cmdFileSave = nullptr, *cmdFileInfo = nullptr, *cmdInsertSelection = nullptr,
              *cmdInsertAll = nullptr, *cmdFind = nullptr, *cmdFonts = nullptr, *cmdWordList = nullptr,
              *cmdTree = nullptr, *cmdExitProg = nullptr, *cmdCentreOnScreen = nullptr;
  QList<int> treePosition, treeLevels;

 protected:
  void showEvent(QShowEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void done(int result) override;

 private:
  void buildWindow();
  void loadWindow();
  void layOut();
  QList<QPushButton *> buttonRow() const;
  static int buttonWidth(const QPushButton *b);
  void applyColour();
  void textKeyDown(int &vkCode, int &shift);
  bool loadClipFile(const QString &path);
  void keepContents();
  void setAltered(bool altered);
  void focusText();
  bool activated_ = false;
  bool treeShown_ = false;
  bool altered_ = false;
  bool closed_ = false;
  // The insert target of the opener that showed the window.
  int ownTarget_ = -1;
};

}  // namespace vh::workbench
