#include "text_tool/frame/workbench.h"

#include "text_tool/frame/auto_correct.h"

#include "common/core/loaded_files_panel.h"

#include <QApplication>
#include <QDir>
#include <QDateTime>
#include <QElapsedTimer>
#include <algorithm>
#include <limits>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QProgressBar>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <QTreeWidget>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "common/core/backup_window.h"
#include "common/core/overwrite_prompt.h"
#include "text_tool/frame/file_question.h"
#include "common/core/control_helpers.h"
#include "common/core/dispatcher.h"
#include "common/core/editor_services.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/text_windows/macros_window.h"
#include "common/text_windows/save_untitled_window.h"
#include "common/text_windows/text_format_helpers.h"
#include "common/core/launcher.h"
#include "common/core/load_list_window.h"
#include "common/core/saving_notice.h"
#include "common/file_dialogs/file_dialog_contract.h"
#include "common/file_dialogs/file_dialog_runner.h"
#include "common/viewer_dialogs/recent_files.h"
#include "common/viewer_dialogs/recent_files_window.h"
#include "common/platform/documents/rtf_codec.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/interrupt_notice.h"
#include "text_tool/frame/main_window.h"
#include "text_tool/frame/workbench_lists.h"
#include "text_tool/frame/workbench_routines.h"

namespace vh::workbench {

namespace {

// Lets pending events run, as the routines do between their steps.
void yieldToEvents() { QCoreApplication::processEvents(); }

QElapsedTimer &monotonicClock() {
  static QElapsedTimer clock;
  if (!clock.isValid()) clock.start();
  return clock;
}

// Formats this window cannot write back: saving a text over such a file
// would destroy it.
bool isUnwritableFormat(const QString &path) {
  switch (TextFormatFromExtension(path, 0)) {
    case textformat::Doc:
    case textformat::Docx:
    case textformat::Pdf:
    case textformat::Xlsx:
      return true;
    default:
      return false;
  }
}

// A file already there whose bytes are no text (a picture, an archive):
// a text saved over it would destroy it.
bool holdsNoText(const QString &path) { return fileTextKind(path) == TextFileKind::Binary; }

bool writesOverFileReadInPart(const DocumentWindow &window, const QString &path) {
  return !window.LoadLoss.isEmpty() && WritesOverLoadedFile(path, window.LoadedInPartFrom);
}

QString unwritableFormatText(const QString &path) {
  return joinLines({QStringLiteral("This text cannot be saved in the format of the following file:"), QString(), path,
                    QString(), QStringLiteral("Save it under a name ending in .txt or .rtf.")});
}

}  // namespace

// --- Names and kinds ----------------------------------------------------

QString nameFromSelection(const QString &selection) {
  QString name;
  name.reserve(selection.size() + 4);
  for (const QChar c : selection) {
    const char16_t u = c.unicode();
    if (u == u' ' || u == u'\t') name += QLatin1Char('_');
    else if (u == u'\'' || u == 0x2019) name += QLatin1Char('-');
    else if (u == u'/' || u == u'\\' || u == u':' || u < 32 || u == 0x2028 || u == 0x2029) name += QLatin1Char('_');
    else name += c;
  }
  return name + QStringLiteral(".txt");
}

QString backupCopyName(const QString &path) {
  const QString name = fileNameOf(path);
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  if (dot <= 0) return name + QStringLiteral("_(backup)");
  return name.left(dot) + QStringLiteral("_(backup)") + name.mid(dot);
}

bool isUntitled(const QString &caption) { return fileNameOf(caption).contains(QLatin1String(kUntitledMarker)); }

QString fileNameOf(const QString &path) { return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1); }

QString folderOf(const QString &path) {
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
  return slash < 0 ? QString() : path.left(slash);
}


// --- The table -------------------------------------------------------------

Workbench::Workbench(frmMDIParent &main) : main_(main) {
  DocForms.resize(1);
  DocSlots.resize(1);
}

Workbench::~Workbench() = default;

DocumentWindow *Workbench::windowOfSlot(int slot) const {
  if (slot < 1 || slot >= DocSlots.size() || DocSlots[slot].Free != 0) return nullptr;
  return DocForms[slot];
}

DocumentWindow *Workbench::activeDocument() const {
  DocumentWindow *w = main_.activeDocument();
  if (!w || w->Tag < 1 || w->Tag >= DocSlots.size() || DocSlots[w->Tag].Free != 0) return nullptr;
  return w;
}

TextControl *Workbench::activeTextBox() const {
  DocumentWindow *w = activeDocument();
  return w ? w->rtfRichTextBox1 : nullptr;
}

int Workbench::NewDocumentSlot() {
  for (int i = 1; i < DocSlots.size(); ++i) {
    if (DocSlots[i].Free != 0) {
      DocSlots[i] = DocumentSlot{};
      DocSlots[i].Free = 0;
      return i;
    }
  }
  DocSlots.push_back(DocumentSlot{});
  DocSlots.back().Free = 0;
  DocForms.push_back(nullptr);
  return int(DocSlots.size()) - 1;
}

DocumentWindow *Workbench::createWindow(int slot) {
  if (!factory_) return nullptr;
  DocumentWindow *w = factory_(*this);
  if (!w) return nullptr;
  w->Tag = slot;
  DocForms[slot] = w;
  Q_EMIT documentCreated(w);
  return w;
}

void Workbench::releaseSlot(int slot, int flag2) {
  if (slot < 1 || slot >= DocSlots.size()) return;
  DocSlots[slot].Flag2 = flag2;
  DocSlots[slot].Altered = 0;
  DocSlots[slot].Free = -1;
  DocSlots[slot].settingUp = false;
  DocSlots[slot].saving = false;
  if (DocumentWindow *w = DocForms[slot]) {
    DocForms[slot] = nullptr;
    if (QMdiSubWindow *sub = main_.subWindowOf(w)) {
      sub->setAttribute(Qt::WA_DeleteOnClose);
      sub->hide();
      sub->deleteLater();
    } else {
      w->deleteLater();
    }
  }
}

QString Workbench::backupFolder() const {
  const QString folder = settings.text(line::BackupFolder);
  return folder.isEmpty() ? programFolder() : folder;
}

QString Workbench::untitledName(int slot) const {
  return EnsureTrailingBackslash(backupFolder()) + QLatin1String(kUntitledMarker) + QLatin1Char('_') +
         QString::number(slot) + QStringLiteral(".txt");
}

// --- New text and opening ----------------------------------------------------

