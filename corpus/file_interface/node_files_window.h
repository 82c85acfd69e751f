#pragma once
// frmNodeFile: every node of the open dataset with the file it names, as an
// indented outline beside a column of file names.  The lines are built by
// free functions so that they are checked without a screen.

#include <QDialog>
#include <QString>
#include <QStringList>

#include "common/platform/system/modal_driver.h"

class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;

namespace vh::corpus {

class CorpusMainWindow;

// Settings lines of the window's place (twips).
namespace nodefile_line {
inline constexpr int Top = 452, Left = 453, Height = 454, Width = 455;
}

// The window's help is the context help page at this anchor.
inline constexpr int kNodeFilesHelpAnchor = 3;

// One line of the list: two blanks a level above 1, the node's text, blanks
// up to 44 characters, " | " and the file name as the dataset gives it.
QString nodeFileLine(int level, const QString &nodeText, const QString &fileName);
// The file a node names, as "&Info" looks it up: a full path stays, any
// other name lies in the dataset's folder.  The name is the node record's,
// never read back from the line, whose label may hold a "|" of its own.
QString nodeFilePath(const QString &fileName, const QString &baseFolder);
// What "&Info" shows for that file.
QString nodeFileInfoText(const QString &path);
// The clipboard text of the marked lines.
QString nodeFileClipText(const QStringList &markedLines);

class frmNodeFile : public QDialog, public ModalDriver<frmNodeFile> {
 public:
  explicit frmNodeFile(CorpusMainWindow &window);
  // Opens the window modally over the main window (or hands it to a test).
  static void open(CorpusMainWindow &window);

  void cmdInfo_Click();
  void cmdClip_Click();
  void markAll();
  QStringList markedLines() const;

  QListWidget *lstNodeFiles = nullptr;
  QLabel *lblTotal = nullptr;
  QPushButton *cmdInfo = nullptr, *cmdClip = nullptr, *cmdExit = nullptr;
  QToolButton *imgQuickHelp = nullptr;

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void done(int r) override;

 private:
  void fillList();
  CorpusMainWindow &window_;
};

// Makes "&Nodes and associated files in set" (F8) open the window; lives
// as long as the main window.
void installNodeFilesWiring(CorpusMainWindow &window);

}  // namespace vh::corpus
