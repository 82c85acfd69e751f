#pragma once
// frmTreeHelp: a program's help file shown read-only beside a tree of its
// topics.  A topic is a line of the help text that begins with "§"; a click
// on a topic shows that place.  The find box looks for a text from the
// place shown onwards.

#include <QDateTime>
#include <QDialog>
#include <QIcon>
#include <QStringList>
#include <QList>
#include <QString>

#include "common/platform/system/modal_driver.h"

class QFrame;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QTextCursor;
class QTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace vh {

struct HelpTopic {
  QString title;   // the line after the marker, without surrounding blanks
  int position = 0;  // where the line begins in the plain text
};
// The topics of a help text, in their order.
QList<HelpTopic> helpTopics(const QString &plainText);

// The headings of a help text marked "§" + level digit 1 to 4 + title,
// anywhere in the text: the title ends before the next "§", line feed or
// carriage return, at most 64 characters from the "§" (a "§" without such a
// digit is a level-1 heading whose title starts right after it).  The first
// heading is a root whatever its level; then level 1 is a root, 2 a child
// of the last 1 (the first heading until there is one), 3 of the last 2 and
// 4 of the last 3; a 3 or 4 with no heading of the level above since the
// last heading above that gets no node.
struct HelpHeading {
  QString title;
  int position = 0;  // of the "§" in the plain text, from 0
  int level = 1;
  int parent = -1;  // index of the parent heading, -1 for a root
  int markerLength = 0;  // "§", the digit when there is one, the title
};
// `marker` is the marker text in use ("§" when empty); a marker of several
// characters counts as one "§".
// With `closingMarkers` (the file manager's help window) a marker that
// ends a heading closes it and starts no heading of its own.
// With `hangOrphans` a 3 or 4 with no heading of the level above hangs
// under the nearest heading of a level above it (a root when there is
// none), so that every mark gets its node in text order.
QList<HelpHeading> helpHeadings(const QString &plainText, const QString &marker = QString(), bool closingMarkers = false,
                                bool hangOrphans = false);

// The lines that tell about a file: "Archived   " with its date and time,
// "File size   " with its length in groups of three, "Folder   " with the
// current folder, "Time   " and "Date   " now.  A file that is not there
// gives empty values.
QStringList fileFactLines(const QString &path, const QDateTime &now);

// How a program lays the window out: with the tree of topics; the tree
// with the report-form program's tools ("&Find", "&Next", "&Window",
// "E&xit" and the menus "E&xit", "&Info", "&Colours", "&Nodes"); or (the
// new-table program) the help text alone with "&Find", "&Next" and
// "E&xit", the find box keeping the last search text for the run; or (the
// find-text program) a tree of levelled headings with "&Find", "&Next" and
// "E&xit" below it, the last search text offered again at each opening;
// or (the HTML editor) the levelled headings, every mark a node, with the
// menus "E&xit", "&Info", "&Colours", "&Nodes", the caption "Viewing: " and
// the file, "&Find" from the start ignoring case and "&Next" from after its
// own last find comparing case.
// TextTool: the tree with "&Find" (case-sensitive, from the second
// character after the caret, so that a selected find is not found again)
// and "&Info", the tree a fifth of the width, the window 600 twips right of
// and 700 below the main window's corner and 1200 twips smaller than it.
// DatabaseEditor: the tree with the report-form program's tools, over the
// whole main window with the tree a fifth of its width, "&Info" in the
// file-information window, and the menu "&Tree font" stepping the tree
// through 11, 12 and 13 points (the step kept for the run).
enum class HelpLayout { Tree, TreeWithTools, TextOnly, Headings, LevelledWithTools, TextTool, DatabaseEditor };

class frmTreeHelp : public QDialog, public ModalDriver<frmTreeHelp> {
 public:
  // `helpColour`, the program's back colour of the window (a Windows
  // colour value; 0 leaves the standard one), is what "&Colours" changes.
  explicit frmTreeHelp(const QString &helpFile, QWidget *parent = nullptr, HelpLayout layout = HelpLayout::Tree,
                       long *helpColour = nullptr);
  static void showModal(const QString &helpFile, QWidget *parent = nullptr, HelpLayout layout = HelpLayout::Tree,
                        long *helpColour = nullptr);

  // Text only: "&Find" searches from the start of the help text, "&Next"
  // after the last find; a failed search is told with the search text.
  void FindFromStart();
  void FindAgain();
  QPushButton *cmdFind = nullptr, *cmdNext = nullptr, *cmdWindow = nullptr;
  // With the tools: "&Window" shows or hides the tree; "&Info" the panel
  // on the help file (name, archived, size, folder, time, date).
  void ToggleTree();
  bool treeHidden = false;
  void ShowInfo();
  // "&Find" of the text tool's form.
  void FindAfterCaret();
  QPushButton *cmdInfo = nullptr;
  QFrame *frameInfo = nullptr;
  QLabel *lblInfo = nullptr;
  QPushButton *cmdInfoOk = nullptr;
  QMenuBar *menuBar = nullptr;
  QString helpFile;
  HelpLayout layout = HelpLayout::Tree;
  // "&Colours": the colour dialog on the back colour, applied at once.
  void ChooseColours();
  void ApplyHelpColours();
  // "&Nodes": the other pair of node pictures ("FD_CLOSE.BMP" and
  // "FD_OPEN.BMP" instead of "BK_CLOSE.BMP" and "BK_OPEN.BMP" in the
  // program's folder), kept for the run; missing pictures leave the
  // tree without them.
  void SwitchNodePictures();
  void LoadTreeImages();
  static bool &folderNodes();
  // "&Tree font": the next of the three tree sizes.
  void StepTreeFont();
  void ApplyTreeFont();
  static int &treeFontStep();

 private:
  void makeInfoFrame();
 public:

  // Finds the find box's text after the caret; a beep and a message when
  // there is no further find.
  void FindNext();
  void ShowTopic(int index);

  QTreeWidget *tvTopics;
  QTextEdit *rtfHelp;
  QLineEdit *txtFind;
  QPushButton *cmdExit;
  QList<HelpTopic> topics;
  QList<HelpHeading> headings;  // the headings layout's, one a node

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void loadHelpText(const QString &path);
  void findText(bool exactCase);
  void buildHeadings();
  void ShowHeading(QTreeWidgetItem *item);
  // Where "&Next" of the headings layout goes on (from 0).
  int findStart_ = 0;
  QString lastSearch_;  // what "&Find" looked for, which "&Next" goes on with
  bool levelled() const { return layout == HelpLayout::Headings || layout == HelpLayout::LevelledWithTools; }
  void addHelpMenu();
  void showFind(const QTextCursor &found);
  void showNodePictures();
  long *helpColour_ = nullptr;
  bool helpLoaded_ = false;  // the help file was read
  QIcon closedNode_, openNode_;
};

}  // namespace vh
