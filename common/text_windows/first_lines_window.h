#pragma once
// Overviews of a text's skeleton, to jump to a line or copy lines:
//
// frmGetFirstLines: lines of the active text with their offsets.  The word
// processor's form collects the short paragraphs (headings and titles
// stand out) or every line that begins with a given string (those lines
// also gathered with their formatting into a pane), in a list with a
// column of locations, and saves the list or the pane.  The text tool's
// form lists the beginning of every non-empty line.
//
// frmFirstLastLines (the text tool): every heading marked with a ToC
// marker, indented by its level, with the first and last line of its
// section.
//
// Settings by role of the word processor's form: "FirstLines.Mode",
// "FirstLines.MaxLength", "FirstLines.InitialString", the place
// "FirstLines" (.Left, .Top, .Width, .Height).

#include <QDialog>
#include <QList>
#include <QString>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenuBar;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace vh {

class TextControl;

// --- What the windows list -----------------------------------------------------

struct CollectedLine {
  QString text;       // the entry as listed (with its line break, see the collectors)
  // 0-based offset of the line's first character: an index of the text's
  // string from the collectors, the control's place (a character beyond
  // the basic plane counts once) in the window's list.
  int location = 0;
  int selStart = 0;   // the stretch of text it was taken from
  int selLength = 0;
};
// Every paragraph whose text (without its line break) is 1 to maxLength
// characters long; the entry runs through its line break (line feed or
// form feed), blanks off both ends, without a leading marker and the
// level character after it.
QList<CollectedLine> collectParagraphLines(const QString &text, int maxLength, const QString &marker);
// Every line that begins with `initial` (exact case), the first and a last
// one without a line break among them; the entry is the line feed before
// the line (none before the first) with the line, at most maxLength
// characters.  The stretch is the line without its line end.
QList<CollectedLine> collectInitialStringLines(const QString &text, const QString &initial, int maxLength);
// The maximum length as the window takes it: 48 below 4 or above 1024.
int usableLineLength(int length);
// The stretch "&Goto" selects for an entry: from its location (past a
// leading marker and level) over the entry's text without line breaks;
// the location and the stretch are the control's places.
std::pair<int, int> collectedLineTarget(const QString &documentText, const CollectedLine &line, const QString &marker);

// The text tool's list: for every non-empty line its first 40 characters
// (tabs left out) and its offset, "text" + tab + ">" + offset.
QStringList firstLineItems(const QString &text);
// The offset after the last ">" of an item, -1 when there is none.
int firstLineItemOffset(const QString &item);

struct HeadingRow {
  QString heading;      // indented by five blanks a level above 1
  QString beginning;    // the first line of its section
  QString end;          // the last line of its section
  QString headingText;  // as it stands in the text
  int position = 0;     // 0-based offset of the heading text
};
// markerChoice: 1 the first marker, 2 the second, 3 both.
QList<HeadingRow> buildHeadingRows(const QString &text, const QString &marker1, const QString &marker2, int markerChoice);
// "Heading :   ", "Beginning :   ", "End :   " for each row, after two line ends.
QString headingRowsClipText(const QList<HeadingRow> &rows);

// --- The first-line list ----------------------------------------------------------

struct FirstLinesEdition {
  // The word processor's form (modes, locations, pane, menus); else the
  // text tool's.
  bool wordProcessor = false;
  std::function<TextControl *()> document;
  // The heading marker dropped from collected paragraphs.
  std::function<QString()> marker;
  // The text tool's list font (empty: the window's own).
  QString fontName;
  int fontSize = 0;
  // The folder of the active text, for the explorers ("" none).
  std::function<QString()> folder;
  // The user's web browser and text editor ("" none).
  std::function<void()> runBrowser, runTextEditor, showHelp;
  // After the text tool's copy: its paste hint.
  std::function<void()> afterCopy;
};

class frmGetFirstLines : public QDialog, public ModalDriver<frmGetFirstLines> {
  Q_OBJECT
 public:
  explicit frmGetFirstLines(FirstLinesEdition edition, QWidget *parent = nullptr);
  ~frmGetFirstLines() override;
  static void showModal(const FirstLinesEdition &edition, QWidget *parent = nullptr);
  static frmGetFirstLines *showModeless(const FirstLinesEdition &edition, QWidget *parent = nullptr);
  static frmGetFirstLines *loaded();

  QTreeWidget *lstFirstLines = nullptr;
  QRadioButton *optFirstLines = nullptr, *optInitialString = nullptr;
  QLineEdit *txtMaxSinglleLineLength = nullptr, *txtInitialString = nullptr, *txtGridLines = nullptr;
  QPushButton *cmdRefresh = nullptr, *cmdStop = nullptr, *cmdGoto = nullptr, *cmdSelectAll = nullptr, *cmdClip = nullptr,
              *cmdExit = nullptr;
  TextControl *pane = nullptr;  // the word processor's form
  QMenuBar *menuBar = nullptr;
  QList<CollectedLine> lines;
  int StopFlag = 0;

  void MakeListOfFirstLines();
  // "&Make list": a new list, the entry chosen before chosen again.
  void Refresh();
  void Goto();
  void SelectAll();
  void Clip();
  bool SaveList();
  bool SaveText();
  // Runs a command of the menu by its object name ("mnuSaveList", ...).
  bool runMenuCommand(const QString &name);

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void done(int result) override;
  void resizeEvent(QResizeEvent *event) override;
  void showEvent(QShowEvent *event) override;

 private:
  void buildWordProcessorForm();
  void buildTextToolForm();
  void layOut();
  bool paneKey(int key, Qt::KeyboardModifiers mods);
  bool listKey(int key, Qt::KeyboardModifiers mods);
  QList<int> selectedRows() const;
  FirstLinesEdition edition_;
  bool running_ = false;
};

// --- The heading list -------------------------------------------------------------

struct HeadingListEdition {
  std::function<TextControl *()> document;
  QString marker1, marker2;
  int markerChoice = 1;
};

class frmFirstLastLines : public QDialog, public ModalDriver<frmFirstLastLines> {
  Q_OBJECT
 public:
  explicit frmFirstLastLines(HeadingListEdition edition, QWidget *parent = nullptr);
  // The offset to go to after the window closed, 0 for none.
  static int showModal(const HeadingListEdition &edition, QWidget *parent = nullptr);

  QTreeWidget *ListView1 = nullptr;
  QGroupBox *Frame1 = nullptr;
  QListWidget *List1 = nullptr;
  QPushButton *cmdHide = nullptr, *cmdFirstLevels = nullptr, *cmdSelectAll = nullptr, *cmdGotoText = nullptr,
              *cmdClip = nullptr, *cmdExit = nullptr;
  QList<HeadingRow> rows;
  int GotoPosition = 0;

  void GotoTextEntry();
  void ShowFirstLevels();
  void SelectedRowsToClipboard();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;

 private:
  HeadingListEdition edition_;
};

}  // namespace vh
