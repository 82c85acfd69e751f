#include "word_processor/text_stores/topical_notes.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QVBoxLayout>

#include "common/core/window_placement.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/text_windows/secondary_text_window.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_dialogs.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"

namespace vh::scribe {

namespace {

inline constexpr int kNotesPathLine = 753, kAutosaveLine = 754, kAuxListLine = 1010;
inline constexpr int kWidthLine = 691, kHeightLine = 692, kTopLine = 693, kLeftLine = 694;
inline constexpr int kMarkerText1Line = 267;
inline constexpr int kNotesCallerCode = 43;
const QString kUntitled = QStringLiteral("Untitled.rtf");
const QString kSeparator = QStringLiteral("   |   ");

QPointer<frmQuickClip> &openWindow() {
  static QPointer<frmQuickClip> w;
  return w;
}

QString defaultAuxList() { return QDir(programFolder()).filePath(QStringLiteral("VH_SB_AuxFiles.lst")); }

// The secondary rich-text window that is open over the program, if any.
TextControl *secondaryText() {
  for (QWidget *w : QApplication::topLevelWidgets())
    if (auto *s = qobject_cast<frm_RTF_HTM *>(w); s && s->isVisible()) return s->ThisTextCtrl;
  return nullptr;
}

}  // namespace

int &topicalNotesMoveFlag() {
  static int flag = 0;
  return flag;
}

QString auxFileItem(const QString &path) {
  const QFileInfo fi(path);
  QString folder = QDir::toNativeSeparators(fi.path());
  if (!folder.endsWith(QDir::separator())) folder += QDir::separator();
  return fi.fileName() + kSeparator + folder;
}

QString auxFilePath(const QString &item) {
  const qsizetype bar = item.indexOf(kSeparator);
  if (bar < 0) return item.trimmed();
  return QDir::fromNativeSeparators(item.mid(bar + kSeparator.size()).trimmed() + item.left(bar).trimmed());
}

QStringList readAuxFileList(const QByteArray &bytes) {
  QStringList out;
  for (QString line : QString::fromUtf8(bytes).split(QLatin1Char('\n'))) {
    line = line.trimmed();
    if (line.isEmpty() || line.startsWith(QLatin1Char(';'))) continue;
    out << line;
  }
  return out;
}

frmQuickClip::frmQuickClip(int code, QWidget *parent) : QDialog(parent), openingCode(code) {
  setObjectName(QStringLiteral("frmQuickClip"));
  setAttribute(Qt::WA_DeleteOnClose);
  callerCodeAtOpening_ = G().InsertCallerCode;
  auto *layout = new QVBoxLayout(this);
  menuBar = new QMenuBar(this);
  layout->setMenuBar(menuBar);
  auto add = [this](QMenu *menu, const char *name, const QString &caption, QStringList keys, std::function<void()> f) {
    QAction *a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    QList<QKeySequence> sequences;
    for (const QString &k : keys) sequences << QKeySequence(k);
    a->setShortcuts(sequences);
    a->setShortcutContext(Qt::WindowShortcut);
    connect(a, &QAction::triggered, this, [this, f] {
      f();
      if (isVisible()) TXTextControl1->setFocus();
    });
  };
  const auto na = [] { ShowOptionUnavailable(); };
  QMenu *file = menuBar->addMenu(QStringLiteral("&File"));
  file->setObjectName(QStringLiteral("mnuFile"));
  add(file, "cmdOpen", QStringLiteral("&Open file"), {QStringLiteral("Ctrl+O")}, [this] { cmdOpen_Click(); });
  add(file, "cmdNew", QStringLiteral("&New file"), {QStringLiteral("Ctrl+N")}, [this] { cmdNew_Click(); });
  add(file, "cmdDirectSave", QStringLiteral("&Save"), {QStringLiteral("Ctrl+S")}, [this] { cmdDirectSave_Click(); });
  add(file, "cmdFileSave", QStringLiteral("Sa&ve as ..."), {QStringLiteral("F12"), QStringLiteral("F10")},
      [this] { cmdFileSave_Click(); });
  add(file, "cmdAppend", QStringLiteral("&Append text to file"), {QStringLiteral("Ctrl+F12"), QStringLiteral("Ctrl+Shift+A")},
      [this] { AppendToFile(); });
  add(file, "mnuAutosave", QStringLiteral("Autosave &text on exit"), {QStringLiteral("Ctrl+Q")}, [this] {
    ScribeSettings &s = G().settings;
    const int answer = msgBox(QStringLiteral("Autosave Topical Notes contents on closing window?\r\n\r\nCurrent value = ") +
                                  (s.number(kAutosaveLine) == 1 ? QStringLiteral("YES") : QStringLiteral("NO")) +
                                  QStringLiteral("\r\n"),
                              mb::YesNo | mb::Question, QString(), this);
    s.set(kAutosaveLine, answer == mb::Yes ? 1 : 0);
  });
  add(file, "cmdFileInfo", QStringLiteral("&Information on file"), {QStringLiteral("Ctrl+I")},
      [this] { ShowFileInfo(notesPath(), TXTextControl1); });
  file->addSeparator();
  add(file, "cmdAuxFilesListGet", QStringLiteral("&Get list from disk"), {QStringLiteral("F8")}, [this] { GetAuxFileList(); });
  add(file, "cmdAuxFilesListSave", QStringLiteral("&Save list to disk"), {QStringLiteral("Ctrl+F8")},
      [this] { SaveAuxFileList(); });
  add(file, "cmdAuxFilesListAdd", QStringLiteral("&Add item to list"), {QStringLiteral("Ctrl+Shift+F8")},
      [this] { AddAuxFileItem(); });
  add(file, "cmdOptions", QStringLiteral("&Options for list"), {QStringLiteral("Shift+F8")}, na);
  file->addSeparator();
  add(file, "cmdExitProg", QStringLiteral("E&xit"), {}, [this] { close(); });

  QMenu *edit = menuBar->addMenu(QStringLiteral("&Edit"));
  edit->setObjectName(QStringLiteral("mnuEdit"));
  add(edit, "mnuTransfer", QStringLiteral("Transfer selected te&xt"), {QStringLiteral("F5")}, [this] { TransferSelectedText(); });
  add(edit, "cmdFind", QStringLiteral("&Find"), {QStringLiteral("Ctrl+F")}, [this] { FindReplaceDialog::runFind(*TXTextControl1, this); });
  add(edit, "cmdReplace", QStringLiteral("&Replace"), {QStringLiteral("Ctrl+R")}, [this] { FindReplaceDialog::run(*TXTextControl1, this); });
  add(edit, "mnuCopy", QStringLiteral("&Copy"), {QStringLiteral("Ctrl+C")}, [this] { TXTextControl1->copy(); });
  add(edit, "mnuCut", QStringLiteral("C&ut"), {QStringLiteral("Ctrl+X")}, [this] { TXTextControl1->cut(); });
  add(edit, "mnuPaste", QStringLiteral("&Paste"), {QStringLiteral("Ctrl+V")}, [this] { TXTextControl1->paste(); });
  add(edit, "mnuViewPaste", QStringLiteral("&View/paste    ( Ctrl-Alt-V )"), {QStringLiteral("Ctrl+Alt+V")}, na);
  add(edit, "mnuSelectAll", QStringLiteral("Select &all"), {QStringLiteral("Ctrl+A")}, [this] { TXTextControl1->selectAll(); });
  add(edit, "mnuAllFonts", QStringLiteral("All &fonts    ( Ctrl-0 )"), {QStringLiteral("Ctrl+0")},
      [this] { FontDialog::run(*TXTextControl1, this); });
  add(edit, "cmdFonts", QStringLiteral("&Quick font    ( Ctrl-1 )"), {}, na);
  add(edit, "mnuColours", QStringLiteral("Set text co&lours    ( Ctrl-Shift-1 )"), {}, na);
  add(edit, "mnuHTML", QStringLiteral("&Get HTML code"), {QStringLiteral("Shift+F5"), QStringLiteral("Alt+Shift+F10")}, na);
  add(edit, "mnuConvertHTML", QStringLiteral("Convert &HTML codes"), {QStringLiteral("Ctrl+Shift+F5")}, na);
  add(edit, "cmdSymbol", QStringLiteral("&ASCII symbol"), {QStringLiteral("Shift+F6")}, na);
  add(edit, "cmdUnicode", QStringLiteral("&Unicode symbol"), {QStringLiteral("Ctrl+U")}, na);
  add(edit, "mnuSmallStrings", QStringLiteral("&Small strings    ( Ctrl-9 )"), {QStringLiteral("Ctrl+9")}, na);
  add(edit, "cmdDate", QStringLiteral("&Date string"), {QStringLiteral("Ctrl+D")}, na);
  add(edit, "cmdWordList", QStringLiteral("&Word list"), {QStringLiteral("Ctrl+K")}, na);
  add(edit, "mnuTable", QStringLiteral("&Table"), {QStringLiteral("Ctrl+T")}, [this] { InsertTableDialog::run(*TXTextControl1, this); });

  QMenu *view = menuBar->addMenu(QStringLiteral("&View"));
  view->setObjectName(QStringLiteral("mnuView"));
  add(view, "mnuViewMode", QStringLiteral("&View mode    ( Alt-F3 )"), {QStringLiteral("Alt+F3")}, na);
  add(view, "cmdAlign", QStringLiteral("&Align/indent    ( Ctrl-4 )"), {QStringLiteral("Ctrl+4"), QStringLiteral("Ctrl+2")},
      [this] { ParagraphDialog::run(*TXTextControl1, this); });
  add(view, "mnuPageSetup", QStringLiteral("&Page setup    ( Ctrl-7 )"), {QStringLiteral("Ctrl+7")},
      [this] { PageSetupDialog::run(*TXTextControl1, this); });
  add(view, "mnuBackColour", QStringLiteral("&Background colour"), {}, na);
  add(view, "cmdAdjustWindows", QStringLiteral("&Adjust windows"), {QStringLiteral("Ctrl+Shift+F9")}, na);
  add(view, "cmdCentreOnScreen", QStringLiteral("Centre scree&n"), {QStringLiteral("Ctrl+Shift+F2")},
      [this] { CentreFormOnMain(this, 1); });
  add(view, "mnuWallpaper", QStringLiteral("&Wallpaper"), {QStringLiteral("F7")}, na);
  add(view, "mnuHelp", QStringLiteral("&Help"), {}, na);

  auto *strip = new QHBoxLayout;
  cboAuxFilesToLoad = new QComboBox(this);
  cboAuxFilesToLoad->setObjectName(QStringLiteral("cboAuxFilesToLoad"));
  cboAuxFilesToLoad->setMinimumContentsLength(30);
  connect(cboAuxFilesToLoad, &QComboBox::activated, this, [this](int index) { OpenAuxItem(index); });
  strip->addWidget(cboAuxFilesToLoad, 1);
  lblAusFileListFile = new QLabel(this);
  lblAusFileListFile->setObjectName(QStringLiteral("lblAusFileListFile"));
  strip->addWidget(lblAusFileListFile, 1);
  lblSaving = new QLabel(QStringLiteral("Saving text ..."), this);
  lblSaving->setObjectName(QStringLiteral("lblSaving"));
  lblSaving->hide();
  strip->addWidget(lblSaving);
  layout->addLayout(strip);
  TXTextControl1 = new TextControl(this);
  TXTextControl1->setObjectName(QStringLiteral("TXTextControl1"));
  layout->addWidget(TXTextControl1, 1);
  rtfTempText = new TextControl(this);
  rtfTempText->setObjectName(QStringLiteral("rtfTempText"));
  rtfTempText->hide();

  const ScribeSettings &s = G().settings;
  // A stored size of 2000 twips or less is none.
  resize(s.number(kWidthLine) > 2000 ? std::max(400, int(s.number(kWidthLine) / 15)) : 720,
         s.number(kHeightLine) > 2000 ? std::max(300, int(s.number(kHeightLine) / 15)) : 520);
  if (s.number(kLeftLine) > 0 || s.number(kTopLine) > 0) move(int(s.number(kLeftLine)) / 15, int(s.number(kTopLine)) / 15);

  LoadNotesFile();
  ownFile_ = notesPath();
  ReadAuxFileList();
}

frmQuickClip *frmQuickClip::loaded() { return openWindow(); }

void frmQuickClip::showNotes(bool modal, int code, QWidget *parent) {
  if (frmQuickClip *open = openWindow()) {
    open->raise();
    open->activateWindow();
    return;
  }
  auto *w = new frmQuickClip(code, parent);
  openWindow() = w;
  w->FirstActivation();
  if (modal) {
    w->setModal(true);
    runModal(*w);
    if (frmQuickClip *left = openWindow(); left && !left->isVisible()) {
      openWindow() = nullptr;
      left->deleteLater();
    }
  } else {
    w->show();
    w->activateWindow();
    w->TXTextControl1->setFocus();
  }
}

QAction *frmQuickClip::action(const QString &name) const { return findChild<QAction *>(name); }

QString frmQuickClip::notesPath() const { return G().settings.text(kNotesPathLine).trimmed(); }

void frmQuickClip::setNotesPath(const QString &path) {
  G().settings.set(kNotesPathLine, path);
  setWindowTitle(path);
}

TextControl *frmQuickClip::linkedText() const {
  if (openingCode == 0) {
    DocumentWindowBase *w = ActiveDocument();
    return w ? w->TXTextControl1 : nullptr;
  }
  if (openingCode == 1) return secondaryText();
  return nullptr;
}

void frmQuickClip::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  TXTextControl1->setFocus();
}