void Workbench::StartNewText() {
  // Another new text or open is still setting up its window.
  if (TableReady == 0) return;
  TableReady = 0;
  const int slot = NewDocumentSlot();
  DocumentWindow *w = slot ? createWindow(slot) : nullptr;
  if (!w) {
    if (slot) DocSlots[slot].Free = -1;
    TableReady = -1;
    return;
  }
  DocSlots[slot].settingUp = true;
  yieldToEvents();
  w->setCaption(untitledName(slot));
  DocSlots[slot].Free = 0;
  DocSlots[slot].Flag2 = 0;
  DocSlots[slot].Altered = 0;
  yieldToEvents();
  TextControl *box = w->rtfRichTextBox1;
  QFont font = box->document()->defaultFont();
  font.setFamily(settings.text(line::DefaultFontName));
  font.setPointSize(int(settings.number(line::DefaultFontSize)));
  box->document()->setDefaultFont(font);
  box->setVisible(true);
  box->setDataChanged(false);
  main_.showDocument(w);
  yieldToEvents();
  DocSlots[slot].settingUp = false;
  ShowAlteredState();
  FocusActiveText();
  TableReady = -1;
}

void Workbench::LoadTextFiles(int mode) {
  // Pending events run between the files, and a second open must not take
  // a slot that the first one is still setting up: a file that arrives
  // meanwhile (handed over, dropped) waits for its turn.
  if (TableReady == 0 || loadsRunning_) {
    if (mode == 0 && !FileToOpen.isEmpty()) deferOpen(FileToOpen);
    return;
  }
  CloseUntouchedUntitled();
  Host &h = Host::current();
  QList<int> recentCarets;
  if (mode == 1) {
    FileToOpen.clear();
    DialogKind = dialogkind::Texts;
    ChosenCount = 0;
    FilePattern = QStringLiteral("*.*");
    DialogTitle = QStringLiteral("Select file(s) to load");
    h.setValue(QStringLiteral("RecentFilePicks"), QStringList());
    h.setValue(QStringLiteral("RecentFilePickCarets"), QVariantList());
    ChooseFiles(1);
    if (h.DialogResult == 0 || ChosenCount == 0) return;
    // Files taken from the chooser's recent-files list open where their
    // caret stood, as from the frame's own list.
    const QStringList picks = h.value(QStringLiteral("RecentFilePicks")).toStringList();
    const QVariantList pickCarets = h.value(QStringLiteral("RecentFilePickCarets")).toList();
    for (qsizetype i = 0; i < ChosenCount && !picks.isEmpty(); ++i) {
      const QString chosen = QFileInfo(ChosenFiles.value(i)).absoluteFilePath();
      qint64 caret = 0;
      for (qsizetype p = 0; p < picks.size(); ++p)
        if (QFileInfo(picks[p]).absoluteFilePath() == chosen) caret = pickCarets.value(p).toLongLong();
      recentCarets.append(int(std::clamp<qint64>(caret, 0, std::numeric_limits<int>::max())));
    }
    if (ChosenCount > 1 &&
        msgBox(QStringLiteral("Load  >   %1   <  text files?").arg(ChosenCount), mb::YesNo | mb::Exclamation) != mb::Yes)
      return;
  } else {
    if (FileToOpen.isEmpty()) return;
    ChosenFiles = {FileToOpen};
    ChosenCount = 1;
  }
  const QStringList files = ChosenFiles.mid(0, ChosenCount);
  const bool restoreCarets = RestoreCaret == 1 || !recentCarets.isEmpty();
  const QList<int> carets = recentCarets.isEmpty() ? CaretPositions : recentCarets;
  loadsRunning_ = true;
  TableReady = 0;
  int lastSlot = 0, opened = 0;
  QStringList failed, reasons;
  bool stopped = false;
  for (qsizetype i = 0; i < files.size() && !stopped; ++i) {
    QString path = files[i];
    if (path.size() >= 2 && path.startsWith(QLatin1Char('"')) && path.endsWith(QLatin1Char('"')))
      path = path.mid(1, path.size() - 2);
    if (!path.isEmpty()) path = QFileInfo(path).absoluteFilePath();
    if (FirstActivationPending == 0 && NoDocumentYet == 0) {
      // A link to an open file, or a second path to it, is that file: two
      // windows on it would each write over what the other saved.
      if (isLoadedText(path)) {
        msgBox(QStringLiteral("This file already loaded: \r\n\r\n") + path + QStringLiteral("\r\n"), mb::OkOnly | mb::Critical);
        TableReady = -1;
        loadsRunning_ = false;
        ShowLoadedTextsList();
        FocusActiveText();
        return;
      }
    }
    if (path.right(4).toUpper() == QLatin1String(".DOC")) {
      OpenWordFileAsAsked(path);
      break;  // a Word file ends the open
    }
    if (path.isEmpty() || !QFileInfo(path).isFile()) continue;
    const int slot = NewDocumentSlot();
    DocumentWindow *w = slot ? createWindow(slot) : nullptr;
    if (!w) {
      if (slot) DocSlots[slot].Free = -1;
      break;
    }
    DocSlots[slot].settingUp = true;
    w->setCaption(path);
    QString reason;
    if (!LoadFileIntoWindow(path, slot, &reason)) {
      if (LastLoadStopped) {
        // Stopped by the user or the session's end: this and the files
        // after it stay closed.
        releaseSlot(slot, -1);
        stopped = true;
        continue;
      }
      failed << path;
      reasons << reason;
      if (KeepSlotOnFailure == 1) {
        DocSlots[slot].Flag2 = -1;
        DocSlots[slot].Altered = 0;
        DocSlots[slot].settingUp = false;
      } else {
        releaseSlot(slot, -1);
      }
      continue;  // the other files still open
    }
    DocSlots[slot].Free = 0;
    DocSlots[slot].Flag2 = 0;
    DocSlots[slot].Altered = 0;
    main_.showDocument(w);
    if (restoreCarets) {
      const int offset = carets.value(int(i), 0);
      TextControl *box = w->rtfRichTextBox1;
      if (offset > 0 && offset < box->textLength()) {
        box->setSelStart(offset);
        box->editor()->ensureCursorVisible();
      }
    }
    AddToRecentFiles(w->Caption(), w->rtfRichTextBox1->selStart());
    DocSlots[slot].settingUp = false;
    lastSlot = slot;
    ++opened;
  }
  TableReady = -1;
  loadsRunning_ = false;
  if (TerminationRequested) {
    // The session ends: the program closes once this handler has returned.
    QTimer::singleShot(0, &main_, [this] {
      TerminationRequested = false;
      main_.close();
    });
    return;
  }
  if (stopped) frmInterrupt::showNotice(&main_);
  for (qsizetype i = 0; i < failed.size(); ++i) ShowCannotLoadFile(failed[i], reasons[i]);
  if (DocumentWindow *last = windowOfSlot(lastSlot)) {
    main_.showDocument(last);
    last->rtfRichTextBox1->setFocus();
  }
  NoDocumentYet = 0;
  ShowAlteredState();
  ShowActiveCaptionInStatusBar();
  if (opened >= 2) {
    ShowLoadedTextsList();
    FocusActiveText();
  }
}

