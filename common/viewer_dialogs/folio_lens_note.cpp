// The PDF preview's text note: a rich-text pane beside the PDF, kept in a
// file of its own that comes back at every preview until another is
// chosen, filled with passages of the PDF and their page numbers.

#include <QAction>
#include <algorithm>
#include <QBoxLayout>
#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTextDocumentFragment>
#include <QFileInfo>
#include <QPushButton>
#include <QSplitter>
#include <QTextCursor>
#include <QTextDocument>

#include "common/core/control_helpers.h"
#include "common/core/date_stamp_window.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/text_helpers.h"
#include "common/core/text_receivers.h"
#include "common/file_dialogs/file_dialog.h"
#include "common/file_dialogs/file_dialog_contract.h"
#include "common/format_dialogs/symbol_transcription_window.h"
#include "common/text_windows/character_table.h"
#include "common/text_windows/storage_area_text.h"
#include "common/text_windows/text_format_helpers.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/viewer_dialogs/folio_lens.h"

namespace vh {

namespace {
// The caller code under which the note receives from the shared windows.
constexpr int kNoteCallerCode = 81;
QString noteFile() { return folioLensHost().setting(FolioSetting::NoteFile); }
void setNoteFile(const QString &path) { folioLensHost().setSetting(FolioSetting::NoteFile, path); }
bool settingOn(FolioSetting which) { return folioLensHost().setting(which).trimmed() == QLatin1String("1"); }

// The refusal of a file whose name says text but which holds binary data.
QString notWhatItsNameSaysText(const QString &path) {
  return QStringLiteral("This file is not what its name says:\r\n\r\n") + QDir::toNativeSeparators(path) +
         QStringLiteral("\r\n\r\nIt holds binary data, not text, so it is not opened.");
}

int noteFormat(const QString &path) {
  const int f = TextFormatFromExtension(path, 0);
  return f > 0 ? f : 1;
}

enum class NoteRead { Whole, InPart, Not };

// A file read into a note control, its failure said once.  A file that
// holds binary data is not read: written back as text it would be
// destroyed.  InPart: the control holds what could be read of a damaged
// file, which must not be written back over it.
// `consequence` closes each message (what the caller does not do).
NoteRead readNoteFile(TextControl &into, const QString &path, QWidget *parent, const QString &consequence = {}) {
  const QString tail = consequence.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + consequence;
  const int format = noteFormat(path);
  if (!QFileInfo(path).isFile()) {
    msgBox(QStringLiteral("Can't open file: ") + path + tail, mb::OkOnly | mb::Exclamation, QString(), parent);
    return NoteRead::Not;
  }
  if (formatReadsOwnBytes(format) && fileTextKind(path) == TextFileKind::Binary) {
    msgBox(notWhatItsNameSaysText(path) + tail, mb::OkOnly | mb::Critical, QString(), parent);
    return NoteRead::Not;
  }
  QString error, warning;
  auto c = QObject::connect(&into, &TextControl::Error, &into, [&](int number, const QString &description) {
    (number == textioerror::BadContent ? warning : error) = description;
  });
  const bool ok = into.load(path, format);
  QObject::disconnect(c);
  if (!ok) {
    msgBox(QStringLiteral("Can't open file: ") + path + (error.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + error) + tail,
           mb::OkOnly | mb::Exclamation, QString(), parent);
    return NoteRead::Not;
  }
  if (!warning.isEmpty()) {
    msgBox(warning + tail, mb::OkOnly | mb::Exclamation, QString(), parent);
    return NoteRead::InPart;
  }
  // Read whole, but holding what the note does not keep (pictures or
  // objects of a rich text, a Word file's form): written back, the file
  // would lose them.
  if (const QString loss = WriteBackLoss(into, path, format); !loss.isEmpty()) {
    msgBox(QStringLiteral("The note cannot hold all of this file:\r\n\r\n") + QDir::toNativeSeparators(path) +
               QStringLiteral("\r\n\r\n") + loss +
               (consequence.isEmpty() ? QStringLiteral("\r\n\r\nThe note is not written over it.") : tail),
           mb::OkOnly | mb::Exclamation, QString(), parent);
    return NoteRead::InPart;
  }
  return NoteRead::Whole;
}

bool sameFile(const QString &a, const QString &b) {
  if (a.isEmpty() || b.isEmpty()) return false;
  const QFileInfo fa(a), fb(b);
  return fa == fb || fa.absoluteFilePath() == fb.absoluteFilePath();
}
}  // namespace

void frm_Folio_Lens::buildNotePane(QWidget *viewer, QBoxLayout *layout) {
  auto *split = new QSplitter(Qt::Horizontal, this);
  split->addWidget(viewer);
  frameTextNote = objectNamed(new QWidget(split), "frameTextNote");
  auto *noteLayout = new QVBoxLayout(frameTextNote);
  noteLayout->setContentsMargins(0, 0, 0, 0);
  // Two rows of three, so that the note can be narrow beside the page.
  auto *row = new QGridLayout;
  int placed = 0;
  auto button = [this, row, &placed](const char *name, const QString &caption) {
    auto *b = objectNamed(new QPushButton(caption, frameTextNote), name);
    b->setAutoDefault(false);
    row->addWidget(b, placed / 3, placed % 3);
    ++placed;
    return b;
  };
  cmdSave = button("cmdSave", QStringLiteral("Save"));
  cmdLoadFile = button("cmdLoadFile", QStringLiteral("Load"));
  cmdNew = button("cmdNew", QStringLiteral("New"));
  cmdAppend = button("cmdAppend", QStringLiteral("Append"));
  cmdInfo = button("cmdInfo", QStringLiteral("Info"));
  cmdSettings = button("cmdSettings", QStringLiteral("Settings"));
  cmdFind = button("cmdFind", QStringLiteral("Find"));
  cmdCopyText = button("cmdCopyText", QStringLiteral("Copy PDF text"));
  cmdSaveAs = button("cmdSaveAs", QStringLiteral("Save as"));
  cmdEnterPageNumber = button("cmdEnterPageNumber", QStringLiteral("Page no."));
  cmdSwitchFileName = button("cmdSwitchFileName", QStringLiteral("PDF name"));
  noteLayout->addLayout(row);
  auto *names = new QGridLayout;
  txtFullPath = objectNamed(new QLineEdit(frameTextNote), "txtFullPath");
  txtFileName = objectNamed(new QLineEdit(frameTextNote), "txtFileName");
  for (QLineEdit *box : {txtFullPath, txtFileName}) box->setReadOnly(true);
  names->addWidget(txtFullPath, 0, 0);
  names->addWidget(txtFileName, 0, 1);
  noteLayout->addLayout(names);
  TextNote = objectNamed(new TextControl(frameTextNote), "TextNote");
  noteLayout->addWidget(TextNote, 1);
  split->addWidget(frameTextNote);
  split->setStretchFactor(0, 3);
  split->setStretchFactor(1, 2);
  split->setSizes({600, 400});
  layout->addWidget(split, 1);
  connect(cmdSave, &QPushButton::clicked, this, [this] { SaveNoteCommand(); });
  connect(cmdSaveAs, &QPushButton::clicked, this, [this] { SaveNoteAs(); });
  connect(cmdCopyText, &QPushButton::clicked, this, [this] { CopySelectionToNote(); });
  connect(cmdEnterPageNumber, &QPushButton::clicked, this, [this] { EnterPageNumber(); });
  connect(cmdSwitchFileName, &QPushButton::clicked, this, [this] { SwitchFileName(); });
  connect(cmdLoadFile, &QPushButton::clicked, this, [this] { LoadFileIntoNote(); });
  connect(cmdNew, &QPushButton::clicked, this, [this] { NewNote(); });
  connect(cmdAppend, &QPushButton::clicked, this, [this] { AppendNote(); });
  connect(cmdInfo, &QPushButton::clicked, this, [this] { NoteInfo(); });
  connect(cmdSettings, &QPushButton::clicked, this, [this] { NoteSettings(); });
  connect(cmdFind, &QPushButton::clicked, this, [this] { FindInNote(); });

  // The note named after the PDF unless one name is fixed for all; else the
  // note file of the settings when it is there, else one named after the
  // text.  Nothing is written before the note is saved.
  const bool fixedName = folioLensHost().derivesNoteFromPdf() && settingOn(FolioSetting::NoteCustomName);
  if (folioLensHost().derivesNoteFromPdf() && !fixedName) setNoteFile(folioLensHost().derivedNoteFile(PdfPath));
  const QString kept = noteFile();
  if (!kept.isEmpty() && QFileInfo(kept).isFile()) {
    // A note file that could not be read stays on disk as it is.
    if (!loadNoteFile(kept)) unreadNoteFile_ = kept;
  } else if (fixedName && !kept.isEmpty()) {
    // The name fixed for all PDFs stays although its file is not there
    // yet: the first save creates it.
    TextNote->document()->setModified(false);
  } else {
    setNoteFile(folioLensHost().derivedNoteFile(PdfPath));
    TextNote->document()->setModified(false);
  }
  showNoteFileName();
  frameTextNote->setVisible(settingOn(FolioSetting::NoteShown));
  if (const qint64 zoom = folioLensHost().setting(FolioSetting::NoteZoom).toLongLong(); zoom >= 10 && zoom <= 500)
    TextNote->setZoomFactor(int(zoom));
}

bool frm_Folio_Lens::noteShown() const { return frameTextNote && !frameTextNote->isHidden(); }

bool frm_Folio_Lens::loadNoteFile(const QString &path) {
  const NoteRead read = readNoteFile(*TextNote, path, this);
  if (read == NoteRead::Not) return false;
  unreadNoteFile_ = read == NoteRead::InPart ? path : QString();
  ownNoteFile_ = path;
  TextNote->document()->setModified(false);
  return true;
}

bool frm_Folio_Lens::noteFileUnread() const { return sameFile(unreadNoteFile_, noteFile()); }

bool frm_Folio_Lens::noteFileIsOthers() const {
  const QString path = noteFile();
  return !path.isEmpty() && QFileInfo::exists(path) && !sameFile(ownNoteFile_, path);
}

bool frm_Folio_Lens::noteSavesInPlace() const {
  const QString path = noteFile();
  return !path.isEmpty() && QFileInfo(path).isFile() && sameFile(ownNoteFile_, path);
}

void frm_Folio_Lens::ToggleTextNote() {
  frameTextNote->setVisible(!noteShown());
  folioLensHost().setSetting(FolioSetting::NoteShown, noteShown() ? QStringLiteral("1") : QStringLiteral("0"));
  if (mnuCopyToNote) mnuCopyToNote->setEnabled(noteShown());
  if (!noteShown()) return;
  // Shown again, the pane shows the note file as it is on disk; an altered
  // note is offered for saving first, and Cancel keeps it as it is.
  if (offerNoteSave()) {
    if (folioLensHost().derivesNoteFromPdf() && !settingOn(FolioSetting::NoteCustomName))
      setNoteFile(folioLensHost().derivedNoteFile(PdfPath));
    const QString path = noteFile();
    if (!path.isEmpty() && QFileInfo(path).isFile()) {
      unreadNoteFile_.clear();
      if (!loadNoteFile(path)) unreadNoteFile_ = path;
    }
    showNoteFileName();
  }
  TextNote->setFocus();
}

void frm_Folio_Lens::CopySelectionToNote() {
  if (!noteShown()) return;
  if (!selectedPdfText.isEmpty()) {
    QTextCursor c = TextNote->editor()->textCursor();
    c.clearSelection();
    c.insertText(QStringLiteral("Page ") + QString::number(page_ + 1) + QStringLiteral("; PDF text: \n\n\"") +
                 selectedPdfText + QStringLiteral("\"\n\n"));
    TextNote->editor()->setTextCursor(c);
  }
  TextNote->setFocus();
}

bool frm_Folio_Lens::SaveNote() {
  const QString path = noteFile();
  if (noteFileUnread()) {
    msgBox(QStringLiteral("This file was not read whole, so the note is not written over it:\r\n\r\n") + path +
               QStringLiteral("\r\n\r\nSave the note under another name."),
           mb::OkOnly | mb::Exclamation, QString(), this);
    return false;
  }
  // The note written in the PDF's place would destroy the PDF on show (a
  // name ending ".pdf" even writes the note as a PDF over it).
  if (pathsReachOneFile(path, PdfPath)) {
    msgBox(QStringLiteral("This file is the PDF shown, so the note is not written over it:\r\n\r\n") +
               QDir::toNativeSeparators(path) + QStringLiteral("\r\n\r\nSave the note under another name."),
           mb::OkOnly | mb::Exclamation, QString(), this);
    return false;
  }
  // A failed write is said by the control itself; the note stays altered.
  if (!TextNote->save(path, noteFormat(path))) return false;
  ownNoteFile_ = path;
  TextNote->document()->setModified(false);
  showNoteFileName();
  if (folioLensHost().noteInfoAfterSave()) folioLensHost().showFileInfo(path, QStringLiteral("dddd, d mmmm yyyy"), this);
  return true;
}

void frm_Folio_Lens::SaveNoteCommand() {
  if (noteSavesInPlace())
    SaveNote();
  else
    SaveNoteAs();
  TextNote->setFocus();
}

void frm_Folio_Lens::showNoteFileName() {
  if (!txtFullPath) return;
  const QString path = QDir::toNativeSeparators(noteFile());
  const qsizetype cut = path.lastIndexOf(QDir::separator());
  txtFullPath->setText(cut >= 0 ? path.left(cut + 1) : QString());
  txtFileName->setText(path.mid(cut + 1));
}

void frm_Folio_Lens::EnterPageNumber() {
  TextNote->setSelText(QStringLiteral("Page no.: ") + QString::number(page_ + 1) + QStringLiteral("\nParagraph: ?\nLine: ?\n"));
  TextNote->setFocus();
}

void frm_Folio_Lens::SwitchFileName() {
  const QString derived = folioLensHost().derivedNoteFile(PdfPath);
  if (sameFile(noteFile(), derived) || QDir::toNativeSeparators(noteFile()) == QDir::toNativeSeparators(derived)) {
    msgBox(QStringLiteral("Text note name is already derived from PDF.\r\n\r\n\"") + QDir::toNativeSeparators(derived) +
               QLatin1Char('"'),
           mb::OkOnly | mb::Information, QString(), this);
    return;
  }
  if (!offerNoteSave()) return;
  TextNote->document()->clear();
  setNoteFile(derived);
  unreadNoteFile_.clear();
  if (QFileInfo(derived).isFile() && !loadNoteFile(derived)) unreadNoteFile_ = derived;
  folioLensHost().setSetting(FolioSetting::NoteCustomName, QStringLiteral("0"));
  TextNote->document()->setModified(false);
  showNoteFileName();
}

bool frm_Folio_Lens::SaveNoteAs() {
  const QString chosen =
      folioLensHost().pickFile(this, QStringLiteral("Save PDF notes text to disk"), QStringLiteral("*.*"), noteFile(), true);
  if (chosen.isEmpty()) return false;
  setNoteFile(chosen);
  return SaveNote();
}

bool frm_Folio_Lens::offerNoteSave() {
  if (!TextNote || !TextNote->document()->isModified()) return true;
  // Saved without a question only over a file that was read whole.  An
  // automatic save that failed (said by then) is followed by the question,
  // so the note can still go to another file or be left.
  if (settingOn(FolioSetting::NoteAutoSave) && !noteFileUnread() && !noteFileIsOthers() && SaveNote()) return true;
  const int answer = msgBox(QStringLiteral("Save altered notes text to disk?"), mb::YesNoCancel | mb::Question, QString(), this);
  if (answer == mb::Cancel) return false;
  if (answer != mb::Yes) return true;
  // As "Save": a note file not on disk yet is asked for; a cancelled or
  // failed save keeps the note, altered.
  return noteSavesInPlace() ? SaveNote() : SaveNoteAs();
}

void frm_Folio_Lens::LoadFileIntoNote() {
  // The altered note first: Cancel leaves everything as it is.
  if (!offerNoteSave()) return;
  const QString chosen =
      folioLensHost().pickFile(this, QStringLiteral("Load file into text window"), QStringLiteral("*.*"), QString(), false);
  if (chosen.isEmpty()) return;
  if (chosen == noteFile()) {
    msgBox(QStringLiteral("File alread loaded:\r\n\r\n\"") + chosen + QStringLiteral("\""), mb::OkOnly | mb::Information,
           QString(), this);
    return;
  }
  // A file that cannot be read leaves the note and its file as they were.
  if (loadNoteFile(chosen)) setNoteFile(chosen);
  showNoteFileName();
}

void frm_Folio_Lens::NewNote() {
  if (!offerNoteSave()) return;
  // The file manager's new note lies in the current folder, named in full.
  const QString name = QStringLiteral("PDF_Notes.rtf");
  setNoteFile(folioLensHost().fileManagerForm() ? QDir::current().filePath(name) : name);
  TextNote->document()->clear();
  TextNote->document()->setModified(false);
  showNoteFileName();
}

void frm_Folio_Lens::AppendNote() {
  const QString current = noteFile();
  const QString chosen = folioLensHost().pickAppendTarget(this);
  if (chosen.isEmpty()) return;
  if (QFileInfo(chosen) == QFileInfo(current)) {
    msgBox(QStringLiteral("You cannot append data to the file you are editing:\r\n\r\n") + current + QStringLiteral("\r\n") +
               chosen + QStringLiteral("\r\n\r\nStart again and choose a different file."),
           mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  TextControl target;
  // Only a file read whole is written back.
  if (readNoteFile(target, chosen, this, QStringLiteral("Nothing was appended.")) != NoteRead::Whole) return;
  const bool selected = TextNote->editor()->textCursor().hasSelection();
  const int answer = msgBox(QStringLiteral("Append ") + (selected ? QStringLiteral("selection") : QStringLiteral("text")) +
                                QStringLiteral(" to start of this file (otherwise to end) ?\r\n\r\n") + chosen,
                            mb::YesNoCancel | mb::Question, QString(), this);
  if (answer == mb::Cancel) return;
  const QTextDocumentFragment part = selected ? TextNote->editor()->textCursor().selection()
                                              : QTextDocumentFragment(TextNote->document());
  const QString separator = folioLensHost().appendSeparator();
  QTextCursor at(target.document());
  if (answer == mb::Yes) {
    at.movePosition(QTextCursor::Start);
    at.insertText(QStringLiteral("\n") + separator + QStringLiteral("\n\n"));
  } else {
    at.movePosition(QTextCursor::End);
    at.insertText(QStringLiteral("\n\n") + separator + QStringLiteral("\n\n"));
  }
  at.insertFragment(part);
  at.insertText(answer == mb::Yes ? QStringLiteral("\n\n") + separator + QStringLiteral("\n\n") : QStringLiteral("\n\n"));
  if (!target.save(chosen, noteFormat(chosen))) return;  // the control has said why
  msgBox(QStringLiteral("Text appended to this file:\r\n\r\n\"") + chosen + QStringLiteral("\""), mb::OkOnly | mb::Information,
         QString(), this);
}

namespace {
constexpr int kZoomSteps[] = {30, 50, 62, 75, 82, 90, 95, 100, 105, 110, 115, 120, 125, 150, 175, 200, 250};
constexpr int kZoomStepCount = int(sizeof kZoomSteps / sizeof kZoomSteps[0]);
int zoomStepIndex(int zoom) {
  for (int i = 0; i < kZoomStepCount; ++i)
    if (kZoomSteps[i] == zoom) return i;
  return -1;
}
}  // namespace

void frm_Folio_Lens::DoThisZoomIn() {
  // A zoom that is none of the steps stays.
  if (const int i = zoomStepIndex(TextNote->zoomFactor()); i >= 0)
    TextNote->setZoomFactor(kZoomSteps[(i + 1) % kZoomStepCount]);
  folioLensHost().setSetting(FolioSetting::NoteZoom, QString::number(TextNote->zoomFactor()));
  TextNote->setFocus();
}

void frm_Folio_Lens::DoThisZoomOut() {
  if (const int i = zoomStepIndex(TextNote->zoomFactor()); i >= 0)
    TextNote->setZoomFactor(kZoomSteps[(i + kZoomStepCount - 1) % kZoomStepCount]);
  folioLensHost().setSetting(FolioSetting::NoteZoom, QString::number(TextNote->zoomFactor()));
  TextNote->setFocus();
}

bool frm_Folio_Lens::NoteKey(int key, int shift) {
  TextControl *t = TextNote;
  auto flip = [t](int (TextControl::*get)() const, void (TextControl::*set)(int)) { (t->*set)((t->*get)() == 1 ? 0 : 1); };
  if (shift == 0 && key == vk::F3) return NoteSettings(), true;
  if (shift == 2 && key == 'T') return LoadFileIntoNote(), t->setFocus(), true;
  if (shift == 6 && key == 'S') return SaveNoteAs(), t->setFocus(), true;
  if (shift == 6 && key == 'P') return EnterPageNumber(), true;
  if (shift == 2 && key == 'R') return FindInNote(), true;
  // Shift+Del deletes the selection (it does not cut it to the clipboard).
  if (shift == 1 && key == vk::Delete) return t->setSelText(QString()), t->setFocus(), true;
  // Alt+F1 with any further Shift or Ctrl: the window's own help command;
  // in the file manager's form F1 with any modifier.
  if (key == vk::F1 && ((shift & 4) || folioLensHost().fileManagerForm())) {
    if (auto *help = findChild<QAction *>(QStringLiteral("mnuHelp"))) help->trigger();
    return t->setFocus(), true;
  }
  if (shift == 0 && key == vk::F2) return ListFolderInTree(QFileInfo(noteFile()).absolutePath()), t->setFocus(), true;
  if (shift == 3 && key == '1') return SetNoteColours(), true;
  if (shift == 2 && key == 'U') return frmSymbolTables::showModal(t, kNoteCallerCode, this), t->setFocus(), true;
  if (shift == 1 && key == vk::F6) {
    CharacterTableOptions options;
    options.targetFont = t->fontName();
    options.insert = [t](const QString &c) { t->setSelText(c); };
    frmASCIIBox::ask(options, this);
    return t->setFocus(), true;
  }
  if (shift == 4 && key == 'U') return FollowLinkInText(*t, 0), t->setFocus(), true;
  if (shift == 6 && key == 'V') return ViewWindowsClipboard(), true;
  if (shift == 2 && key == vk::Add) return DoThisZoomIn(), true;
  if (shift == 2 && key == vk::Subtract) return DoThisZoomOut(), true;
  if (shift == 2 && key == vk::F3) return t->setControlChars(!t->controlChars()), true;
  if (shift == 4 && key == vk::F3) return t->setViewMode(t->viewMode() == 2 ? 0 : 2), true;
  if (shift == 3) {
    switch (key) {
      case 'B': flip(&TextControl::fontBold, &TextControl::setFontBold); return true;
      case 'I': flip(&TextControl::fontItalic, &TextControl::setFontItalic); return true;
      case 'U': flip(&TextControl::fontUnderline, &TextControl::setFontUnderline); return true;
      case 'X': flip(&TextControl::fontStrikethru, &TextControl::setFontStrikethru); return true;
      case vk::Enter: t->setSelText(QStringLiteral("+-+-+-+-+-+-+-+-+-+\n")); return true;
      default: break;
    }
  }
  if (shift == 4 && key == 'A') {
    if (t->selLength() == 0) {
      t->setFontBold(0);
      t->setFontItalic(0);
      t->setFontUnderline(0);
      t->setSelText(QStringLiteral("\u2018\u2019"));
      t->setSelStart(t->selStart() - 1);
    }
    t->setFocus();
    return true;
  }
  if (shift == 4 && key == 'S') return SwapCharactersAtCaret(*t), true;
  if (shift == 2 && key == 'D' && folioLensHost().fileManagerForm()) return InsertDateIntoNote(), true;
  // The default font on the selection (Q with Ctrl+Shift, Alt and the
  // combinations of Alt; Ctrl+Alt+Backspace).
  if ((key == 'Q' && shift >= 3 && shift <= 7) || (key == vk::Backspace && shift == 6))
    return ApplyDefaultNoteFont(), true;
  // The note control's own dialogs.
  if (shift == 2 && (key == '1' || key == '0')) return FontDialog::run(*t, this), t->setFocus(), true;
  if (shift == 2 && (key == '4' || key == '2')) return ParagraphDialog::run(*t, this), t->setFocus(), true;
  if (shift == 2 && key == vk::F5) return BulletsNumberingDialog::run(*t, this), t->setFocus(), true;
  if (shift == 6 && key == 'Y') return SymbolDialog::run(*t, this), t->setFocus(), true;
  if (shift == 2 && key == 'F') return FindInNote(), true;
  // The folder of the note file, up to and including its last separator.
  const QString noteFolder = QFileInfo(noteFile()).absolutePath();
  if (shift == 6 && key == 'X') return ExploreFolder(noteFolder, this), true;
  if (shift == 6 && key == 'D') return ToggleDesktop(), true;
  if (shift == 6 && key == vk::F5) return OpenWebmail(), true;
  if (shift == 4 && key == 'B') return RunSuiteProgram(folioLensHost().setting(FolioSetting::BrowserProgram)), true;
  if (shift == 2 && key == 'W') return Host::current().showWebsiteList(), t->setFocus(), true;
  if (shift == 4 && key == vk::F10) return Host::current().showCustomPrograms(), t->setFocus(), true;
  if (shift == 2 && key == vk::Backspace) return Host::current().showTopicalNotes(), t->setFocus(), true;
  if (shift == 0 && key == vk::Tab && t->selLength() > 0) return true;  // a selection is not replaced by a tab
  return false;
}

bool frm_Folio_Lens::NoteQuote(const QString &typed) {
  // Typed quotation marks become typographic ones with the smart quotes
  // option (settings line 49), by the character before the caret.
  if (typed != QLatin1String("\"") && typed != QLatin1String("'")) return false;
  if (!folioLensHost().smartQuotes()) return false;
  const int code = SmartQuoteAtCaret(*TextNote, typed == QLatin1String("\"") ? '"' : '\'');
  TextNote->setSelText(QString(QChar(ansiToUnicode(static_cast<unsigned char>(code)))));
  return true;
}

void frm_Folio_Lens::ApplyDefaultNoteFont() {
  folioLensHost().applyDefaultNoteFont(*TextNote);
  TextNote->document()->setModified(true);
}

void frm_Folio_Lens::InsertDateIntoNote() {
  if (const QString date = frmDateType::chooseText(this); !date.isEmpty()) TextNote->setSelText(date);
  TextNote->setFocus();
}

void frm_Folio_Lens::FindInNote() {
  FindReplaceDialog::runFind(*TextNote, this);
  TextNote->setFocus();
}

void frm_Folio_Lens::SetNoteColours() {
  Host &host = Host::current();
  host.DialogResult = -1;
  host.setValue(QStringLiteral("ColourApplyMode"), 0);
  host.showTextColoursDialog();
  // Applied only when the window gave a colour choice: by its target, both
  // colours, the text colour only or the background only.
  if (host.DialogResult >= 0 && host.value(QStringLiteral("ColourApplyMode")).toInt() == 1) {
    const int target = host.keptValue(QStringLiteral("ColourTarget"), 0).toInt();
    const auto chosen = [&host](const char *now, const char *last) {
      const QVariant v = host.value(QLatin1String(now));
      return long(v.isValid() ? v.toLongLong() : host.keptValue(QLatin1String(last)).toLongLong());
    };
    if (target == 0 || target == 1) TextNote->setForeColor(chosen("TextForeColour", "LastForeColour"));
    if (target == 0 || target == 2) TextNote->setTextBkColor(chosen("TextBackColour", "LastBackColour"));
    TextNote->document()->setModified(true);
  }
  TextNote->setFocus();
}

void frm_Folio_Lens::NoteInfo() {
  folioLensHost().showFileInfo(noteFile(), QStringLiteral("dddd, d mmmm yyyy"), this);
  TextNote->setFocus();
}

void frm_Folio_Lens::NoteSettings() {
  frmPDFTextNoteSettings::showModal(this);
  TextNote->setFocus();
}

frmPDFTextNoteSettings::frmPDFTextNoteSettings(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmPDFTextNoteSettings"));
  setWindowTitle(QStringLiteral("PDF text notes"));
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Preferred name for PDF text notes file"), this));
  auto *row = new QHBoxLayout;
  txtPDFTextNoteFile = objectNamed(new QLineEdit(noteFile(), this), "txtPDFTextNoteFile");
  imgPDFTextNoteFile = objectNamed(new QPushButton(QStringLiteral("..."), this), "imgPDFTextNoteFile");
  row->addWidget(txtPDFTextNoteFile, 1);
  row->addWidget(imgPDFTextNoteFile);
  layout->addLayout(row);
  chkPDFTextNotesAutoSave = objectNamed(
      new QCheckBox(QStringLiteral("Autosave text notes file when closing PDF view window"), this), "chkPDFTextNotesAutoSave");
  chkPDFTextNotesUseCustomName = objectNamed(
      new QCheckBox(QStringLiteral("Always use this name, otherwise it is derived from main level text"), this),
      "chkPDFTextNotesUseCustomName");
  chkPDFTextNotesAutoSave->setChecked(settingOn(FolioSetting::NoteAutoSave));
  chkPDFTextNotesUseCustomName->setChecked(settingOn(FolioSetting::NoteCustomName));
  layout->addWidget(chkPDFTextNotesAutoSave);
  layout->addWidget(chkPDFTextNotesUseCustomName);
  cmdClose = objectNamed(new QPushButton(QStringLiteral("&Close"), this), "cmdClose");
  layout->addWidget(cmdClose, 0, Qt::AlignRight);
  connect(txtPDFTextNoteFile, &QLineEdit::textChanged, this, [](const QString &t) { setNoteFile(t); });
  connect(chkPDFTextNotesAutoSave, &QCheckBox::toggled, this,
          [](bool on) { folioLensHost().setSetting(FolioSetting::NoteAutoSave, on ? QStringLiteral("1") : QStringLiteral("0")); });
  connect(chkPDFTextNotesUseCustomName, &QCheckBox::toggled, this,
          [](bool on) { folioLensHost().setSetting(FolioSetting::NoteCustomName, on ? QStringLiteral("1") : QStringLiteral("0")); });
  connect(imgPDFTextNoteFile, &QPushButton::clicked, this, [this] {
    // The current folder is the same afterwards; a name that names no
    // file leaves the note file as it was.
    const QString before = QDir::currentPath();
    const QString chosen = folioLensHost().pickNoteFile(this, txtPDFTextNoteFile->text());
    QDir::setCurrent(before);
    if (chosen.isEmpty() || !QFileInfo(chosen).isFile()) return;
    if (!chosen.isEmpty()) txtPDFTextNoteFile->setText(chosen);
  });
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
  setMinimumWidth(twipsToPixels(9060));
  // The width the window had when it last closed, where the program keeps it.
  if (const int width = int(folioLensHost().setting(FolioSetting::NoteSettingsWidth).toLongLong()); width > 0)
    resize(std::max(twipsToPixels(width), minimumWidth()), sizeHint().height());
  ApplyWindowStyle(this);
}

void frmPDFTextNoteSettings::showModal(QWidget *parent) {
  frmPDFTextNoteSettings w(parent);
  runModal(w);
}

void frmPDFTextNoteSettings::done(int result) {
  if (chkPDFTextNotesAutoSave->isChecked())
    msgBox(QStringLiteral("N.B.: With AutoSave = ON the TextNote window contents will overwrite the file on disk. Be "
                          "cautious and rename/copy the disk version first, if necessary."),
           mb::OkOnly | mb::Information, QString(), this);
  folioLensHost().setSetting(FolioSetting::NoteSettingsWidth, QString::number(pixelsToTwips(width())));
  QDialog::done(result);
}

void frm_Folio_Lens::ViewWindowsClipboard() {
  if (!noteShown() || !TextNote) {
    Host::current().showClipboardViewer();
    PDFViewer1->setFocus();
    return;
  }
  // With the note shown, a retrieve from the clipboard goes into the note.
  TextControl *t = TextNote;
  registerTextReceiver(kNoteCallerCode, [t] { return TextReceiver{t, [t] { t->document()->setModified(true); }}; });
  showClipboardViewerFor(0, kNoteCallerCode);
  unregisterTextReceiver(kNoteCallerCode);
  t->setFocus();
}

}  // namespace vh