void frmQuickClip::FirstActivation() {
  if (!firstActivation) return;
  firstActivation = false;
  TextControl *from = linkedText();
  if (from && from->selLength() > 0) {
    TextControl *t = TXTextControl1;
    t->setSelStart(0);
    t->setSelLength(0);
    t->setRtfSelText(from->rtfSelText());
    t->setSelStart(int(from->selText().size()));
    t->setSelText(QStringLiteral("\n\f\n"));
    // The notes now hold text no file has: closing asks.
    t->setDataChanged(true);
    if (topicalNotesMoveFlag() == 1) {
      from->setSelText(QString());
      if (openingCode == 0) MarkActiveTextAltered();
    }
  }
  G().InsertCallerCode = kNotesCallerCode;
}

bool frmQuickClip::LoadNotesFile() {
  const QString path = notesPath();
  if (path.isEmpty() || !QFileInfo(path).isFile()) {
    msgBox(QStringLiteral("Cannot find this file: \r\n\r\n") + path, mb::OkOnly | mb::Critical, QString(), this);
    notesReadWhole_ = true;
    return false;
  }
  // A file the control cannot read stays as it is on disk: Save then asks
  // for a name instead of writing over it.
  notesReadWhole_ = loadTextWithPage(*TXTextControl1, path, TextFormatFromExtension(path, 0));
  if (!notesReadWhole_) TXTextControl1->setText(QString());
  setWindowTitle(path);
  TXTextControl1->setDataChanged(false);
  return notesReadWhole_;
}