void Workbench::deferOpen(const QString &path) {
  pendingOpens_ << path;
  if (!pendingTimer_) {
    pendingTimer_ = new QTimer(this);
    pendingTimer_->setInterval(100);
    connect(pendingTimer_, &QTimer::timeout, this, &Workbench::openPendingFiles);
  }
  pendingTimer_->start();
}

void Workbench::openPendingFiles() {
  while (!pendingOpens_.isEmpty()) {
    // Busy, or the program is asking about its texts on the way out: the
    // next tick tries again (an exit that goes through ends the waiting).
    if (TableReady == 0 || loadsRunning_ || ProgramClosing == 1) return;
    FileToOpen = pendingOpens_.takeFirst();
    LoadTextFiles(0);
  }
  if (pendingTimer_) pendingTimer_->stop();
}

namespace {

// The progress of a long open in the main window's status bar, and the
// Escape key that stops it: while it lasts, an Escape anywhere in the
// program is taken as the stop.
class LoadProgress : public QObject {
 public:
  LoadProgress(Workbench &wb, const QString &name, bool shown) : wb_(wb), shown_(shown) {
    if (!shown_) return;
    frmMDIParent &main = wb_.main();
    if (!main.isVisible() && Host::current().HandOverFlag == 0) main.show();
    QProgressBar *bar = main.prgLoading;
    bar->setRange(0, 1000);
    bar->setValue(0);
    bar->setFormat(QStringLiteral("Loading ") + name + QStringLiteral("  %p%    ( Escape stops )"));
    bar->show();
    QApplication::setOverrideCursor(Qt::BusyCursor);
    qApp->installEventFilter(this);
  }
  ~LoadProgress() override {
    if (!shown_) return;
    qApp->removeEventFilter(this);
    QApplication::restoreOverrideCursor();
    wb_.main().prgLoading->hide();
  }
  // After each step: the progress shown, the events let through.
  bool step(qint64 done, qint64 total) {
    if (shown_) {
      wb_.main().prgLoading->setValue(total > 0 ? int(done * 1000 / total) : 1000);
      QCoreApplication::processEvents();
    }
    if (wb_.TerminationRequested) stopped_ = true;
    return !stopped_;
  }
  bool stopped() const { return stopped_; }

 protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
      stopped_ = true;
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  Workbench &wb_;
  bool shown_;
  bool stopped_ = false;
};

}  // namespace

bool Workbench::LoadFileIntoWindow(const QString &path, int slot, QString *reason) {
  LastLoadStopped = false;
  DocumentWindow *w = slot >= 1 && slot < DocForms.size() ? DocForms[slot].data() : nullptr;
  if (!w) return false;
  TextControl *box = w->rtfRichTextBox1;
  box->hide();
  w->setCaption(path);
  // A long text takes a while: the pointer says so meanwhile.
  const bool gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
  if (gui) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  const struct Busy {
    bool on;
    ~Busy() {
      if (on) QGuiApplication::restoreOverrideCursor();
    }
  } busy{gui};
  // A text too large to hold would end the program part way through.
  if (QFileInfo(path).size() > kLargestTextFileBytes) {
    if (reason) *reason = tooLargeTextReason();
    return false;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    if (reason) *reason = QStringLiteral("The file cannot be read: ") + file.errorString();
    return false;
  }
  const QByteArray bytes = file.readAll();
  // A read that failed part way gives a text cut short, which a save would
  // put over the whole file.
  if (file.error() != QFileDevice::NoError) {
    if (reason) *reason = QStringLiteral("The file cannot be read to its end: ") + file.errorString();
    return false;
  }
  file.close();
  const TextFileKind kind = textFileKind(bytes);
  if (kind == TextFileKind::Binary) {
    if (reason)
      *reason = QStringLiteral("It holds binary data (zero bytes), so it is no text this program can show or save.");
    return false;
  }
  QString error;
  const QMetaObject::Connection errors =
      QObject::connect(box, &TextControl::Error, box, [&error](int, const QString &description) { error = description; });
  bool loaded;
  bool readsBackExactly = true;  // of a plain text: its bytes come back from its characters
  bool linesEndMixed = false;
  QString lineEndCharacters;  // what a save would make line breaks of
  if (kind == TextFileKind::Rtf) {
    loaded = box->load(path, textformat::Rtf);
    w->TextFormat = textformat::Rtf;
  } else {
    QFont font = box->document()->defaultFont();
    font.setFamily(settings.text(line::DefaultFontName));
    font.setPointSize(int(settings.number(line::DefaultFontSize)));
    box->document()->setDefaultFont(font);
    // A long text goes in step by step, with its progress shown and
    // Escape to stop it.
    const DecodedText decoded = decodePlainText(bytes);
    LoadProgress progress(*this, fileNameOf(path), decoded.text.size() >= LoadProgressChars);
    loaded = box->loadPlainTextInSteps(decoded.text, decoded.encoding, LoadStepChars,
                                       [&progress](qint64 done, qint64 total) { return progress.step(done, total); });
    LastLoadStopped = progress.stopped();
    w->TextFormat = textformat::Plain;
    readsBackExactly = plainTextReadsBackExactly(bytes, decoded);
    linesEndMixed = mixesLineEnds(decoded.text);
    lineEndCharacters = lineEndCharactersLoss(decoded.text);
  }
  QObject::disconnect(errors);
  if (!loaded) {
    if (reason) *reason = error;
    return false;
  }
  // What was not read as it stands on disk stays in the file: the text may
  // be saved under another name only.
  w->LoadedInPartFrom = path;
  if (kind == TextFileKind::Rtf) {
    w->LoadLoss = LoadedFileLoss(*box, path, textformat::Rtf, !error.isEmpty());
  } else if (!readsBackExactly) {
    w->LoadLoss = QStringLiteral("Some bytes of this file fit no character of its encoding and were read as other "
                                 "characters.");
  } else if (!lineEndCharacters.isEmpty()) {
    w->LoadLoss = lineEndCharacters;
  } else if (linesEndMixed) {
    // The text keeps one line end: a save would change the lines that
    // ended otherwise, where nobody edited them.
    w->LoadLoss = mixedLineEndsLoss();
  } else {
    w->LoadLoss.clear();
  }
  if (!error.isEmpty()) msgBox(error, mb::OkOnly | mb::Exclamation);
  yieldToEvents();
  box->setDataChanged(false);
  box->show();
  w->TextLoaded();
  box->setDataChanged(false);
  return true;
}

