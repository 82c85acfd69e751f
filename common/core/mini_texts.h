#pragma once
// frmFormattedStrings, "Mini Texts": twelve short formatted texts at hand
// while writing, each in a box of its own and a file of its own
// (<folder>/<prefix>_Text_01.rtf .. _12.rtf, the prefix the program's
// name; a folder that is missing is looked for in its other form under the
// drive-folder convention, then the program folder serves); a box goes into the active document (the text registered for
// code 0 in text_receivers.h), takes a file or the clipboard, and is
// edited in a large pane.  Any change marks the texts altered; saving and
// closing take the pane's edits back into their box first.

#include <QDialog>
#include <QKeyCombination>
#include <QList>
#include <QSet>
#include <QString>
#include <functional>
#include <optional>

#include "common/platform/system/modal_driver.h"

class QAction;
class QMenuBar;
class QStackedWidget;
class QToolButton;

namespace vh {

class TextControl;

// The folder or file the window asks for; tests put their own answer in.
struct MiniTextsPick {
  bool folder = false;
  QString title;
  QString start;
};
using MiniTextsPicker = std::function<std::optional<QString>(const MiniTextsPick &)>;
void setMiniTextsPicker(MiniTextsPicker picker);  // empty restores the desktop's dialogs

// How a program's window differs: the text tool inserts only the part of
// a box that is selected (the whole box when nothing is).
struct MiniTextsForm {
  bool insertSelectedPart = false;
  // The file manager selects the whole of a box without a selection and
  // leaves it selected after it went in.
  bool keepWholeBoxSelected = false;
  // The window is never made smaller than 6468 x 7080 twips.
  bool keepMinimumSize = false;
  // The file manager names the box files that are missing when the boxes
  // load (one cannot-locate box for all), unless the folder holds none of
  // them (nothing saved there yet); the others leave those boxes empty
  // without a word.
  bool reportMissingBoxFiles = false;
  // The file manager's get images fill their box from the clipboard view
  // (as Ctrl+click does everywhere), not from a file.
  bool getImagesOpenClipboardView = false;
  // A box goes in over the document's selection (the word processor, the
  // file manager's editor), not in front of it.
  bool replaceDocumentSelection = false;
  // The file manager's box 1 also takes Ctrl+Shift+F2: the window goes to
  // the middle of the main window, keeping its size.
  bool centreKeyInFirstBox = false;
  // The program's window style (ApplyWindowStyle) as the window opens.
  bool windowStyle = false;
};

class frmFormattedStrings : public QDialog, public ModalDriver<frmFormattedStrings> {
 public:
  explicit frmFormattedStrings(const QString &prefix, QWidget *parent = nullptr);
  frmFormattedStrings(const QString &prefix, const MiniTextsForm &form, QWidget *parent = nullptr);
  ~frmFormattedStrings() override;
  static void showModal(const QString &prefix, QWidget *parent = nullptr);
  static void showModal(const QString &prefix, const MiniTextsForm &form, QWidget *parent = nullptr);
  // Beside the text, without waiting: the window already open comes to the
  // front (it keeps its own prefix and form).
  static frmFormattedStrings *showModeless(const QString &prefix, const MiniTextsForm &form, QWidget *parent = nullptr);
  // The window shown without waiting, if any.
  static frmFormattedStrings *openModeless();

  QString boxFile(int n) const;  // 1..12
  void LoadStoredBoxes();
  void AskFileForBox(int n);
  // One file into box n in the format its name ends in; a missing file
  // is named in the cannot-locate box, one that cannot be read (no text,
  // a Word file without LibreOffice) in a box of its own, and the box
  // keeps its text.  False then.  The box's page margins are 240 twips
  // unless the file gives its page (width, height, margins), which the box
  // then takes; "&Save all" writes each box's page with it.
  bool LoadBoxFromFile(int n, const QString &path);
  void InsertBoxIntoText(int n);
  void PasteIntoBox(int n);
  void EnlargeBox(int n);
  void ReturnFromPane();
  void ChooseFolder();
  // False when a box was not written: it could not be (said for each), or
  // its file could not be read whole and the user kept it.
  bool SaveAll();
  // The boxes (1..12) whose file in the folder could not be read whole:
  // "&Save all" asks before it writes over such a file.
  QSet<int> unreadBoxes() const { return unread_; }
  void Help();
  bool paneShown() const;

  QList<TextControl *> boxes;  // [0] is box 1
  QList<QToolButton *> imgLoad, imgGet;
  TextControl *TXTextControl1 = nullptr;
  QMenuBar *menuBar = nullptr;
  int TextsAltered = 0;
  int EnlargedBox = 0;

 protected:
  void closeEvent(QCloseEvent *event) override;
  // Esc closes the window as its close box does, with the question about
  // altered texts; the dialog's own rejection would drop them unasked.
  void reject() override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  void setCaption();
  void watch(TextControl *text);
  // What a key does in box `box` (1..12) or the pane (0); empty for a key
  // the text control handles as usual.  The action's result: swallowed.
  std::function<bool()> keyAction(TextControl *text, int box, QKeyCombination key);
  // The box (1..12) or the pane (0) a watched widget belongs to; -1 none.
  int textOf(const QObject *watched, TextControl **text) const;
  bool loadBox(int n, const QString &path, int format, QString *problem);
  void insertIntoDocument(const QByteArray &rtf, const QString &plain);
  QSet<int> unread_;
  QString folder_;
  QString prefix_;
  MiniTextsForm form_;
  QStackedWidget *stack_ = nullptr;
  bool loading_ = false;
};

}  // namespace vh