bool frmQuickClip::SaveNotesFile(const QString &path) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  lblSaving->show();
  // Written whole or not at all: the old file stays until the new one is
  // complete, and a failed save keeps the altered mark.
  const bool saved = saveTextWithPage(*TXTextControl1, path, TextFormatFromExtension(path, 0));
  lblSaving->hide();
  QApplication::restoreOverrideCursor();
  if (saved) {
    TXTextControl1->setDataChanged(false);
    notesReadWhole_ = true;
  }
  return saved;
}

int frmQuickClip::AskSaveAltered(const QString &question) {
  if (!TXTextControl1->dataChanged()) return 0;
  if (G().settings.number(kAutosaveLine) == 1) return cmdDirectSave_Click() ? 0 : 1;
  if (msgBox(question, mb::YesNo | mb::Question, QString(), this) != mb::Yes) return 0;
  return cmdFileSave_Click() ? 0 : 1;
}

bool frmQuickClip::cmdDirectSave_Click() {
  const QString path = notesPath();
  // "Untitled.rtf" names no file yet, and a file read with loss is not
  // written over: both ask for a name.
  const bool untitled = path.isEmpty() || QFileInfo(path).fileName() == path;
  if (untitled || (!notesReadWhole_ && QFileInfo(path).isFile())) return cmdFileSave_Click();
  return SaveNotesFile(path);
}