void Workbench::CloseUntouchedUntitled(const DocumentWindow *except) {
  if (slotCount() != 1 || DocSlots[1].Free != 0) return;
  DocumentWindow *w = DocForms[1];
  if (!w || w == except || !isUntitled(w->Caption()) || w->rtfRichTextBox1->textLength() != 0) return;
  main_.showDocument(w);
  w->rtfRichTextBox1->setFocus();
  DocSlots[1].Flag2 = -1;
  DocSlots[1].Altered = 0;
  releaseSlot(1, -1);
}

void Workbench::ChooseFiles(int mode) {
  Q_UNUSED(mode);  // the dialog always waits
  Host &h = Host::current();
  if (settings.number(line::NoExtendedFileInterface) == 0) {
    switch (ListerFlag == 1 ? -1 : DialogKind) {
      case -1: h.FileDialogMode = fdmode::Lister; break;  // the directory lister
      case dialogkind::AllFiles: h.FileDialogMode = fdmode::ViewOnly; break;
      case dialogkind::BackupFolder: h.FileDialogMode = fdmode::SetFolder; break;
      default: h.FileDialogMode = fdmode::Ordinary; break;
    }
    h.FileDialogSaveMode = SaveMode == 1 ? fdsave::Save : fdsave::Load;
    h.FileDialogPattern = FilePattern;
    h.setValue(QStringLiteral("ChooserTitle"), DialogTitle);
    h.setValue(QStringLiteral("ChooserKind"), DialogKind);
    h.setValue(QStringLiteral("ChooserCancelled"), 0);
    h.TargetFolder = SaveFolder;
    h.setValue(QStringLiteral("FileDialogSaveName"), ProposedName);
    h.DialogResult = 0;
    h.ChosenFiles.clear();
    h.MarkedFileCount = 0;
    runOwnFileDialog(&main_);
    if (h.DialogResult == 1 && SaveMode == 1) {
      ProposedName = h.ChosenFile;
      ChosenFiles = {h.ChosenFile};
      ChosenCount = 1;
    } else if (h.DialogResult == 1) {
      ChosenFiles = h.ChosenFiles;
      ChosenCount = int(ChosenFiles.size());
      FileToOpen = ChosenFiles.value(0);
    } else {
      ChosenFiles.clear();
      ChosenCount = 0;
    }
    SaveMode = 0;
    return;
  }

  // The system's dialog.
  FileToOpen.clear();
  FileDialogRequest ask;
  ask.title = DialogTitle;
  ask.initialFolder = SaveFolder.isEmpty() ? QDir::currentPath() : SaveFolder;
  const QString all = QStringLiteral("All files (*)");
  switch (DialogKind) {
    case dialogkind::Texts: ask.filters = {all, QStringLiteral("Rich Text Format files (*.rtf)")}; break;
    case dialogkind::ListFile:
    case dialogkind::ListFileToo: ask.filters = {QStringLiteral("List file (*.lst)"), all}; break;
    case dialogkind::Programs: ask.filters = {QStringLiteral("Programs (*)"), all}; break;
    case dialogkind::TextDatabases: ask.filters = {QStringLiteral("Text databases (*.tbx)"), all}; break;
    default: ask.filters = {all}; break;
  }
  if (SaveMode == 1) {
    ask.kind = FileDialogRequest::Save;
    ask.title = QStringLiteral("Specify a name for the file to be saved");
    ask.fileName = ProposedName;
  } else if (DialogKind == dialogkind::BackupFolder) {
    ask.kind = FileDialogRequest::Folder;
    ask.title = QStringLiteral("Set folder for backup files");
  } else {
    ask.kind = DialogKind == dialogkind::Texts ? FileDialogRequest::OpenMany : FileDialogRequest::Open;
  }
  const std::optional<QString> answer = RunFileDialog(ask);
  SaveMode = 0;
  if (!answer || answer->isEmpty()) {
    h.DialogResult = 0;
    ChosenFiles.clear();
    ChosenCount = 0;
    return;
  }
  if (DialogKind == dialogkind::BackupFolder) h.ChosenFolder = *answer;
  ProposedName = *answer;
  if (!answer->contains(QChar(0))) {
    FileToOpen = *answer;
    ChosenFiles = {*answer};
    ChosenCount = 1;
  } else {
    const QStringList parts = answer->split(QChar(0), Qt::SkipEmptyParts);
    const QString folder = parts.value(0);
    ChosenFiles.clear();
    for (qsizetype i = 1; i < parts.size(); ++i) ChosenFiles << QDir(folder).filePath(parts[i]);
    ChosenCount = int(ChosenFiles.size());
    FileToOpen = ChosenFiles.value(0);
  }
  h.DialogResult = 1;
}

// --- Saving ------------------------------------------------------------------

bool Workbench::saveBox(DocumentWindow *window, const QString &path, int format, QString *error) const {
  TextControl *box = window->rtfRichTextBox1;
  int number = 0;
  QString description;
  const QMetaObject::Connection errors = QObject::connect(
      box, &TextControl::Error, box, [&](int n, const QString &d) { number = n, description = d; });
  const bool ok = box->save(path, format);
  QObject::disconnect(errors);
  if (!ok && error) *error = QString::number(number) + QLatin1Char('|') + description;
  return ok;
}

void Workbench::showSaveFailure(const QString &caption, int number, const QString &description) const {
  msgBox(QStringLiteral("File: ") + caption + QStringLiteral("\r\n\r\nError No.: ") + QString::number(number) +
             QStringLiteral("\r\n\r\nDescription: ") + description,
         mb::OkOnly | mb::Critical);
}

