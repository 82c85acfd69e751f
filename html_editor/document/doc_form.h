#pragma once
// mdiDocForm: one document of the HTML editor in a window of the main
// window's multi-document area.  Its tab strip switches between the HTML
// source ("Edit unfiltered text"), the page in a browser view ("Web page
// view", written to a preview file first) and the text pad ("Text pad").
// It keeps the altered mark, asks before an altered source is closed, and
// counts the minutes of the interval backup.

#include <QHash>
#include <QMenu>
#include <QString>
#include <functional>

#include "common/platform/system/modal_driver.h"
#include "html_editor/frame/document_window.h"

class QFrame;
class QLabel;
class QPushButton;
class QTabBar;
class QTimer;

namespace vh {
class PageView;
struct BlockBufferState;
}

namespace vh::pagewright {

class Pagewright;
struct SourceEdit;
using SourceEditRequest = SourceEdit;

// Before the application object exists: the browser view needs its
// contexts shared, and Chromium refuses to run as root inside its sandbox.
void preparePreviewEngine();

// The preview file's path in a folder: "_$_$_$_.html" after the folder and
// its separator (a root folder already ends in one).
QString previewFilePath(const QString &folder);

// The source box's quick-command menu: the entry chosen (1 to 23), 0 for none.
class frmQuickCommands : public QMenu, public ModalDriver<frmQuickCommands> {
 public:
  explicit frmQuickCommands(QWidget *parent = nullptr);
  static int choose(const QPoint &at, QWidget *parent = nullptr);
  int Result = 0;
  // Runs the menu where it was placed.
  void exec() { QMenu::exec(pos()); }
};

class mdiDocForm : public DocumentWindowBase {
 public:
  explicit mdiDocForm(Pagewright &g, QWidget *parent = nullptr);
  ~mdiDocForm() override;

  QTabBar *TabV_E = nullptr;
  QFrame *lblLeftMargin = nullptr;
  QTimer *Timer1 = nullptr;
  // The hidden notice "Trying to open the following web address".
  QFrame *WebLoadFrame = nullptr;
  QLabel *lblWebAddress = nullptr, *lblBytesReceived = nullptr;
  QPushButton *cmdWebOk = nullptr;
  // Made at the first switch to the web page view.
  PageView *View = nullptr;
  int IsLoading = -1;
  QString DocFolder;

  QSize sizeHint() const override;
  int selectedTab() const override;
  void selectTab(int index) override;
  void Form_GotFocus() override;
  void ArrangeControls() override;
  void mnuFormat_ToggleViewMode_Clack() override;
  void RecolourSource() override;
  // The source box's font from the settings (lines 24 and 25).
  void applySourceFont() override;
  // Colouring switched on, the source coloured, the focus in the box.
  void RepaintNow();
  void mnuFormat_Repaint_Clack() override;
  void mnuFormat_RepaintGrey_Clack() override;
  void mnuFormat_RemoveSyntaxColouring_Clack() override;
  void mnuFormat_Syntax_Clack() override;
  void mnuFile_Save_Clack() override;
  void mnuFile_SaveAs_Clack() override;
  void mnuFile_DirList_Clack() override;
  void mnuTextPad_Save_Clack() override;
  void InsertFileIntoText(const QString &path) override;

  void Form_Activate();
  void cmdWebOk_Click();
  void TabV_E_Click(int index);
  void RestoreOriginalSize();
  void Timer1_Timer();
  void rtfText_Change();
  // The source back at the text it was loaded or saved as (an undo).
  void rtfText_BackToUnaltered();
  void rtfText_KeyDown(int &key, int &shiftState);
  void rtfText_KeyPress(int &charCode);
  void rtfText_KeyUp(int &key, int &shiftState);
  void rtfText_MouseDown(int button, int shiftState, int x, int y);
  void TxtPad_Change();
  void TxtPad_KeyDown(int &key, int &shiftState);
  void TxtPad_KeyPress(int &charCode);
  void TxtPad_KeyUp(int &key, int &shiftState);
  bool runClack(const QString &name) override;
  bool hasClack(const QString &name) const { return commands_.contains(name); }
  // The commands of the quick-command menu's entries, 1 to 23.
  static const char *quickCommandOf(int entry);

  // The source box's edits.
  void InsertFormatTag(int code);
  void PlaceCursor(const QString &inserted, int n);
  void CleanSelectedText();
  void EnterCommentLine();
  // The clipboard's or a drop's text into the source at the caret, as
  // markup in the source's colours (never as rich text).
  void PasteIntoSource(const QString &clip);
  void SwapCharsAtCaret();
  // The edit put into the source box as one undo step; coloured pieces go
  // in as the insertion commands colour them.
  void applySourceEdit(const SourceEditRequest &edit);
  // The pad's text (1) or selection (0) as HTML on the clipboard.
  void SaveToHTML(int wholeText);
  // The closing question; false when the window stays.
  bool Form_QueryUnload();
  bool Form_Unload();

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void resizeEvent(QResizeEvent *event) override;
  void showEvent(QShowEvent *event) override;

 private:
  void writePreview();
  void buildCommands();
  // The insertion tools' commands.
  void buildToolCommands();
  // Finding, moving the caret and the stores.
  void buildFindCommands();
  // The word list, the text array, the stores, the formatting dialogs and
  // the symbol windows.
  void buildListCommands();
  // A selection Backspace or Delete removes goes into the undo buffers.
  void StoreDeletedSelection(TextControl &box);
  // The insertion of a file into the source box or the pad.
  void insertTextFile();
  void spellCheck();
  void freeSlot();
  QHash<QString, std::function<void()>> commands_;
  int slot() const;

  Pagewright &g_;
  bool switching_ = false;
  bool arranging_ = false;
  bool caretLinePending_ = false;
};

// The undo buffers, filled by the deletions of all documents.
BlockBufferState &undoBuffers();

// The factory the main window makes its document windows with.
void installDocumentWindows(Pagewright &g);

}  // namespace vh::pagewright