bool frmQuickClip::cmdFileSave_Click() {
  ownFile_ = notesPath();
  const QString chosen = ChooseFileInDialog(0, true, notesPath());
  if (chosen.isEmpty()) return false;
  setNotesPath(chosen);
  if (!SaveNotesFile(chosen)) return false;
  ownFile_ = chosen;
  return true;
}

void frmQuickClip::cmdOpen_Click() {
  if (AskSaveAltered(QStringLiteral("Save altered text opening new one ?")) == 1) return;
  const QString chosen = ChooseFileInDialog(0, false, notesPath());
  if (chosen.isEmpty() || !QFileInfo(chosen).isFile()) return;
  setNotesPath(chosen);
  ownFile_ = chosen;
  LoadNotesFile();
}

void frmQuickClip::cmdNew_Click() {
  if (TXTextControl1->dataChanged() &&
      msgBox(QStringLiteral("Text has been changed. Proceed anyway?"), mb::YesNo | mb::Question | mb::DefaultButton2,
             QString(), this) != mb::Yes)
    return;
  TXTextControl1->setText(QString());
  TXTextControl1->setDataChanged(false);
  notesReadWhole_ = true;
  setNotesPath(kUntitled);
  ownFile_ = kUntitled;
}

bool frmQuickClip::AppendToFile() {
  const QString chosen = ChooseFileInDialog(0, false, lastAppendFile);
  if (chosen.isEmpty()) return false;
  lastAppendFile = chosen;
  if (SameFile(chosen, ownFile_)) {
    msgBox(QStringLiteral("File for append must be different from that for entire text."), mb::OkOnly | mb::Exclamation,
           QString(), this);
    return false;
  }
  TextControl *temp = rtfTempText;
  temp->setText(QString());
  const int format = TextFormatFromExtension(chosen, 0);
  // The notes go in front of the file's text: a file that cannot be read
  // whole is left alone (the control has said why), never rewritten with
  // the notes alone.
  if (QFileInfo::exists(chosen) && !loadTextWithPage(*temp, chosen, format)) return false;
  TextControl *t = TXTextControl1;
  if (t->selLength() == 0) t->selectAll();
  const QByteArray notes = t->rtfSelText();
  temp->setSelStart(0);
  temp->setSelLength(0);
  temp->setSelText(QStringLiteral("\n"));
  temp->setRtfSelText(notes);
  temp->setSelText(QStringLiteral("\n") + G().settings.text(kMarkerText1Line) + QStringLiteral("\n\n"));
  QApplication::setOverrideCursor(Qt::WaitCursor);
  lblSaving->show();
  const bool saved = saveTextWithPage(*temp, chosen, format);
  lblSaving->hide();
  QApplication::restoreOverrideCursor();
  return saved;
}