int Workbench::SaveTextFile(DocumentWindow *window, int slot, int saveAs, const QString &givenPath) {
  if (!window || slot < 1 || slot >= DocSlots.size() || DocSlots[slot].saving || DocSlots[slot].settingUp) return 0;
  Host &h = Host::current();
  DocSlots[slot].saving = true;
  struct Done {
    DocumentSlot &slot;
    ~Done() { slot.saving = false; }
  } done{DocSlots[slot]};
  TextControl *box = window->rtfRichTextBox1;
  const QString caption = window->Caption();
  QString path = givenPath;
  int format = window->TextFormat;
  if (isUntitled(caption) && !askingUntitled_) return ShowSaveUntitledPrompt(window, slot);
  if (isUntitled(caption) || path.isEmpty()) {
    ProposedName = path.isEmpty() && !caption.isEmpty() ? caption : path;
    const int selected = box->selLength();
    if (selected >= 1 && selected <= 63) {
      ProposedName = nameFromSelection(box->selText());
    } else if (ProposedName.contains(QLatin1Char('/'))) {
      SaveFolder = caption.left(caption.lastIndexOf(QLatin1Char('/')) + 1);
      ProposedName = fileNameOf(ProposedName);
    }
    saveAs = 1;
  } else if (saveAs == 1 || writesOverFileReadInPart(*window, path)) {
    if (saveAs != 1) SayNotSavedOverLoadedFile(path, window->LoadLoss, &main_);
    // The dialog starts at the text's own name, in its own folder.
    ProposedName = fileNameOf(path);
    SaveFolder = folderOf(path) + QLatin1Char('/');
    saveAs = 1;
  }
  if (saveAs == 1) {
    DialogTitle = QStringLiteral("Save file to disk ");
    DialogKind = dialogkind::Texts;
    SaveMode = 1;
    FilePattern = ProposedName.toUpper().endsWith(QLatin1String(".RTF")) ? QStringLiteral("*.rtf") : QStringLiteral("*.*");
    if (settings.number(line::NoExtendedFileInterface) != 0 && !SaveFolder.isEmpty()) QDir::setCurrent(SaveFolder);
    ChooseFiles(1);
    if (h.DialogResult == 0) {
      SaveFolder.clear();
      return 0;
    }
    path = ProposedName;
    // A name chosen in the dialog says the form the text is saved in.
    format = path.toUpper().endsWith(QLatin1String(".RTF")) ? textformat::Rtf : textformat::Plain;
    if (writesOverFileReadInPart(*window, path)) {
      SayNotSavedOverLoadedFile(path, window->LoadLoss, &main_);
      SaveFolder.clear();
      return 0;
    }
    // Another window holds that file: its text would stand for a file no
    // longer there, and its next save would write over this one.
    if (const DocumentWindow *other = windowHoldingFile(path, window)) {
      msgBox(OpenInAnotherWindowText(other->Caption()), mb::OkOnly | mb::Exclamation);
      SaveFolder.clear();
      return 0;
    }
  }
  if (path.isEmpty()) path = caption.isEmpty() ? QString::fromLatin1(kUntitledMarker) : caption;
  if (isUnwritableFormat(path) || holdsNoText(path)) {
    msgBox(unwritableFormatText(path), mb::OkOnly | mb::Exclamation);
    SaveFolder.clear();
    return 0;
  }
  const QFileInfo existing(path);
  PreviousFileSize = existing.isFile() ? existing.size() : 0;
  yieldToEvents();
  frmSaving *notice = nullptr;
  if (QuietSave != 1 && settings.number(line::ShowInfoAfterSaving) != 1)
    notice = frmSaving::showNotice(QStringLiteral("\r\n") + fileNameOf(path) + QStringLiteral("\r\n"), &main_);
  QString error;
  if (!saveBox(window, path, format, &error)) {
    delete notice;
    const qsizetype bar = error.indexOf(QLatin1Char('|'));
    showSaveFailure(path, error.left(bar).toInt(), error.mid(bar + 1));
    return 0;
  }
  if (SavedByKey == 1) {
    const QString target = BackupFolderFor(folderOf(path));
    const QString copy =
        (target.isEmpty() ? folderOf(path) : QDir::cleanPath(target)) + QLatin1Char('/') + backupCopyName(path);
    // A copy of that name open in a window is a text of its own now.
    if (const DocumentWindow *holder = windowHoldingFile(copy, nullptr)) {
      msgBox(QStringLiteral("The backup copy is not written, since this file is open in a window:\r\n\r\n") +
                 holder->Caption(),
             mb::OkOnly | mb::Exclamation);
    } else if (!saveBox(window, copy, format, &error)) {
      const qsizetype bar = error.indexOf(QLatin1Char('|'));
      showSaveFailure(copy, error.left(bar).toInt(), error.mid(bar + 1));
    }
  }
  if (notice) {
    WaitSeconds(float(SavingNoticeMs) / 1000.0f);
    delete notice;
  }
  window->setCaption(path);
  window->TextFormat = format;
  if (NoRecentUpdate != 1) AddToRecentFiles(path, box->selStart());
  h.DialogResult = 1;
  box->setDataChanged(false);
  DocSlots[slot].Altered = 0;
  BackupCounter = 1;
  SaveFolder.clear();
  ShowActiveCaptionInStatusBar();
  ShowAlteredState();
  return -1;
}

int Workbench::ShowSaveUntitledPrompt(DocumentWindow *window, int slot) {
  QString bucket = settings.text(line::BucketFile);
  SaveUntitledHooks hooks;
  hooks.viewFile = [this](const QString &path) {
    FileToOpen = path;
    LoadTextFiles(0);
  };
  const int answer = frmSaveUntitled::ask(bucket, hooks, &main_);
  settings.set(line::BucketFile, bucket);
  if (answer == untitledsave::Custom) {
    // The prompt runs inside this text's save, which now goes on.
    askingUntitled_ = true;
    DocSlots[slot].saving = false;
    const int saved = SaveTextFile(window, slot, 1, window->Caption());
    DocSlots[slot].saving = true;
    askingUntitled_ = false;
    return saved;
  }
  if (answer != untitledsave::Bucket) return 0;
  if (!QFileInfo::exists(bucket)) {
    bucket = createBucketFile(bucket, QStringLiteral("This Bucket File does not exist:"), &main_);
    if (bucket.isEmpty()) return 0;
    settings.set(line::BucketFile, bucket);
  }
  // The text keeps its untitled name and its altered mark: it is kept in
  // the bucket file, not saved as a file of its own.
  return window->SaveToBucketFile(bucket) ? -1 : 0;
}

void Workbench::SaveAllAlteredTexts() {
  SavedFilesReport report;
  for (int slot = 1; slot < DocSlots.size(); ++slot) {
    DocumentWindow *w = windowOfSlot(slot);
    if (!w) continue;
    const QString caption = w->Caption();
    if (w->rtfRichTextBox1->dataChanged()) {
      if (SaveTextFile(w, slot, 0, caption) == 0) {
        // The run stops here; the report still names what was saved before
        // and the text that was not.
        report.failedNames << fileNameOf(caption);
        report.failedFolders << folderOf(caption);
        report.failedReasons << QString();
        break;
      }
      report.savedNames << fileNameOf(w->Caption());
      report.savedFolders << folderOf(w->Caption());
    } else {
      report.unalteredNames << fileNameOf(caption);
      report.unalteredFolders << folderOf(caption);
    }
  }
  frmSavedAlteredFiles::showModal(report, &main_);
}

