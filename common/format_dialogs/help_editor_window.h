#pragma once
// frmTreeHelp as the file manager carries it: the program's help text in a
// rich-text box that can be edited and saved, beside a tree of its headings
// (table-of-contents markers "§" + level 1 to 4, or the marker text in use,
// host kept value "TocMarkerText").  A click on a heading scrolls the text
// to it; the search box finds a text from the caret on.
//
// Host values: "HelpSearchText" (searched at the first activation); kept
// "HelpFile" (the file shown, replaced by Open and Save), the place
// "HelpWindow".

#include <QDialog>
#include <QIcon>
#include <QList>
#include <QString>

#include "common/platform/system/modal_driver.h"
#include "common/platform/widgets/dialog_closing.h"
#include "common/format_dialogs/tree_help_window.h"

class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QSplitter;
class QTreeWidget;

namespace vh {

class TextButtonBar;
class TextControl;
class TextRuler;
class TextStatusBar;

namespace help_editor {

class frmTreeHelp : public QDialog, public ModalDriver<frmTreeHelp> {
 public:
  explicit frmTreeHelp(QWidget *parent = nullptr);
  static void showModal(QWidget *parent = nullptr);

  bool LoadFile(const QString &path);
  bool SaveFile(const QString &path);
  void OpenCommand();
  void SaveCommand();
  void Info();
  void BuildTree();
  void GoToEntry();
  void Find();
  void ToggleViewMode();
  // "&Enter ToC marker": the marker text + the level the marker dialog
  // ("EnterTocMarker", host value "TocMarkerLevel") leaves, light grey in
  // 6 points; with text selected a closing marker after it.
  void EnterMarker();
  // The small explorer on the main window's full path ("MainFullPath").
  void SmallExplorer();
  // Scrolls the line of the position to a quarter of the box's height.
  void MovePosToFirstLine_Help(int position);

  QMenuBar *menuBar = nullptr;
  TextControl *TXTextControl1 = nullptr;
  // The text's ruler, button bar and status bar, connected to it.
  TextRuler *TXRuler1 = nullptr;
  TextButtonBar *TXButtonBar1 = nullptr;
  TextStatusBar *TXStatusBar1 = nullptr;
  QLabel *lblBuild = nullptr;
  // Between the tree and the text; its place (pixels from the window's left
  // edge) is kept in "HelpWindow.Splitter".
  QSplitter *imgSplitV = nullptr;
  QTreeWidget *treeEntries = nullptr;
  QLineEdit *FindString = nullptr;
  QPushButton *cmdFind, *cmdOpen, *cmdSave, *cmdInfo, *cmdExit, *cmdExplorer, *cmdSmallExplorer;
  QList<int> treePosition;  // 1-based position of each entry's marker
  QList<int> treeLevels;
  QString helpFile;
  bool altered = false;
  bool readWhole_ = true;  // the help file may be saved over
  // Asks about an altered text; true when the user keeps it to save it.
  bool KeepAlteredText();

 protected:
  void showEvent(QShowEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void done(int result) override;
  void changeEvent(QEvent *event) override;

 private:
  // The altered text's question and the kept place, on every way out
  // (Exit, the close box, Esc).
  bool finishClosing();
  DialogClosing closing_{this, [this] { return finishClosing(); }};
  void textKeyDown(int &vkCode, int &shiftSum);
  void placeSplitter();
  bool firstActivation_ = true;
  QIcon entryIcon_;
};

}  // namespace help_editor
}  // namespace vh