void frmQuickClip::TransferSelectedText() {
  TextControl *t = TXTextControl1;
  if (t->selLength() == 0) return;
  TextControl *to = linkedText();
  if (!to) return;
  to->setRtfSelText(t->rtfSelText());
  if (openingCode == 0) MarkActiveTextAltered();
}

void frmQuickClip::ReadAuxFileList() {
  ScribeSettings &s = G().settings;
  QString list = s.text(kAuxListLine).trimmed();
  if (list.isEmpty() || !QFileInfo(list).isFile()) {
    list = defaultAuxList();
    s.set(kAuxListLine, list);
  }
  lblAusFileListFile->setText(QDir::toNativeSeparators(list));
  QFile f(list);
  if (!f.open(QIODevice::ReadOnly)) return;
  const QStringList paths = readAuxFileList(f.readAll());
  fillingList_ = true;
  cboAuxFilesToLoad->clear();
  for (const QString &p : paths) cboAuxFilesToLoad->addItem(auxFileItem(p));
  for (int i = 0; i < paths.size(); ++i)
    if (SameFile(paths[i], notesPath())) cboAuxFilesToLoad->setCurrentIndex(i);
  fillingList_ = false;
}

bool frmQuickClip::WriteAuxFileList() {
  QByteArray bytes;
  for (int i = 0; i < cboAuxFilesToLoad->count(); ++i)
    bytes += auxFilePath(cboAuxFilesToLoad->itemText(i)).toUtf8() + "\r\n";
  // The list is replaced whole or kept as it was.
  const QString list = G().settings.text(kAuxListLine).trimmed();
  if (list.isEmpty()) return false;
  QString error;
  if (writeWholeFile(list, bytes, &error)) return true;
  ReportFileError(list, false, error, true);
  return false;
}

