#pragma once
// The Windows-clipboard viewer (object name "frmViewAndPaste"), the one
// window every program shows the clipboard's text in.  Its form says how:
//  - the suite's form (the default constructor): three views (full rich
//    text, basic rich text, plain text) beside a command grid, pasted into
//    the window that opened it ("Retrieve"), handed to the storage area,
//    saved to a file, or used to start a few programs.  The opener leaves
//    its code in "CallerCode" (and, where it needs one, "ViewerHostMode",
//    "MiniTextTarget", "FieldEditorOpen", a request in DialogResult); the
//    viewer answers DialogResult 1 after a Retrieve that pasted, 0
//    otherwise.  The receiving texts are those registered in
//    text_receivers.h.
//  - a button form (`showFor`): the same three views under a row of
//    buttons, the view shown pasted into one text control, which closes it.
//  - an editable form (`retrieveText`): one plain text made from the
//    clipboard by the program, which the user may edit and retrieve.

#include <QByteArray>
#include <QDialog>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "common/platform/system/modal_driver.h"

class QAction;
class QKeyEvent;
class QMimeData;
class QGroupBox;
class QLabel;
class QMenuBar;
class QPushButton;
class QPlainTextEdit;
class QTableWidget;
class QTextEdit;

namespace vh {

class TextControl;

// What the viewer shows of a clipboard: its rich text (text/rtf, read with
// our codec; else its HTML, also where the rich text cannot be read), its
// own plain text.
struct ClipboardTextViews {
  QByteArray rtf;  // empty when there is no rich text
  QString html;    // empty when there is no HTML
  QString plain;
  bool hasText() const { return !rtf.isEmpty() || !html.isEmpty() || !plain.isEmpty(); }
};
ClipboardTextViews clipboardTextViews(const QMimeData *data);

// The notice the views show for a clipboard without text.
QString noClipboardTextNotice();

// The registered receiver Retrieve goes to, by the first row of the
// viewer's table that matches; nullopt for none.  The codes are those of
// text_receivers.h: the caller codes, 63 for the file chooser's pane,
// 81 and -13 for their host modes, 1000 + n for mini-text box n, 2000 for
// the field editor's entry.
std::optional<int> clipboardReceiverCode(int hostMode, int request, bool fieldEditorOpen, int miniTextTarget,
                                         int callerCode);
inline constexpr int kMiniTextReceiverBase = 1000, kFieldEditorReceiver = 2000;

// How a program shows the viewer when it is not the suite's form.
struct ViewAndPasteForm {
  // The view shown first: 0 full, 1 basic, 2 plain text.
  int firstView = 0;
  // The text of the full view when the clipboard holds no text; `%1`, where
  // it stands, is what it holds instead (" an image ", " a list of
  // file/folder names ", or "").
  QString noTextNotice;
  // "&Save contents" and "&All types" with their buttons.
  bool saveAndAllTypes = false;
  // The window of all the clipboard's formats, shown over this one.
  std::function<void(QWidget *over)> showAllTypes;
  // The host roles of the window's place (placeRole + ".Left" and the
  // others, twips); empty: the window opens centred and keeps no place.
  QString placeRole;
  // Put before each view's label ("full RTF" and the others).
  QString labelPrefix;
  // The views "&Toggle text styles" goes through, in turn (0 full, 1 basic,
  // 2 plain text); empty: all three.  With `viewLabels` (one per view
  // number) the label names the view in those words instead.
  QList<int> views;
  QStringList viewLabels;
  // "&Save contents" writes rich text only to a name ending in ".rtf" (any
  // case) and plain text to every other name, instead of the format the
  // name's ending stands for.
  bool savesRtfByNameOnly = false;
  // An HTML clipboard without rich text fills the views as rich text.
  bool takesHtml = false;
  // The program's own keys and the like, put on the window once built.
  std::function<void(QWidget *window)> decorate;
  // The editable form: the one plain text this makes of the clipboard, ""
  // when nothing in it is of use (the window then shows noTextNotice and
  // Retrieve is unavailable).  The lines of `intro` stand above the text;
  // the clipboard is read again whenever the window becomes active.
  std::function<QString(const QMimeData *)> editableText;
  QStringList intro;
  // "&Retrieve" only reports the choice and pastes nothing: the caller
  // reads the clipboard itself (no text window is open to take it).
  bool retrieveReportsOnly = false;
  // "&Retrieve" puts the rich text over the receiver's selection, as the
  // plain text always goes.
  bool retrieveOverSelection = false;
  // "&Retrieve" hands the view's plain text and its rich text to the
  // program, which decides where they go, and closes with DialogResult 1.
  std::function<void(const QString &plain, const QByteArray &rtf)> handOver;
  // The window's caption where the program names it otherwise.
  QString caption;
  // "&Save contents" and its button without "&All types".
  bool saveButton = false;
  // "&Toggle text styles" and its button; a program with one view leaves
  // them out.
  bool toggleButton = true;
  // A clipboard text of more characters is not shown (filling the views
  // would take minutes): the views say how much it holds and "&Retrieve"
  // and "&Save contents" refuse, leaving it on the clipboard for a paste.
  // 0 shows any.
  qsizetype largestText = 0;
  // The least width and height the window takes, in twips.
  QSize minimumTwips{5856, 4000};

