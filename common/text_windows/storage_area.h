#pragma once
// frmClipTmp, the storage area (cumulative clipboard): a rich-text window
// in which the user collects selections from the program's texts, keeps
// them in a storage file (by default "Cumulative_Clip.rtf" in the program
// folder) and inserts all or part of the collection back into the window
// that opened it.  The tree beside the text lists the stored selections by
// their markers.  Its values live as host values (storage_area_text.h):
// an opener sets "ClipInsertTarget" and "ClipDepositText" (with
// "ClipDepositKind") and shows the window.

#include <QDialog>
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

#include "common/platform/system/modal_driver.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;

namespace vh {

class Host;
class TextButtonBar;
class TextControl;
class TextRuler;
class TextStatusBar;

class frmClipTmp : public QDialog, public ModalDriver<frmClipTmp> {
 public:
  explicit frmClipTmp(QWidget *parent = nullptr);
  ~frmClipTmp() override;
  static void showModal(QWidget *parent = nullptr);
  // True while the window is open.
  static bool isOpen();

  // The first activation: the tree, the deposit (after the notice), the
  // caret kept from the last close.  Runs once; showing the window runs it.
  void FirstActivation();

  // --- File ---
  void NewText();
  void OpenFileFromDisk();
  void SaveToDisk();
  void AskAutoSave();
  void AppendToFile();
  void InfoAboutFile();
  // The storage file's load and save; false when nothing was read or
  // written (the reason has been shown).
  bool LoadStorageFile(const QString &path);
  bool SaveStorageFile();
  // --- Edit ---
  void InsertSelection();
  void InsertEntireContents();
  // --- Display ---
  void RefreshTree();
  void GoToNode(QTreeWidgetItem *item);
  void ToggleTreeFont();
  void MarkSection();
  void EnterToCMarker();
  void ToggleViewMode();
  void ShowWindowsClipboard();
  void CentreWindow();
  // --- Public members of the text ---
  void DoUppercase();
  void DoLowercase();
  void DoSmallCaps();
  void DoSuperScript();
  void DoSubScript();
  void InsertDate();
  // The colours dialog on the selection, or the text's default colours,
  // which the secondary text window then starts with.
  void TextColours();
  // The tag chooser's pair around the selection.
  void GetHtmlCode();
  // The tag pairs of the selection turned into formatting.
  void DoConvertHTML();
  void InsertBracketPair(const QString &pair);
  // A selection joins the held word list; without one the picked entry goes in.
  void WordList();

  bool isAltered() const;
  void textKeyDown(int &vkCode, int &shift);
  void textKeyPress(int &charCode);

  TextControl *TXTempClip = nullptr;
  TextControl *rtfTempText = nullptr;  // hidden: builds an append file
  TextRuler *TXRuler1 = nullptr;
  TextButtonBar *TXButtonBar1 = nullptr;
  TextStatusBar *TXStatusBar1 = nullptr;
  QTreeWidget *tvClipboard = nullptr;
  QSplitter *imgSplitV = nullptr;
  QLabel *lblSaving = nullptr;
  QMenuBar *menuBar = nullptr;
  QPushButton *cmdRefreshTree = nullptr, *cmdNew = nullptr, *cmdWebList = nullptr, *cmdDateTime = nullptr,
              *cmdAppend = nullptr, *cmdCentreOnScreen = nullptr, *cmdSymbol = nullptr, *cmdFileOpen = nullptr,
              *cmdExitProg = nullptr, *cmdFileSave = nullptr, *cmdInsertSelection = nullptr, *cmdInsertAll = nullptr,
              *cmdFind = nullptr, *cmdWordList = nullptr, *cmdFonts = nullptr, *cmdParagraph = nullptr,
              *cmdFileInfo = nullptr;
  // Menu items by their captions' text without "&" and key hints.
  QAction *action(const QString &caption) const;
  QMenu *popupMenu = nullptr;
  // The 1-based marker positions and levels of the tree's nodes.
  QList<int> treePosition, treeLevels;

 protected:
  void showEvent(QShowEvent *event) override;
  void done(int result) override;

 private:
  void buildWindow();
  void watchDocument();
  void placeSplitter();
  void loadWindow();
  void setCaption();
  void setAltered(bool altered);
  // A host window that inserts into this text, told the caller and the
  // text's font size.
  void ShowForText(void (Host::*show)());
  void focusText();
  bool askSaveBeforeLoad();
  std::optional<QString> chooseFile(bool save, const QString &title, const QString &proposed);

  bool firstActivationPending_ = true;
  bool loading_ = true;
  bool altered_ = false;
  bool closed_ = false;
  bool badContentWhileLoading_ = false;
  int treeFontSize_ = 12;
  QString lastAppendFile_;
  QVariant callerBefore_;
};

}  // namespace vh
