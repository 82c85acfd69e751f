#pragma once
// frm_RTF_HTM, the corpus program's internal text editor: one rich text
// (RTF, HTML, office documents, plain text) written and saved beside the
// main window, always modal, one at a time.  It is made of the suite's
// text pieces (the text control with its button bar, ruler and status bar,
// the component's dialogs, the storage area, the calculation window) and
// carries the program's own menus, keys and context menu.  What is written
// in it marks the storage contents as changed, so the exit asks about them.

#include <QDialog>
#include <QList>
#include <QStringList>

#include "common/platform/system/modal_driver.h"

class QAction;
class QFrame;
class QLabel;
class QMenuBar;
class QPushButton;

namespace vh {
class TextButtonBar;
class TextControl;
class TextRuler;
class TextStatusBar;
}  // namespace vh

namespace vh::corpus {

class CorpusMainWindow;

// How an opener asks for the editor; the name survives the window and is
// the one of the next opening unless an opener sets it.
namespace editormode {
inline constexpr int LoadFile = 0, NewText = 1;
}
struct EditorRequest {
  QString EditorFileName = QStringLiteral("Untitled.rtf");
  int EditorOpenMode = editormode::NewText;
};
EditorRequest &editorRequest();

class frm_RTF_HTM : public QDialog, public ModalDriver<frm_RTF_HTM> {
  Q_OBJECT
 public:
  frm_RTF_HTM(CorpusMainWindow &window, QWidget *parent = nullptr);
  ~frm_RTF_HTM() override;
  // Loads the window for editorRequest() and shows it modally.
  static void showModal(CorpusMainWindow &window);

  QString EditorFileName;
  // Set by every change of the text; New and Open ask about it.  The close
  // check asks about the control's own data-changed flag.
  bool TextAltered = false;
  void clearAltered();

  // --- Commands ---
  void OpenTextFile();
  void NewText();
  // False when nothing was written (the reason has been shown).
  bool Save();
  bool SaveAs();
  void Undo();
  void FindAndReplace();
  void SelectAll();
  void CopySelection();
  void CutSelection();
  void PasteClipboard();
  void ViewClipboard();
  void CumulativeClipboard();
  void InsertDate();
  void FontDialog();
  void ParagraphDialog();
  void BulletsDialog();
  void PageSetup();
  void TableDialog();
  void UseWindowWidth();
  void ToggleViewMode();
  void ToggleControlChars();
  void CentreOnScreen();
  void Calculation();
  void BackgroundColour();
  void InsertField();
  // The file the text is in, for the field editor; empty for an untitled text.
  QString documentPath() const;
  void EditThisField();

  // The key handlers of the text, as the text control calls them.
  void textKeyDown(int &vkCode, int &shift);
  void textKeyPress(int &charCode);

  // --- Controls ---
  TextControl *ThisTextCtrl = nullptr;
  TextButtonBar *TXButtonBar1 = nullptr;
  TextRuler *TXRuler1 = nullptr;
  TextStatusBar *TXStatusBar1 = nullptr;
  QMenuBar *OfficeMenu1 = nullptr;
  QWidget *picToolbar = nullptr;
  QLabel *lblLeftMargin = nullptr;
  QFrame *tabHairline = nullptr;
  QPushButton *cmdOpen = nullptr, *cmdNew = nullptr, *cmdSave = nullptr, *cmdSaveAs = nullptr, *cmdCopy = nullptr,
              *cmdReplace = nullptr, *cmdFind = nullptr, *cmdFonts = nullptr, *cmdParagraph = nullptr,
              *cmdWinClip = nullptr, *cmdCumClip = nullptr, *cmdTextWidth = nullptr, *cmdControlChars = nullptr,
              *cmdViewMode = nullptr, *cmdCentreOnScreen = nullptr, *cmdCalc = nullptr, *cmdColour = nullptr,
              *cmdExit = nullptr;
  QAction *mnuOpen = nullptr, *mnuNew = nullptr, *mnuSave = nullptr, *mnuSaveAs = nullptr, *mnuExit = nullptr;
  // A menu item by its caption; nullptr when there is none.
  QAction *menuAction(const QString &caption) const;

 protected:
  void closeEvent(QCloseEvent *event) override;
  void showEvent(QShowEvent *event) override;
  bool event(QEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void keyPressEvent(QKeyEvent *event) override;
  void reject() override;

 private:
  void buildWindow();
  void buildMenus();
  void setUpText();
  void loadIntoText(const QString &path);
  void applyBackground();
  // "This text has been altered. Save it to disk[ first]?": false when the
  // caller must not go on (Cancel, or Yes and the text still unsaved).
  bool mayDropText(bool first);
  void focusText();
  void runPopupChoice(int code);
  void showClickedLink(const QPoint &point);
  void showFieldTip(int fieldId);

  CorpusMainWindow &window_;
  bool firstActivation_ = true;
  // The file shown could not be read whole, or a save would not give it
  // back (loadLoss_), so it is never saved over.
  bool loadIncomplete_ = false;
  // What a save over the file shown would lose, when it would.
  QString loadLoss_;
  bool loading_ = false;
  bool closing_ = false;  // the close check has let the window go
};

// The editor on a new text (file empty) or on a file, which it loads or
// reports as missing.  Nothing while an editor is open.
void showInternalEditor(CorpusMainWindow &window, const QString &file);
// Makes "Open internal text &editor" (Ctrl+E) open the editor on a new text.
void installInternalEditor(CorpusMainWindow &window);
// A table for the next editor on a new text: two empty lines, the cells
// row by row (each 2000 twips wide) in a table on the second.  An empty
// list takes back a table not yet shown.
void setNextEditorTable(const QList<QStringList> &rows);
// The text of the editor on show, nullptr when none is open.
TextControl *openEditorText();
// The storage area as the editor asks for it: its selection (host value
// "ClipDepositText", RTF) added on top, or nothing added when it is empty.
void showStorageForEditor(CorpusMainWindow &window);

}  // namespace vh::corpus
