#pragma once
// The find-text program's form of the cumulative clipboard: a rich text
// that grows by one section for each selection the text windows store,
// each section under an optional heading line that the section tree
// shows.  The text lives for the run in finderClipboard(); the window
// shows and edits it, saves it to a file and loads one on request, and
// inserts a part or all of it into the window that opened it.

#include <QByteArray>
#include <QDialog>
#include <QString>
#include <functional>

#include "common/platform/system/modal_driver.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vh {

class TextControl;

struct FinderClipboardStore {
  QByteArray rtf;   // the whole text; empty while nothing is stored
  int caret = -1;   // where the caret was when the window last closed
  QString file;     // the clipboard's file; empty: none set yet
  int sections = 0;  // sections stored this run ("E&mpty" sets it to 0)
};
FinderClipboardStore &finderClipboard();

// The settings the program binds to its lines: add a heading line for
// each stored section (1 = yes), put a separator after it, the background
// of tree and text, and the heading marker.
namespace finderclip {
inline constexpr const char *AddTreeMarker = "FinderClip.AddTreeMarker";
inline constexpr const char *UseSeparator = "FinderClip.UseSeparator";
inline constexpr const char *BackColour = "FinderClip.BackColour";
inline constexpr const char *HeadingMarker = "FinderClip.HeadingMarker";
}  // namespace finderclip

// The heading marker: the first character of its setting, "§" when empty.
QChar finderClipMarker();
// The program folder's "TmpClip.rtf".
QString defaultFinderClipFile();
// 64 "-": the line between sections.
QString finderClipSeparator();

// The notice shown before a selection is appended.
class frmNotifyTmpClipFinder : public QDialog, public ModalDriver<frmNotifyTmpClipFinder> {
 public:
  explicit frmNotifyTmpClipFinder(QWidget *parent = nullptr);
  // Counts the section, shows the notice modally; the label it leaves.
  static QString ask(QWidget *parent = nullptr);
  QLabel *lblNotice;
  QCheckBox *chkAddToCMarker, *chkUseSeparator;
  QLineEdit *Text1;
  QPushButton *cmdOk;
  // Keeps both switches and the label, and closes.
  void Ok();
  QString label() const;

 private:
  QString label_;
};

// Appends the selection's rich text as a section (after the notice) and
// rewrites the store at once.
void AddToCumulativeClipboard(const QByteArray &selectionRtf, QWidget *parent);

class frmClipTmpFinder : public QDialog, public ModalDriver<frmClipTmpFinder> {
 public:
  // `insert` takes the rich text and its plain text into the opener's
  // selection.
  using Insert = std::function<void(const QByteArray &rtf, const QString &plain)>;
  frmClipTmpFinder(Insert insert, QWidget *parent = nullptr);
  static void showFor(Insert insert, QWidget *parent = nullptr);

  QMenuBar *menuBar;
  QTreeWidget *tvClipboard;
  TextControl *rtfClipboard;
  QPushButton *cmdInsertSelection, *cmdInsert, *cmdEmpty, *cmdSave, *cmdLoad;
  QFrame *frameInfo;
  QLabel *lblInfo;
  QPushButton *cmdInfoOk;

  void RefreshTree();
  void ToggleNodePictures();
  void ToggleTreeFont();
  void ChooseColour();
  void ShowClipFileInfo();
  void ToggleTree();
  void StepDivider();
  void MarkSection();
  void FindString();
  void InsertContents(bool entire);
  void Empty();
  void SaveToDisk();
  void LoadFromDisk();

  int dividerStep() const { return dividerStep_; }
  int treeWidth() const;

 protected:
  void done(int result) override;
  void resizeEvent(QResizeEvent *event) override;

 private:
  void layoutPanes();
  void applyColour();
  void GoToNode(QTreeWidgetItem *item);
  void keepInStore();
  Insert insert_;
  int dividerStep_ = 0;
  bool treeHidden_ = false;
  bool otherPictures_ = false;
  int treeFontSize_ = 10;
  QList<int> positions_;
};

// The text windows' "&Clipboard" (Ctrl+Y): a selection is stored as a
// section; without one the window opens and inserts into the opener.
void ClipSelection(const QByteArray &selectionRtf, frmClipTmpFinder::Insert insert, QWidget *parent);

}  // namespace vh