void Workbench::BackupAlteredTexts() {
  if (AlteredSinceBackup != 1 || backupRunning_) return;
  // Backups run only while the text tool is the program in front.
  const bool front = IsForeground ? IsForeground() : QGuiApplication::applicationState() == Qt::ApplicationActive;
  if (!front) return;
  // A window being set up or saved is left alone; the next tick tries again.
  if (TableReady == 0) return;
  for (int s = 1; s < DocSlots.size(); ++s)
    if (DocSlots[s].Free == 0 && (DocSlots[s].settingUp || DocSlots[s].saving)) return;
  backupRunning_ = true;
  NoRecentUpdate = 1;
  if (settings.text(line::BackupFolder).isEmpty()) settings.set(line::BackupFolder, programFolder());
  const QString folder = settings.text(line::BackupFolder);
  bool written = true;
  if (!QFileInfo(folder).isDir()) {
    // One report a run: the backup of every text waits for a folder.
    msgBox(QStringLiteral("The following backup directory does not exist: \r\n\r\n") + folder +
               QStringLiteral("\r\n\r\nYou can now specify an existing directory."),
           mb::OkOnly | mb::Critical);
    frmBackup::showModal(&main_);
    written = false;
  } else {
    QStringList failures;
    for (int slot = 1; slot < DocSlots.size(); ++slot) {
      DocumentWindow *w = windowOfSlot(slot);
      if (!w || w->rtfRichTextBox1->textLength() == 0 || !w->rtfRichTextBox1->dataChanged()) continue;
      const QString base = QDir(folder).filePath(QLatin1String(kBackupPrefix) + QString::number(slot));
      const bool rich = w->TextFormat == textformat::Rtf;
      const QString path = base + (rich ? QStringLiteral(".RTF") : QStringLiteral(".ASC"));
      if (isLoadedText(path)) continue;
      frmSaving *notice = frmSaving::showNotice(QStringLiteral("\r\n") + fileNameOf(path) + QStringLiteral("\r\n"), &main_);
      QString error;
      // The backup leaves the text's altered state as it is, and the
      // encoding its own file is saved in: a character the backup had to
      // write in UTF-8 may be gone again by the next save.
      const TextEncoding encoding = w->rtfRichTextBox1->plainTextEncoding();
      if (!saveBox(w, path, rich ? textformat::Rtf : textformat::Plain, &error)) failures << path;
      w->rtfRichTextBox1->setPlainTextEncoding(encoding);
      delete notice;
    }
    if (!failures.isEmpty())
      ReportSaveDeleteFailure(failures.join(QStringLiteral("\r\n")), false, QStringLiteral("(the backup could not be written)"));
  }
  NoRecentUpdate = 0;
  FocusActiveText();
  ShowAlteredState();
  if (written) AlteredSinceBackup = 0;
  BackupCounter = 1;
  backupRunning_ = false;
}

bool Workbench::countBackupTick(qint64 nowMs) {
  // Every document window's timer ticks once a minute; together they
  // count one minute.
  if (lastCountedTick_ >= 0 && nowMs - lastCountedTick_ < 59000) return false;
  lastCountedTick_ = nowMs;
  return true;
}

qint64 Workbench::clockMs() const { return monotonicClock().elapsed(); }

QString Workbench::BackupFolderFor(const QString &folder) const {
  return pairedBackupFolder(BackupFolders, folder, settings.text(line::BackupFolder));
}

void Workbench::MarkTextAltered() {
  if (DocumentWindow *w = activeDocument()) MarkTextAltered(w);
  AlteredSinceBackup = 1;
}

void Workbench::MarkTextAltered(DocumentWindow *window) {
  if (!window || window->Tag < 1 || window->Tag >= DocSlots.size()) return;
  TextControl *box = window->rtfRichTextBox1;
  if (!box->dataChanged()) box->setDataChanged(true);
  if (DocSlots[window->Tag].Altered != -1) {
    DocSlots[window->Tag].Altered = -1;
    if (window == activeDocument()) ShowAlteredState();
  }
  AlteredSinceBackup = 1;
}

int Workbench::AnyTextLoaded() const { return vh::AnyTextLoaded(DocSlots) ? -1 : 0; }

int Workbench::AnyTextAltered() const {
  for (int s = 1; s < DocSlots.size(); ++s)
    if (DocSlots[s].Free == 0 && DocSlots[s].Altered == -1) return 1;
  return 0;
}

int Workbench::IsAlreadyLoaded(const QString &path) const {
  for (int s = 1; s < DocSlots.size(); ++s) {
    const DocumentWindow *w = windowOfSlot(s);
    const QString caption = w ? w->Caption().trimmed() : QString();
    if (!caption.isEmpty() && caption == path) {
      msgBox(QStringLiteral("The following file has already been loaded: \r\n\r\n") + path + QStringLiteral("\t\r\n"),
             mb::OkOnly | mb::Critical);
      return -1;
    }
  }
  return 0;
}

void Workbench::ShowLoadedTextsList() {
  Host &h = Host::current();
  h.setValue(QStringLiteral("ChosenDocumentSlot"), -1);
  h.setValue(QStringLiteral("LoadList.OpenAndClose"), 1);
  h.setValue(QStringLiteral("LoadList.NewText"), 1);
  h.DialogResult = 0;
  QList<LoadListEntry> entries;
  for (int s = 1; s < DocSlots.size(); ++s)
    if (const DocumentWindow *w = windowOfSlot(s)) entries.push_back({s, w->Caption(), DocSlots[s].Altered == -1});
  const DocumentWindow *active = activeDocument();
  frmLoadList::showModal(entries, active ? active->Tag : -1, &main_);
  // Read before the chosen window's activation clears it.
  const int result = h.DialogResult;
  if (result == 888) {
    h.DialogResult = 0;
    LoadTextFiles(1);
    return;
  }
  const int slot = h.value(QStringLiteral("ChosenDocumentSlot")).toInt();
  if (slot == -2) {
    StartNewText();
    return;
  }
  DocumentWindow *w = windowOfSlot(slot);
  if (!w) return;
  main_.showDocument(w);
  w->rtfRichTextBox1->setFocus();
  ShowAlteredState();
  if (result == 999) {
    h.DialogResult = 0;
    main_.closeDocument(w);
  }
}

void Workbench::FocusActiveText() const {
  if (AnyTextLoaded() == 0) return;
  if (DocumentWindow *w = activeDocument()) w->rtfRichTextBox1->setFocus();
}

void Workbench::ShowDirectoryLister(int mode, const QString &startFolder) {
  const QString current = QDir::currentPath();
  FilePattern = QStringLiteral("*.*");
  ListerFlag = 1;
  DialogKind = dialogkind::AllFiles;
  DialogTitle = QStringLiteral("Select \"Cancel\" to return to text");
  if (!startFolder.isEmpty()) settings.set(line::FileDialogFolder, startFolder);
  ChooseFiles(mode);
  ListerFlag = 0;
  DialogKind = dialogkind::Texts;
  QDir::setCurrent(current);
}

