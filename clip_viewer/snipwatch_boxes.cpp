// The boxes and their views: the box the user works in, one box in the
// large box editor and back, all boxes in one, the key scheme of the
// fourteen editors with the altered mark it keeps, and the commands that
// act on one box or on all twelve.

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include "clip_viewer/clip_contents_window.h"
#include "clip_viewer/snipwatch_append.h"
#include "clip_viewer/snipwatch_window.h"
#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/window_placement.h"
#include "common/platform/documents/rtf_codec.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/clip_boxes_window.h"
#include "common/text_windows/clipboard_viewer.h"
#include "common/text_windows/text_format_helpers.h"

namespace vh::snipwatch {

namespace {

// Key codes of the scheme.
enum Key : int { kS = 83, kV = 86, kX = 88, kF7 = 118 };
enum Shift : int { kShift = 1, kCtrl = 2, kAlt = 4 };

QString boxCaption(int n) { return QStringLiteral(" Text box %1 ").arg(n); }

}  // namespace

void frmSnipwatch::wireEditors() {
  for (int n = 1; n <= kBoxCount; ++n) {
    TextControl *box = rtfBox(n);
    connect(box, &TextControl::KeyDown, this, [this, box, n](int &key, int &shift) { editorKeyDown(box, n, key, shift); });
    // Every character typed into a box alters it.  The keys that change the
    // text without typing (Ctrl+V, Ctrl+X, Backspace) are marked by the key
    // scheme.
    connect(box, &TextControl::KeyPress, this, [this](int &c) {
      if (typesIntoText(c)) BoxesAltered = 1;
    });
    // A change of the user's that no key reports (a paste or drop with
    // the mouse, a dialog's change) alters the boxes too.
    connect(box, &TextControl::Change, this, [this] {
      if (fillingBoxes_ == 0) BoxesAltered = 1;
    });
    connect(box, &TextControl::MouseUp, this, [this, n](int button, int shift, int, int) {
      if ((button & 1) && shift == kCtrl) ShowBoxLarge(n);
    });
    box->editor()->installEventFilter(this);
  }
  for (TextControl *large : {TXTextControl1, TXTextControl2})
    connect(large, &TextControl::KeyDown, this, [this, large](int &key, int &shift) { editorKeyDown(large, 0, key, shift); });
  connect(TXTextControl1, &TextControl::MouseUp, this, [this](int button, int shift, int, int) {
    if ((button & 1) && shift == kCtrl) returnFromLargeEditor();
  });
  connect(TXTextControl1, &TextControl::Change, this, [this] { largeEditorEdited_ = true; });
  connect(TXTextControl2, &TextControl::Change, this, [this] {
    CumulativeTextAltered = true;
    if (fillingCumulative_ == 0) cumulativeTextEdited_ = true;
  });
}

int frmSnipwatch::boxOf(const QObject *watched) const {
  for (int n = 1; n <= kBoxCount; ++n)
    if (rtfBox(n)->editor() == watched) return n;
  return 0;
}

// --- The key scheme -------------------------------------------------------

void frmSnipwatch::editorKeyDown(TextControl *editor, int box, int &key, int &shift) {
  auto consume = [&key] { key = 0; };
  if ((key == kS && shift == kCtrl + kAlt) || (key == kX && shift == kAlt)) {
    ToggleListBarFocus();
    return consume();
  }
  if (key == kV && shift == kCtrl + kAlt) {
    consume();
    return mnuClipStyles_Click();
  }
  if (key == kF7 && shift == kShift + kAlt) {
    consume();
    return StepDockstripWidth();
  }
  // The rest is the clip boxes' own scheme.
  const ClipBoxKeyContext context{this, this, kBoxCount, [this] { BoxesAltered = 1; },
                                  [this](int other) { rtfBox(other)->setFocus(); }};
  clipBoxKeyDown(*editor, box, key, shift, context);
}

// --- One box large, and back ------------------------------------------------

void frmSnipwatch::TellLeaveFullScreen() {
  msgBox(QStringLiteral("Exit full screen mode [F5] and return to text boxes for this command."),
         mb::OkOnly + mb::Information, QString(), this);
}

void frmSnipwatch::TellFullScreenOnly() {
  msgBox(QStringLiteral("Only possible in full-screen mode; toggle with F5."), mb::OkOnly + mb::Information,
         QString(), this);
}

void frmSnipwatch::ShowBoxLarge(int n) {
  if (largeEditorShown() || cumulativeBoxShown()) return TellLeaveFullScreen();
  LargeEditorFrame->show();
  LargeEditorFrame->raise();
  HideAllBoxes();
  allInOne_ = false;
  if (n >= 1 && n <= kBoxCount) {
    TextControl *box = rtfBox(n);
    box->setSelStart(0);
    box->setSelLength(-1);
    TXTextControl1->setText(QString());
    TXTextControl1->setRtfSelText(box->rtfSelText());
    setFrameCaption(LargeEditorFrame, boxCaption(n));
    CurrentBox = n;
    box->setSelLength(0);
  }
  // What the box brought in is no edit.
  largeEditorEdited_ = false;
  clipTakenWhileLarge_ = false;
  QCoreApplication::processEvents();
  TXTextControl1->setFocus();
}

void frmSnipwatch::returnFromLargeEditor() {
  TXTextControl1->setSelStart(0);
  TXTextControl1->setSelLength(-1);
  // The view of all boxes in one belongs to no box: leaving it writes
  // nothing back.
  // A clip taken into the box meanwhile is newer than the editor's text:
  // only an edit the user wants kept goes over it.
  const bool writeBack =
      !clipTakenWhileLarge_ ||
      (largeEditorEdited_ &&
       msgBox(QStringLiteral("Text box %1 has taken a new clip while it was shown in full.\r\n\r\n"
                             "Write the edited text over the new clip ?")
                  .arg(CurrentBox),
              mb::YesNo + mb::Question, QString(), this) == mb::Yes);
  if (writeBack && !allInOne_ && CurrentBox >= 1 && CurrentBox <= kBoxCount) {
    TextControl *box = rtfBox(CurrentBox);
    ++fillingBoxes_;
    box->setText(QString());
    box->setRtfSelText(TXTextControl1->rtfSelText());
    --fillingBoxes_;
    // The edits made in the large editor are the user's; a box only looked
    // at comes back as it was.
    if (largeEditorEdited_) BoxesAltered = 1;
  }
  LargeEditorFrame->hide();
  allInOne_ = false;
  largeEditorEdited_ = false;
  clipTakenWhileLarge_ = false;
  ShowAllBoxes();
}

void frmSnipwatch::mnuViewBoxLarge_Click() {
  CumulativeBoxFrame->hide();
  if (largeEditorShown()) {
    LargeEditorFrame->hide();
    allInOne_ = false;
    ShowAllBoxes();
    rtfBox(1)->setFocus();
    return;
  }
  ShowAllBoxes();
  ShowBoxLarge(CurrentBox);
  TXTextControl1->setFocus();
}

void frmSnipwatch::mnuAllInOne_Click() {
  if (largeEditorShown()) return;
  HideAllBoxes();
  LargeEditorFrame->show();
  LargeEditorFrame->raise();
  allInOne_ = true;
  setFrameCaption(LargeEditorFrame, QStringLiteral(" Contents of all boxes in one text "));
  TXTextControl1->setText(QString());
  TXTextControl1->setSelStart(0);
  for (int n = 1; n <= kBoxCount; ++n) {
    TextControl *box = rtfBox(n);
    // A picture stands in the text as one object character and is no text:
    // a box that holds nothing else is left out.
    if (box->text().remove(QChar::ObjectReplacementCharacter).isEmpty()) continue;
    // Each box whole, whatever is selected in it; its selection stays.
    // With the box's document, so its pictures come with their data.
    TXTextControl1->setRtfSelText(rtf::writeFragment(QTextDocumentFragment(box->document()), *box->document()));
    TXTextControl1->setSelText(QStringLiteral("\n"));
    TXTextControl1->setSelStart(TXTextControl1->textLength());
  }
}

// --- Emptying, saving and appending one box ---------------------------------

void frmSnipwatch::mnuEmpty_Click() {
  if (largeEditorShown() || cumulativeBoxShown()) return TellLeaveFullScreen();
  const int answer = msgBox(QStringLiteral("Empty all text boxes ?\r\n\r\nContents altered:  ") +
                                (BoxesAltered == 1 ? QStringLiteral("YES") : QStringLiteral("NO")),
                            mb::YesNo + mb::Question + mb::DefaultButton2, QString(), this);
  if (answer != mb::Yes) return;
  ++fillingBoxes_;
  for (int n = 1; n <= kBoxCount; ++n) rtfBox(n)->setText(QString());
  --fillingBoxes_;
  BoxesAltered = 0;
  // The count starts over as if box 1 had just been filled: the next clip
  // goes into box 2, and box 1 stays empty until the round comes back.
  LastClipSlot = 1;
}

bool frmSnipwatch::saveEditorText(TextControl *editor, const QString &path) {
  QString reason;
  const QMetaObject::Connection told =
      connect(editor, &TextControl::Error, this, [&reason](int, const QString &description) { reason = description; });
  const bool saved = saveTextWithPage(*editor, path, TextFormatFromExtension(path, 0));
  disconnect(told);
  if (!saved) ReportSaveDeleteFailure(path, false, reason, FailureWording::ReasonSentence);
  return saved;
}

void frmSnipwatch::mnuSaveAs_Click() {
  if (!largeEditorShown()) return TellFullScreenOnly();
  FileDialogRequest request;
  request.kind = FileDialogRequest::Save;
  request.title = QStringLiteral("Specify a name for file");
  request.fileName = settings.text(line::CumulativeTextFile);
  // The box shown came from a file the program could not read whole: its
  // text goes under any name but that file's.  (A file it could not read
  // at all gave the box nothing; the dialog asks before replacing it.)
  const bool fromUnreadFile = !allInOne_ && CurrentBox >= 1 && CurrentBox <= kBoxCount &&
                              unreadBoxFiles_[CurrentBox].revision >= 0 && !unreadBoxFiles_[CurrentBox].readFailed;
  const std::optional<QString> chosen =
      chooseSaveName(request, fromUnreadFile ? unreadBoxFiles_[CurrentBox].path : QString(),
                     QStringLiteral("The box holds only what this program could read of it."));
  if (!chosen || chosen->isEmpty()) return;
  settings.set(line::CumulativeTextFile, *chosen);
  saveEditorText(TXTextControl1, *chosen);
}

std::optional<QString> frmSnipwatch::chooseSaveName(const FileDialogRequest &request, const QString &notReadWhole,
                                                    const QString &loss) {
  std::optional<QString> chosen = RunFileDialog(request);
  while (chosen && !chosen->isEmpty() && !notReadWhole.isEmpty() && WritesOverLoadedFile(*chosen, notReadWhole)) {
    SayNotSavedOverLoadedFile(notReadWhole, loss, this);
    chosen = RunFileDialog(request);
  }
  return chosen;
}

void frmSnipwatch::mnuAppend_Click() {
  if (!largeEditorShown()) return TellFullScreenOnly();
  const std::optional<QString> chosen = chooseExistingRtfFile(QStringLiteral("Specify file to append text to"));
  if (!chosen) return;
  const QString path = *chosen;

  const QFileInfo read(path);
  const QDateTime readAt = read.lastModified();
  const qint64 sizeRead = read.size();
  QString reason;
  if (!loadForAppend(*rtfTempText, path, &reason)) {
    // A file that cannot be read whole is never written back.
    msgBox(appendLoadFailureText(path, reason), mb::OkOnly + mb::Exclamation, QString(), this);
    return;
  }
  // The append writes the whole file anew: what the text does not keep of
  // it (another program's styles and codes, line ends of more than one
  // kind) would be gone from the old text.  An empty file has nothing to
  // lose.
  QString unchecked;
  const std::optional<bool> asRead =
      sizeRead > 0 ? checkWritesBackAsRead(*rtfTempText, path, TextFormatFromExtension(path, 0), &unchecked)
                   : std::optional<bool>(true);
  if (asRead != true) {
    // A trial copy that could not be written says nothing about the file.
    const int rewrite = msgBox(asRead ? appendRewriteQuestion(path) : appendUncheckedQuestion(path, unchecked),
                               mb::YesNo + mb::Exclamation + mb::DefaultButton2, QString(), this);
    if (rewrite != mb::Yes) return;
  }
  const bool selection = TXTextControl1->selLength() > 0;
  const int answer =
      msgBox(QStringLiteral("Append ") + (selection ? QStringLiteral("selection") : QStringLiteral("text")) +
                 QStringLiteral(" to start of this file (otherwise to end) ?\r\n\r\n") + path,
             mb::YesNoCancel + mb::Question, QString(), this);
  if (answer == mb::Cancel) return;
  const QString added = selection ? TXTextControl1->selText() : TXTextControl1->text();
  if (appendChangesEncoding(*rtfTempText, TextFormatFromExtension(path, 0), added) &&
      msgBox(appendReencodeQuestion(path), mb::YesNo + mb::Exclamation + mb::DefaultButton2, QString(), this) != mb::Yes)
    return;
  // Another program may have written to the file while the questions were
  // open: the text read before would be written over its change.
  if (const QFileInfo now(path); !now.exists() || now.lastModified() != readAt || now.size() != sizeRead) {
    msgBox(appendChangedMeanwhileText(path), mb::OkOnly + mb::Exclamation, QString(), this);
    return;
  }
  QApplication::setOverrideCursor(Qt::WaitCursor);
  if (!selection) {
    TXTextControl1->setSelStart(0);
    TXTextControl1->setSelLength(TXTextControl1->textLength());
  }
  const bool saved = appendAndSave(*rtfTempText, path, TXTextControl1->rtfSelText(), answer == mb::Yes, &reason);
  QApplication::restoreOverrideCursor();
  if (!saved) ReportSaveDeleteFailure(path, false, reason, FailureWording::ReasonSentence);
}

void frmSnipwatch::mnuSaveText_Click() {
  if (!cumulativeBoxShown()) {
    msgBox(QStringLiteral("Cumulative clipboard window not visible; toggle with Ctrl-Y."),
           mb::OkOnly + mb::Information, QString(), this);
    return;
  }
  saveCumulativeText();
}

bool frmSnipwatch::saveCumulativeText() {
  FileDialogRequest request;
  request.kind = FileDialogRequest::Save;
  request.title = QStringLiteral("Save cumulative clipboard text to file");
  request.fileName = CumulativeSaveName;
  // The file the text was loaded from without being read whole keeps what
  // the text lacks: another name is asked for.
  const auto &[loadedFrom, loss] = cumulativeFileNotReadWhole_;
  const std::optional<QString> chosen = chooseSaveName(request, loss.isEmpty() ? QString() : loadedFrom, loss);
  if (!chosen || chosen->isEmpty()) return false;
  CumulativeSaveName = *chosen;
  // A failed save keeps the marks: the text is not on disk.
  if (!saveEditorText(TXTextControl2, *chosen)) return false;
  CumulativeTextAltered = false;
  cumulativeTextEdited_ = false;
  return true;
}

// --- The clipboard into the current box -------------------------------------

void frmSnipwatch::mnuClipStyles_Click() {
  WhichTXControl->setText(QString());
  const ViewAndPasteForm form =
      ViewAndPasteForm::clipboardViewer(QStringLiteral("PasteWindow"), [](QWidget *over) { frmShowClip::showModalOver(over); });
  const int result = frmViewAndPaste::showFor(*WhichTXControl, form, this);
  if (result != 1) return;
  if (CurrentBox < 1 || CurrentBox > kBoxCount) return;
  WhichTXControl->setSelStart(0);
  WhichTXControl->setSelLength(-1);
  // A box shown large is the large editor's until it goes back, and the
  // way back writes the editor over the box: the text goes where the box
  // is shown, or the return would drop it unseen.
  const bool intoLargeEditor = largeEditorShown() && !allInOne_;
  TextControl *into = intoLargeEditor ? TXTextControl1 : rtfBox(CurrentBox);
  // The user's own change of the box.
  into->setRtfSelText(WhichTXControl->rtfSelText());
  if (intoLargeEditor) largeEditorEdited_ = true;
  BoxesAltered = 1;
}

// --- The cumulative text ---------------------------------------------------------

void frmSnipwatch::mnuIntoClipboard_Click() {
  if (!cumulativeBoxShown()) return;
  if (CumulativeTextAltered) {
    const int answer = msgBox(QStringLiteral("Text has been altered. Load file from disk nonetheless?\r\n"),
                              mb::YesNo + mb::Question, QString(), this);
    if (answer != mb::Yes) return;
  }
  LoadCumulativeTextFile(1);
}

}  // namespace vh::snipwatch