void frmQuickClip::GetAuxFileList() {
  const QString chosen = ChooseFileInDialog(0, false, G().settings.text(kAuxListLine), QStringLiteral("*.lst;*.cfl;*.txt;*.asc"));
  if (chosen.isEmpty()) return;
  G().settings.set(kAuxListLine, chosen);
  ReadAuxFileList();
}

void frmQuickClip::SaveAuxFileList() {
  const QString chosen = ChooseFileInDialog(0, true, G().settings.text(kAuxListLine), QStringLiteral("*.lst;*.cfl;*.txt;*.asc"));
  if (chosen.isEmpty()) return;
  G().settings.set(kAuxListLine, chosen);
  lblAusFileListFile->setText(QDir::toNativeSeparators(chosen));
  WriteAuxFileList();
}

void frmQuickClip::AddAuxFileItem() {
  const QString chosen = ChooseFileInDialog(0, false, notesPath());
  if (chosen.isEmpty()) return;
  for (int i = 0; i < cboAuxFilesToLoad->count(); ++i)
    if (SameFile(auxFilePath(cboAuxFilesToLoad->itemText(i)), chosen)) {
      msgBox(QStringLiteral("File already in list: \r\n\r\n") + chosen, mb::OkOnly | mb::Exclamation, QString(), this);
      return;
    }
  cboAuxFilesToLoad->addItem(auxFileItem(chosen));
}

void frmQuickClip::OpenAuxItem(int index) {
  if (fillingList_ || index < 0 || index >= cboAuxFilesToLoad->count()) return;
  if (AskSaveAltered(QStringLiteral("Save altered text before opening new one?")) == 1) return;
  setNotesPath(auxFilePath(cboAuxFilesToLoad->itemText(index)));
  ownFile_ = notesPath();
  LoadNotesFile();
}

void frmQuickClip::closeEvent(QCloseEvent *event) {
  ScribeSettings &s = G().settings;
  s.set(kTopLine, y() * 15);
  s.set(kLeftLine, x() * 15);
  s.set(kHeightLine, height() * 15);
  s.set(kWidthLine, width() * 15);
  if (AskSaveAltered(QStringLiteral("Save altered text before unloading ?")) == 1) {
    event->ignore();
    return;
  }
  // The boxes the caller code named before the notes opened get it back.
  G().InsertCallerCode = callerCodeAtOpening_;
  WriteAuxFileList();
  openWindow() = nullptr;
  QDialog::closeEvent(event);
}

}  // namespace vh::scribe