  // The text tool's form: "Clipboard &viewer" and "To cumulative
  // &clipboard" with their buttons, "&Save contents" without "&All types";
  // Retrieve goes to the receiver of the opener's caller code, as in the
  // suite's form, and is unavailable when the caller code or a preset
  // DialogResult is 99; the buttons take the docking and centring keys.
  bool textToolForm = false;
  // F12 on the Retrieve button retrieves as well as on the toggle button.
  bool retrieveKeyOnRetrieve = false;
  // The toggle button has the focus once the views are filled, so that
  // its keys (F12 Retrieve, the docking keys) answer at once.
  bool focusOnToggle = false;
  // The program's own file question for "&Save contents" (the text tool's
  // tree file picker): the chosen path, nullopt when cancelled.  Empty:
  // the form's usual dialog.
  std::function<std::optional<QString>()> askSaveName;
  // That form: the text view first, "&Toggle text styles" between it
  // ("  text") and the rich view ("  RTF"), the rich view saved as rich
  // text to a name ending in ".rtf" and as plain text to any other.
  static ViewAndPasteForm textTool();
  // The file manager's: that form with all three views, the full view
  // first (" full RTF", " basic RTF", " plain text"), saved in the format
  // of the chosen name's ending; its place kept under `placeRole`.
  static ViewAndPasteForm fileManager(const QString &placeRole);

  // The clipboard viewer program's: the full view first, the notice of what
  // the clipboard holds instead of text, saving and all types, its place
  // kept.
  static ViewAndPasteForm clipboardViewer(const QString &placeRole, std::function<void(QWidget *)> showAllTypes);
};

class ClipboardViewerWindow : public QDialog, public ModalDriver<ClipboardViewerWindow> {
 public:
  // The suite's form.
  explicit ClipboardViewerWindow(QWidget *parent = nullptr);
  // The button form pasting into `target`.
  ClipboardViewerWindow(TextControl &target, ViewAndPasteForm form, QWidget *parent = nullptr);
  // The editable form (`form.editableText` set).
  ClipboardViewerWindow(ViewAndPasteForm form, QWidget *parent);
  ~ClipboardViewerWindow() override;
  static void showModal(QWidget *parent = nullptr);
  // The button form: 1 when text was handed to the target, else 0.
  static int showFor(TextControl &target, const ViewAndPasteForm &form, QWidget *parent = nullptr);
  // The button form that retrieves into the opener's receiver
  // (`form.textToolForm`); DialogResult 1 when text was handed over.
  static int showForReceivers(const ViewAndPasteForm &form, QWidget *parent = nullptr);
  // The editable form: the text retrieved, nothing when closed without.
  static std::optional<QString> retrieveText(const ViewAndPasteForm &form, QWidget *parent = nullptr);

