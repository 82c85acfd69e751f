#pragma once
// frmClipTmp, the storage area (cumulative clipboard): a rich-text scratch
// area that lives as long as the program runs.  Windows put text into it,
// each new piece on top followed by a separator line; the user edits it,
// saves it, loads a file into it and inserts it into the internal editor.
// Its contents between openings and whether they changed since the last
// save are kept in StorageState.

#include <QByteArray>
#include <QDialog>
#include <QString>

#include "common/platform/system/modal_driver.h"

class QAction;
class QPushButton;

namespace vh {
class TextControl;
}

namespace vh::corpus {

class CorpusMainWindow;
class CorpusSettings;
struct FileDialogState;

// StorageMode values.
namespace storagemode {
inline constexpr int AddPlain = 0, AddRtf = 1, ForEditor = 7, OpenOnly = 9;
}

struct StorageState {
  QByteArray contents;  // RTF; empty when the area holds nothing
  QString addText;      // what an opener hands in (plain text or RTF)
  int mode = -1;
  int altered = 0;      // 1 while changed and not saved
};
// The program's one storage area.
StorageState &storageState();

// CR LF, "+-" forty times and "+", CR LF.
QString storageSeparator();
// The file Save proposes: the setting, "@" standing for the program folder.
QString storageFilePath(const CorpusSettings &settings);

class frmClipTmp : public QDialog, public ModalDriver<frmClipTmp> {
 public:
  // `editor`: the internal editor's text, which the insert commands fill;
  // without one they are unavailable.
  frmClipTmp(StorageState &state, CorpusSettings &settings, FileDialogState &fileDialog, QWidget *parent = nullptr,
             TextControl *editor = nullptr);
  static void showModal(StorageState &state, CorpusSettings &settings, FileDialogState &fileDialog,
                        QWidget *parent = nullptr, TextControl *editor = nullptr);
  // True while a storage window is open: a key that asks for it again there
  // finds it already open.
  static bool isOpen();

  void LoadFile();
  // False when nothing was saved (cancelled, or the write failed, which is
  // reported and leaves the contents marked as changed).
  bool SaveFile();
  void Empty();
  void Insert(bool entire);
  // The text control's dialogs, then back to the text.
  void FindReplace();
  void Fonts();
  void Paragraph();
  // The calculation window on the selection; its result goes in after it.
  void Calculation();
  void PageSetup();
  void Bullets();
  // Page view without the margin strip, or back.
  void ToggleViewMode();
  void ToggleControlChars();
  // The page as wide as the window's text area.
  void UseWindowWidth();
  // 95 % of the main window, centred over it.
  void CentreOnScreen();
  // The keys of the text (vkCode 0 swallows the key) and the typed
  // quotes, which turn typographic.
  void textKeyDown(int &vkCode, int &shift);
  void textKeyPress(int &charCode);

  TextControl *rtfClipboard = nullptr;
  QAction *mnuLoad = nullptr, *mnuSave = nullptr, *mnuCancel = nullptr, *mnuSelection = nullptr, *mnuEntire = nullptr,
          *mnuEmpty = nullptr, *mnuDirLister = nullptr, *mnuFind = nullptr, *mnuReplace = nullptr,
          *mnuTextWidth = nullptr, *mnuFonts = nullptr, *mnuParagraph = nullptr, *mnuPageSetup = nullptr,
          *mnuViewMode = nullptr, *mnuCtrlChars = nullptr, *mnuBullets = nullptr, *mnuCentreScreen = nullptr;
  // The Miscellaneous menu, each item running a command of the program.
  QList<QAction *> miscItems;
  QPushButton *cmdLoad = nullptr, *cmdSave = nullptr, *cmdInsertSelection = nullptr, *cmdInsert = nullptr,
              *cmdEmtpy = nullptr, *cmdExit = nullptr, *imgHelp = nullptr, *cmdFind = nullptr,
              *cmdReplace = nullptr, *cmdFont = nullptr, *cmdParagraph = nullptr, *cmdCalculator = nullptr,
              *cmdTextWidth = nullptr, *cmdControlChars = nullptr, *cmdViewMode = nullptr,
              *cmdCentreOnScreen = nullptr;

 protected:
  void done(int result) override;

 private:
  StorageState &state_;
  CorpusSettings &settings_;
  FileDialogState &fileDialog_;
  TextControl *editor_ = nullptr;
  bool closed_ = false;
};

// "&Goto storage area" (Ctrl+G), the toolbar's cumulative clipboard and
// the context menus' "Storage area": the area opened to look at.
void installStorageArea(CorpusMainWindow &window);
// Hands a piece of text to the storage area and shows it (mode 0 plain
// text, 1 RTF).
void depositInStorage(const QString &text, bool rtf, CorpusMainWindow &window);

}  // namespace vh::corpus