void Workbench::ChooseTextArrayFile() {
  const QString current = QDir::currentPath();
  DialogKind = dialogkind::TextArray;
  FilePattern = kListWindowsPattern;
  DialogTitle = QStringLiteral("Select a text array file");
  ChooseFiles(1);
  if (Host::current().DialogResult == 1 && ChosenCount > 0) settings.set(line::TextArrayFile, ChosenFiles.value(0));
  DialogKind = dialogkind::Texts;
  QDir::setCurrent(current);
}

void Workbench::DropFiles(const QStringList &paths) {
  yieldToEvents();
  for (const QString &path : paths) {
    FileToOpen = path;
    LoadTextFiles(0);
  }
}

// --- Lists -------------------------------------------------------------------

void Workbench::ReadBackupFolderList() {
  const QString path = settings.text(line::BackupFoldersList);
  if (path.isEmpty()) {
    // Rows the backup folders window keeps for this run without a list
    // file still pair their folders in this run.
    BackupFolders = parseBackupFolderLines(BackupFolderRows).entries;
    return;
  }
  if (!QFileInfo(path).isFile()) return;
  const ListFileContents file = readListFile(path);
  if (!file.ok()) return;
  const BackupFolderList list = parseBackupFolderLines(file.lines);
  BackupFolders = list.entries;
  if (list.linesWithoutBar > 0 || list.linesBeyondLimit > 0)
    msgBox(backupFolderListProblemText(path, list), mb::OkOnly | mb::Exclamation);
}

void Workbench::ReadAutoCorrectList() {
  AutoCorrections.clear();
  const QString path = settings.text(line::AutoCorrectListFile);
  if (path.isEmpty() || !QFileInfo(path).isFile()) {
    settings.set(line::AutoCorrectWhileTyping, 0);
    return;
  }
  // Read as the list window reads it: a list saved as UTF-16 by its
  // characters, a file that is no list (zero bytes, far too large) not at
  // all; the window names the reason when it opens.
  QByteArray bytes;
  QString error;
  if (readListBytes(path, &bytes, &error, QStringLiteral("It holds zero bytes.")) != ListFileStatus::Ok) return;
  AutoCorrections = parseAutoCorrectList(bytes);
}

void Workbench::ReadTextMacroFile() {
  const QString path = settings.text(line::TextMacroFile);
  if (path.isEmpty() || !QFileInfo(path).isFile()) return;
  const ListFileContents file = readListFile(path);
  if (!file.ok()) return;
  for (qsizetype i = 0; i < file.lines.size() && i < kWorkbenchTextMacros; ++i) TextMacros[i] = file.lines[i];
  // The lines past the list stay in the file; the user is told they are not in the list.
  if (file.lines.size() > kWorkbenchTextMacros)
    msgBox(macroFileTooLongText(path, file.lines.size(), kWorkbenchTextMacros), mb::OkOnly | mb::Exclamation);
}

void Workbench::ReadRecentFilesList() {
  const ListFileContents file = readListFile(QDir(programFolder()).filePath(QStringLiteral("VH_Workbench.rec")));
  if (!file.ok()) return;
  RecentFiles = recentEntriesFromLines(file.lines);
  RecentCounter = int(std::min<qsizetype>(file.lines.size(), 72)) + 1;
}

void Workbench::SaveRecentFilesList() {
  const QString path = QDir(programFolder()).filePath(QStringLiteral("VH_Workbench.rec"));
  QString error;
  if (!writeListFile(path, recentLinesToWrite(RecentFiles), &error)) ReportSaveDeleteFailure(path, false, error);
}

const DocumentWindow *Workbench::windowHoldingFile(const QString &path, const DocumentWindow *except) const {
  for (int s = 1; s < DocSlots.size(); ++s) {
    const DocumentWindow *w = windowOfSlot(s);
    if (w && w != except && (w->Caption() == path || pathsReachOneFile(w->Caption(), path))) return w;
  }
  return nullptr;
}

QStringList Workbench::openTextCaptions() const {
  QStringList captions;
  for (int s = 1; s < DocSlots.size(); ++s)
    if (const DocumentWindow *w = windowOfSlot(s)) captions << w->Caption();
  return captions;
}

bool Workbench::isLoadedText(const QString &path) const { return isLoadedText(openTextCaptions(), path); }

bool Workbench::isLoadedText(const QStringList &captions, const QString &path) {
  for (const QString &caption : captions)
    if (caption == path || pathsReachOneFile(caption, path)) return true;
  return false;
}

void Workbench::SaveOpenTextsList(const QStringList &captions) {
  const QString path = QDir(programFolder()).filePath(QStringLiteral("VH_TOOL.TXZ"));
  QString error;
  if (!writeListFile(path, captions, &error)) ReportSaveDeleteFailure(path, false, error);
}

void Workbench::AddToRecentFiles(const QString &path, int caret) {
  if (path.isEmpty() || path.contains(QLatin1String(kUntitledMarker))) return;
  cutFullRecentList(RecentFiles, RecentCounter, settings.number(line::RecentEmptyWhenFull) == 1);
  bool listed = false;
  for (int slot = 1; slot <= 72 && slot < RecentFiles.size(); ++slot)
    if (!RecentFiles[slot].isEmpty() && recentEntryPath(RecentFiles[slot]) == path) listed = true;
  // The whole path is compared: a name that is part of another listed one
  // (x.txt in x.txt.bak) must not take that file's record.
  addRecentTableEntry(RecentFiles, path, caret);
  if (!listed) RecentCounter = std::min(RecentCounter + 1, 73);
}

void Workbench::UpdateRecentFileEntry(const QString &path, int caret) {
  updateRecentEntryCaret(RecentFiles, path, caret, QDateTime::currentDateTime());
}

Workbench::RecentChoice Workbench::RunRecentFilesWindow(QWidget *owner) {
  Host &h = Host::current();
  h.setValue(QStringLiteral("RecentWorkbenchForm"), 1);
  h.setValue(QStringLiteral("RecentTextPane"), 1);
  h.setValue(QStringLiteral("RecentLastSlot"), 72);
  h.setValue(QStringLiteral("EmptyRecentListWhenFull"), settings.number(line::RecentEmptyWhenFull) == 1 ? 1 : 0);
  h.setValue(QStringLiteral("RecentFileTable"), RecentFiles);
  h.setValue(QStringLiteral("FilesToLoad"), QStringList());
  h.setValue(QStringLiteral("LoadPositions"), QVariantList());
  h.DialogResult = 0;
  frmFileList::showModal(owner ? owner : &main_);
  RecentChoice choice;
  choice.result = h.DialogResult;
  h.DialogResult = 0;
  h.setValue(QStringLiteral("RecentWorkbenchForm"), 0);
  h.setValue(QStringLiteral("RecentTextPane"), 0);
  QStringList table = h.value(QStringLiteral("RecentFileTable")).toStringList();
  while (table.size() < kRecentEntries) table.append(QString());
  RecentFiles = table.mid(0, kRecentEntries);
  settings.set(line::RecentEmptyWhenFull, h.value(QStringLiteral("EmptyRecentListWhenFull"), 0).toInt() == 1 ? 1 : 0);
  choice.folder = h.value(QStringLiteral("RecentChosenFolder")).toString();
  if (choice.result == 1) {
    choice.files = h.value(QStringLiteral("FilesToLoad")).toStringList();
    for (const QVariant &v : h.value(QStringLiteral("LoadPositions")).toList()) choice.carets.append(v.toLongLong());
  }
  return choice;
}