  // Fills the views from the clipboard; runs once (showing the window
  // runs it in the suite's form, building it in the others).
  void FirstActivation();
  // The next view: 0 -> 1 -> 2 -> 0 (the suite's form keeps it).
  void TextStyles();
  void cycleView() { TextStyles(); }
  void ShowContentsView() { showView(); }
  void CumulativeClipboard();
  // Saves the full view's text in the format the name gives; false when
  // nothing was written.
  bool saveContents();
  void SaveContents() { saveContents(); }
  // Hands the view shown over and closes; with no text on the clipboard
  // it hands nothing.
  void Retrieve();
  void retrieve() { Retrieve(); }
  void ToggleFocus();
  // The grid's row command (1..8).
  void RunRow(int row);
  // "E&xplorer" and its row.
  void Explore();
  // The editable form: the clipboard read again.
  void FillFromClipboard();

  QMenuBar *menuBar = nullptr;
  QGroupBox *frame = nullptr;
  TextControl *TXTextControl1 = nullptr;  // full view
  QTextEdit *RichTextBox1 = nullptr;      // basic view
  QPlainTextEdit *Text1 = nullptr;        // plain view (the editable form's text)
  QLabel *lblLeftMargin = nullptr;
  QTableWidget *iGridListBar = nullptr;
  // The button and editable forms': the view's name (the first intro line).
  QLabel *Label1 = nullptr;
  QPushButton *cmdExit = nullptr, *cmdSaveContents = nullptr, *cmdBasicRTF = nullptr, *cmdAllTypes = nullptr,
              *cmdRetrieve = nullptr, *cmdSnipwatch = nullptr, *cmdCumulativeClip = nullptr;
  QAction *mnuExit = nullptr, *mnuSaveContents = nullptr, *mnuToggle = nullptr, *mnuAllTypes = nullptr,
          *mnuRetrieve = nullptr, *mnuSnipwatch = nullptr, *mnuCumulativeClip = nullptr;
  // The button and editable forms' answer: 1 after a Retrieve.
  int DialogResult = 0;
  int ViewState = 0;  // 0 full, 1 basic, 2 plain text
  // True when the clipboard held text as the window filled.
  bool HoldsText = false;
  int viewerMode() const { return ViewState; }

 protected:
  void showEvent(QShowEvent *event) override;
  void changeEvent(QEvent *event) override;
  void done(int result) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

 private:
  enum class Kind { Suite, Buttons, Editable };
  // A key the toggle or Retrieve button handles itself.
  bool buttonKeyIsOwn(QObject *watched, const QKeyEvent &key) const;
  ClipboardViewerWindow(Kind kind, TextControl *target, ViewAndPasteForm form, QWidget *parent);
  void buildSuite();
  void buildButtons();
  void buildEditable();
  void fillViews();
  // Says that the clipboard holds no text to paste.
  void sayNoTextToPaste();
  // The editable form's text without the lines of its notice.
  QString editedText() const;
  void showView();
  QWidget *shownView() const;

  Kind kind_;
  TextControl *target_ = nullptr;
  ViewAndPasteForm form_;
  int request_ = 0;
  bool firstActivationPending_ = true;
  bool focusFlag_ = true;
  bool closed_ = false;
  qsizetype tooLargeText_ = 0;  // the characters of a text too large to show, else 0
  // The suite form as a program asks for it (host value
  // "ClipboardViewerProgramForm" 1): seven rows without "Cumulative", no
  // file scanner or cumulative clipboard in the menus, the plain view at
  // every opening, Enter and F12 retrieving, and the Explorer on
  // Host::folderOfActiveText().
  bool programForm_ = false;
  // The suite's row number of a row the list bar shows.
  int suiteRow(int shownRow) const { return programForm_ && shownRow >= 3 ? shownRow + 1 : shownRow; }
};

// The window's name where the programs show it.
using frmViewAndPaste = ClipboardViewerWindow;

}  // namespace vh
