#pragma once
// frmScratchpad: VH_Vault's notes window.  One document at a time, rich
// text for a name ending in ".rtf" (any case), else plain text kept in the
// encoding it came in; a save writes the document in the form it was
// loaded in, whole or not at all, and never over a file it could not give
// back as it was.  Typed straight quotes become curly ones.

#include <QDialog>
#include <QString>
#include <functional>

#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/modal_driver.h"

class QAction;
class QMenu;
class QMenuBar;
class QToolBar;

namespace vh {
class TextButtonBar;
class TextControl;
class TextRuler;
class TextStatusBar;
}

namespace vh::vault {

class VaultSettings;

// The zoom ladder of the window's buttons: one step up or down, a zoom not
// on the ladder (or at its end) unchanged.
int scratchpadZoomIn(int zoom);
int scratchpadZoomOut(int zoom);
// The form a name is loaded and saved in: rich text for ".rtf" at its end.
int scratchpadFormatFor(const QString &path);
// The largest file the window loads; a larger one is refused with a message.
inline constexpr qint64 kScratchpadLargestFile = 16 * 1024 * 1024;

class frmScratchpad : public QDialog, public ModalDriver<frmScratchpad> {
 public:
  explicit frmScratchpad(VaultSettings &settings, QWidget *parent = nullptr);
  ~frmScratchpad() override;
  // The window shown modally, as the file dialog's "&New text file" does.
  static void showModal(VaultSettings &settings, QWidget *parent = nullptr);

  vh::TextControl *TXTextControl1;
  vh::TextButtonBar *TXButtonBar1;
  vh::TextRuler *TXRuler1;
  vh::TextStatusBar *TXStatusBar1;
  QMenuBar *menuBar;
  QToolBar *Toolbar1;
  QAction *action(const QString &name) const;

  QString ScratchpadPath = QStringLiteral("Untitled.rtf");
  int ScratchpadAltered = 0;
  int ViewMode = 0;
  int Zoom = 125;
  int TabWidth = 567;
  // Shows a new colour or font of the frame's "Loaded Files" list.
  std::function<void()> LoadedFilesListChanged;

  // False (after a message) when the file cannot be shown.
  bool LoadScratchpadFile();
  // False (after a message, the text still altered) when it was not saved.
  bool SaveScratchpadFile();
  bool SaveAs();
  void Save();
  void NewFile();
  void OpenFile();
  // True when the command may go on: No, or Yes with the text saved.
  bool AskSaveAlteredText();
  void ShowScratchpadFileInfo();
  // The print dialog (copies, a page range), then the pages of the range.
  void PrintScratchpad();
  void DirectoryListing();
  void InsertText();
  void InsertDateTime();
  void ToggleViewMode();
  void SetZoom(int zoom);
  void CentreScreen();
  void ChooseBackground();
  void ShowSmartQuotes();
  void FontNameAndSize();
  void AllFonts();
  void TableSettings();

  void ToggleBold();
  void ToggleItalic();
  void ToggleUnderline();
  void MakeUpperCase();
  void MakeLowerCase();
  void MakeSuperscript();
  void MakeSubscript();
  void MakeSmallCaps();
  void MakePlainCharacters();

 protected:
  void closeEvent(QCloseEvent *event) override;
  // Esc closes as the close box does, through the save question.
  void reject() override;
  void resizeEvent(QResizeEvent *event) override;

 private:
  void buildMenus();
  void buildToolBar();
  void layoutText();
  void applyBackground();
  void setCaption();
  // What a key of the text runs in its key-down, or nothing.
  std::function<void()> keyCommand(int key, int shift);
  void keyDown(int &key, int &shift);
  // A command ends with the window active and the text focused.
  void backToText();
  void keyPress(int &code);
  QAction *command(QMenu *menu, const char *name, const QString &caption, const QString &keys,
                   std::function<void()> run);
  void caseOfSelection(bool upper);

  VaultSettings &settings_;
  QList<QAction *> commands_;
  // Set while a load runs, when the control reports a damaged file; only
  // that load's loadLoss_ reads it.
  bool readInPart_ = false;
  // What a save over the file shown would lose (read only in part, a
  // picture or object dropped, lines ended in more than one way), empty
  // when it gives the file back: such a file is never written over, a save
  // asks for another name.
  QString loadLoss_;
  // Said before a save asks for another name; true when `target` is the
  // file shown and a save there would lose what loadLoss_ names.
  bool refusesSaveOver(const QString &target);
  TextEncoding encoding_ = TextEncoding::Ansi;
};

}  // namespace vh::vault