int Workbench::OpenRecentFiles() {
  const RecentChoice choice = RunRecentFilesWindow(&main_);
  const int result = choice.result;
  if (result == 99) {
    if (QFileInfo(choice.folder).isDir()) QDir::setCurrent(choice.folder);
    LoadTextFiles(1);
    return result;
  }
  if (result != 1) {
    FocusActiveText();
    return result;
  }
  const QStringList &files = choice.files;
  int opened = 0;
  for (qsizetype i = 0; i < files.size(); ++i) {
    const QString &path = files[i];
    if (!QFileInfo(path).isFile()) {
      ShowCannotLocate(path);
      continue;
    }
    const QString folder = QFileInfo(path).absolutePath();
    if (QFileInfo(folder).isDir()) QDir::setCurrent(folder);
    const qint64 caret = choice.carets.value(i);
    RestoreCaret = 1;
    CaretPositions = {int(std::clamp<qint64>(caret, 0, std::numeric_limits<int>::max()))};
    FileToOpen = path;
    LoadTextFiles(0);
    RestoreCaret = 0;
    CaretPositions.clear();
    ++opened;
  }
  if (files.size() >= 2 && opened > 0) ShowLoadedTextsList();
  FocusActiveText();
  return result;
}

void Workbench::LoadAutoReloadList(const QString &listFile) {
  const ListFileContents file = readListFile(listFile);
  if (file.status == ListFileStatus::Missing) {
    ShowCannotLocate(listFile);
    return;
  }
  // There, but not a list it can read (a pipe, a device, a folder): said
  // with the reason, not as a file that is not there.
  if (!file.ok()) {
    ShowCannotLoadFile(listFile, file.error);
    return;
  }
  LoadAutoReloadLines(autoReloadLines(file.lines), false);
}

void Workbench::LoadAutoReloadLines(const QStringList &lines, bool fromWindow) {
  QString loaded;
  for (const QString &line : lines) {
    if (line.isEmpty()) continue;
    const AutoReloadEntry entry = parseAutoReloadLine(line);
    if (entry.path.isEmpty() || !QFileInfo(entry.path).isFile()) continue;
    // A text loaded already (by this path, another, or a link) keeps its
    // window, its edits and its caret; the list says "unless already
    // loaded".  At start-up nothing else stops a second window on it.
    if (isLoadedText(QFileInfo(entry.path).absoluteFilePath())) continue;
    FileToOpen = entry.path;
    LoadTextFiles(0);
    DocumentWindow *w = activeDocument();
    if (!w || w->Caption() != QFileInfo(entry.path).absoluteFilePath()) continue;
    if (entry.caret > 0 && entry.caret < w->rtfRichTextBox1->textLength()) w->rtfRichTextBox1->setSelStart(entry.caret);
    loaded += w->Caption() + QStringLiteral("\r\n");
  }
  if (loaded.isEmpty()) return;
  if (fromWindow) loaded += QStringLiteral("\r\n\r\n(unless already loaded)");
  msgBox(QStringLiteral("The following files have been loaded : \r\n\r\n") + loaded, mb::OkOnly | mb::Information);
  ListLoadedDocuments();
}

// --- Status bar and loaded-files list ------------------------------------

void Workbench::ShowActiveCaptionInStatusBar() const {
  const DocumentWindow *w = activeDocument();
  // The tool bar's path box names the active text too, after a save under
  // a new name and once the last text has closed.
  if (main_.txtThisFileName) main_.txtThisFileName->setText(w ? w->Caption() : QString());
  StatusPanel *drive = main_.panel(QStringLiteral("drive"));
  if (!drive || !main_.statusBar()->isVisible()) return;
  drive->setText(w ? w->Caption() : QString());
}

void Workbench::ShowAlteredState() const {
  StatusPanel *altered = main_.panel(QStringLiteral("altered"));
  if (!altered || !main_.statusBar()->isVisible()) return;
  const DocumentWindow *w = activeDocument();
  const bool changed = w && w->rtfRichTextBox1->dataChanged();
  const QString icon = QDir(programFolder()).filePath(changed ? QStringLiteral("is_alter.ico") : QStringLiteral("no_alter.ico"));
  altered->setText(changed ? QStringLiteral("Text altered") : QString());
  altered->setPicture(icon);
}

void Workbench::ListLoadedDocuments() const {
  // Whenever the texts change, so do the commands that need one.
  main_.RefreshCommands();
  if (main_.picLoadedFiles) main_.picLoadedFiles->ListLoadedDocuments();
}

QList<LoadedDocumentInfo> Workbench::loadedDocuments() const {
  QList<LoadedDocumentInfo> out;
  const DocumentWindow *active = activeDocument();
  for (int s = 1; s < DocSlots.size(); ++s) {
    const DocumentWindow *w = windowOfSlot(s);
    if (!w) continue;
    LoadedDocumentInfo d;
    d.slot = s;
    d.path = w->Caption();
    d.altered = DocSlots[s].Altered == -1;
    d.active = w == active;
    d.textLength = w->rtfRichTextBox1 ? w->rtfRichTextBox1->textLength() : 0;
    out.append(d);
  }
  return out;
}

namespace {
// The program keeps no autosave line for the list.
constexpr HeldWordListLines kHeldWordListLines{
    .path = line::HeldListFile, .fontName = line::HeldListFontName, .fontSize = line::HeldListFontSize,
    .left = line::HeldListLeft, .top = line::HeldListTop,           .width = line::HeldListWidth,
    .height = line::HeldListHeight};
}  // namespace

void Workbench::ReadHeldWordListSettings() {
  readHeldWordListSettings(HeldWordList, settings.lines(), kHeldWordListLines);
}

void Workbench::KeepHeldWordListSettings() {
  keepHeldWordListSettings(HeldWordList, settings.lines(), kHeldWordListLines);
}

QString Workbench::AskHeldListFile(const QString &title, const QString &proposed, bool save) {
  return askFileFromTree(title, kListWindowsPattern, proposed, save);
}

}  // namespace vh::workbench

#include "moc_workbench.cpp"
