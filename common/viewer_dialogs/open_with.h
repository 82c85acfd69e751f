#pragma once
// The open-with window frmOpenFileWith: the user's programs from the list
// file "OpenFilePrograms.lst" in the program folder (pairs of lines: the
// program's file name, then its folder; ";" and empty lines left out),
// with the program that suits the file's type selected when it opens.
//
// The caller sets the host value "OpenWithFile" and DialogResult 0; after
// "&Load file" DialogResult is 1 and "OpenWithCommand" the program to start
// with the file as its one argument.

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QString>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QAction;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vh {

inline const QString kOpenWithListName = QStringLiteral("OpenFilePrograms.lst");

struct OpenWithProgram {
  QString name;
  QString folder;
};
QList<OpenWithProgram> parseOpenWithPrograms(const QByteArray &bytes);
QList<OpenWithProgram> readOpenWithPrograms(const QString &listPath);

// The row to select for the file: the last row whose name is the program
// the file's type asks for (its ending after the last ".", in small
// letters; a name without "." is its own type), or `current` when none.
// A program written without ".exe" counts as the same program.
int preselectProgramForType(const QString &file, const QList<OpenWithProgram> &programs, int current);

// Writes the list back: the name and the folder of every program on two
// lines, leaving out the entries marked "---"; whole or not at all.
bool writeOpenWithPrograms(const QString &listPath, const QList<OpenWithProgram> &programs,
                           QString *error = nullptr);

// What a program adds to the window.
struct OpenWithOptions {
  // "&Delete item" in the menu, a Delete button and Del in the list: the
  // selected entries are marked "---" and the list is written back without
  // them when the window closes.
  bool deleteItems = false;
  // The question asked before entries are marked, given their count; none
  // when empty.
  std::function<QString(int count)> deleteQuestion;
  // The list file; "" is kOpenWithListName in the program folder.
  QString listPath;
  // The window's width is fixed, its height kept at least this (twips, 0:
  // free); it opens with heightTwips when that is above 0.
  int fixedWidthTwips = 0, minHeightTwips = 0, heightTwips = 0;
  // Told the height (twips) when the window closes; the selected row is
  // then kept for the next opening whichever way it closes.
  std::function<void(int heightTwips)> keepHeight;
  // The user keeps the list in the window: "&Get list", "&Edit list", the
  // "x86" toggle, "&Add program" and their buttons, the keys Ins, Ctrl+D and
  // Ctrl+U in the list, the columns "Program" and "Location" with a mark for
  // a program that is (not) there, the "Program Files (x86)" twin of a
  // folder whose program is missing, and a missing or unreadable list file
  // said in a box.  The menu then begins with "&Close".
  bool keepList = false;
  // Told the list file chosen with "&Get list".
  std::function<void(const QString &listPath)> keepListPath;
  // "&Internal viewer" (and Space in the list).
  bool internalViewer = true;
};

// The other program-files folder of a folder below "Program Files": the
// first " (x86)" taken out, or put in after the first "Files"; the folder
// unchanged when it holds no "Program Files".
QString programFilesTwin(const QString &folder);
// A program's file from its folder (native or Windows form) and name.
QString programFileOf(const QString &folder, const QString &name);

// The program to start: its folder + name, else the program folder + name,
// else the name found on the search path; "" when none exists.
QString resolveOpenWithProgram(const OpenWithProgram &program);

class frmOpenFileWith : public QDialog, public ModalDriver<frmOpenFileWith> {
 public:
  explicit frmOpenFileWith(QWidget *parent = nullptr, OpenWithOptions options = {});
  static void showModal(QWidget *parent = nullptr);
  static void showModal(const OpenWithOptions &options, QWidget *parent = nullptr);

  QTreeWidget *ListView1;
  QLabel *lblFiletoLoad, *lblDirectory;
  QAction *mnuLoadFile, *mnuInternalViewer, *mnuExit;
  QAction *mnuDeleteItem = nullptr;  // with OpenWithOptions::deleteItems
  QPushButton *cmdDelete = nullptr;
  // With OpenWithOptions::keepList.
  QAction *mnuGetList = nullptr, *mnuEditList = nullptr, *mnuToggle = nullptr, *mnuAddProgram = nullptr;
  QPushButton *cmdGetList = nullptr, *cmdEditList = nullptr, *cmdToggle = nullptr, *cmdAddProgram = nullptr;
  QPushButton *cmdLoadFile = nullptr, *cmdInternalViewer = nullptr, *cmdExit = nullptr;

  void LoadFile();
  void InternalViewer();
  void DeleteItems();
  void ReadOpenFilesWithList();
  void GetList();
  void EditList();
  void Toggle();
  void AddProgram();
  void MoveItem(int step);
  QString listPath() const { return listPath_; }
  bool altered() const { return altered_; }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void done(int result) override;

 private:
  void showProgram(QTreeWidgetItem *item, const OpenWithProgram &program, bool markFound);
  void markWhetherFound(QTreeWidgetItem *item, const OpenWithProgram &program);
  QList<OpenWithProgram> programs_;
  OpenWithOptions options_;
  QString listPath_;
  bool viewerOpen_ = false;
  bool altered_ = false;
};

}  // namespace vh
