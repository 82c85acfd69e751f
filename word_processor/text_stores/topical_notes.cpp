#include "word_processor/text_stores/topical_notes.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/date_stamp_window.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/text_receivers.h"
#include "common/core/window_placement.h"
#include "common/platform/system/units.h"
#include "common/format_dialogs/symbol_transcription_window.h"
#include "common/text_windows/character_table.h"
#include "common/text_windows/html_codes.h"
#include "common/text_windows/storage_area_text.h"
#include "common/text_windows/text_format_helpers.h"
#include "common/platform/documents/text_format.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_bars.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/text_windows/secondary_text_window.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_dialogs.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/text_stores/small_strings.h"

namespace vh::scribe {

namespace {

inline constexpr int kNotesPathLine = 753, kAutosaveLine = 754, kAuxListLine = 1010;
inline constexpr int kWidthLine = 691, kHeightLine = 692, kTopLine = 693, kLeftLine = 694;
inline constexpr int kMarkerText1Line = 267;
inline constexpr int kBackgroundLine = 755, kZoomLine = 757, kViewModeLine = 1114;
inline constexpr int kMarginTwips = 800;
inline constexpr long kPageViewGround = 8421504;
inline constexpr int kNotesCallerCode = 43;
const QString kUntitled = QStringLiteral("Untitled.rtf");
const QString kSeparator = QStringLiteral("   |   ");

QPointer<frmQuickClip> &openNotesWindow() {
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

// A file request of the notes under its own title.
QString chooseNotesFile(const QString &title, bool save, const QString &proposed,
                        const QString &pattern = QStringLiteral("*.*")) {
  Host &h = Host::current();
  h.setValue(QStringLiteral("FileDialogTitle"), title);
  const QString chosen = ChooseFileInDialog(0, save, proposed, pattern);
  h.setValue(QStringLiteral("FileDialogTitle"), QString());
  return chosen;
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

namespace {

// The list's lines, each read as the suite's list files are (Windows-1252,
// or UTF-8 where a line is valid UTF-8), trimmed.
QStringList auxListLines(const QByteArray &bytes) {
  QStringList out;
  for (const QString &line : splitListLines(bytes)) out << line.trimmed();
  return out;
}

}  // namespace

QStringList readAuxFileList(const QByteArray &bytes) {
  QStringList out;
  for (const QString &line : auxListLines(bytes))
    if (!line.isEmpty() && !line.startsWith(QLatin1Char(';'))) out << line;
  return out;
}

QStringList readAuxFileComments(const QByteArray &bytes) {
  QStringList out;
  for (const QString &line : auxListLines(bytes))
    if (line.startsWith(QLatin1Char(';'))) out << line;
  return out;
}

QByteArray auxFileListBytes(const QStringList &comments, const QStringList &paths) {
  return joinListLines(comments + paths);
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
  add(file, "cmdOptions", QStringLiteral("&Options for list"), {QStringLiteral("Shift+F8")}, [this] { cmdOptions_Click(); });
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
  add(edit, "mnuViewPaste", QStringLiteral("&View/paste    ( Ctrl-Alt-V )"), {QStringLiteral("Ctrl+Alt+V")}, [this] { ViewPaste(); });
  add(edit, "mnuSelectAll", QStringLiteral("Select &all"), {QStringLiteral("Ctrl+A")}, [this] { TXTextControl1->selectAll(); });
  add(edit, "mnuAllFonts", QStringLiteral("All &fonts    ( Ctrl-0 )"), {QStringLiteral("Ctrl+0")},
      [this] { FontDialog::run(*TXTextControl1, this); });
  add(edit, "cmdFonts", QStringLiteral("&Quick font    ( Ctrl-1 )"), {}, [this] { QuickFont(); });
  add(edit, "mnuColours", QStringLiteral("Set text co&lours    ( Ctrl-Shift-1 )"), {}, [this] { SetTextColours(); });
  add(edit, "mnuHTML", QStringLiteral("&Get HTML code"), {QStringLiteral("Shift+F5"), QStringLiteral("Alt+Shift+F10")},
      [this] { WrapInHtmlCode(*TXTextControl1, this); });
  add(edit, "mnuConvertHTML", QStringLiteral("Convert &HTML codes"), {QStringLiteral("Ctrl+Shift+F5")},
      [this] { ConvertHtmlMarkup(*TXTextControl1, this); });
  add(edit, "cmdSymbol", QStringLiteral("&ASCII symbol"), {QStringLiteral("Shift+F6")}, [this] { InsertAsciiSymbol(); });
  add(edit, "cmdUnicode", QStringLiteral("&Unicode symbol"), {QStringLiteral("Ctrl+U")}, [this] { InsertUnicodeSymbol(); });
  add(edit, "mnuSmallStrings", QStringLiteral("&Small strings    ( Ctrl-9 )"), {QStringLiteral("Ctrl+9")},
      [this] { InsertSmallString(); });
  add(edit, "cmdDate", QStringLiteral("&Date string"), {QStringLiteral("Ctrl+D")}, [this] { InsertDateString(); });
  add(edit, "cmdWordList", QStringLiteral("&Word list"), {QStringLiteral("Ctrl+K")}, [this] { WordList(); });
  add(edit, "mnuTable", QStringLiteral("&Table"), {QStringLiteral("Ctrl+T")}, [this] { InsertTableDialog::run(*TXTextControl1, this); });

  QMenu *view = menuBar->addMenu(QStringLiteral("&View"));
  view->setObjectName(QStringLiteral("mnuView"));
  add(view, "mnuViewMode", QStringLiteral("&View mode    ( Alt-F3 )"), {QStringLiteral("Alt+F3")}, [this] { ToggleViewMode(); });
  add(view, "cmdAlign", QStringLiteral("&Align/indent    ( Ctrl-4 )"), {QStringLiteral("Ctrl+4"), QStringLiteral("Ctrl+2")},
      [this] { ParagraphDialog::run(*TXTextControl1, this); });
  add(view, "mnuPageSetup", QStringLiteral("&Page setup    ( Ctrl-7 )"), {QStringLiteral("Ctrl+7")},
      [this] { PageSetupDialog::run(*TXTextControl1, this); });
  add(view, "mnuBackColour", QStringLiteral("&Background colour"), {}, [this] { ChooseBackground(); });
  add(view, "cmdAdjustWindows", QStringLiteral("&Adjust windows"), {QStringLiteral("Ctrl+Shift+F9")}, [this] { AdjustWindows(); });
  add(view, "mnuRestoreWindows", QStringLiteral("&Restore windows"), {QStringLiteral("Alt+Shift+G")}, [this] { RestoreWindows(); });
  add(view, "cmdCentreOnScreen", QStringLiteral("Centre scree&n"), {QStringLiteral("Ctrl+Shift+F2")},
      [this] { CentreFormOnMain(this, 1); });
  add(view, "mnuWallpaper", QStringLiteral("&Wallpaper"), {QStringLiteral("F7")}, [] { Host::current().showWallpaper(); });
  add(view, "mnuHelp", QStringLiteral("&Help"), {}, [this] { ShowHelpFile(QStringLiteral("VH_QuickClip_Help.rtf"), this); });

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
  auto *textRow = new QHBoxLayout;
  textRow->setSpacing(0);
  lblLeftMargin = new QLabel(this);
  lblLeftMargin->setObjectName(QStringLiteral("lblLeftMargin"));
  lblLeftMargin->setAutoFillBackground(true);
  lblLeftMargin->setFixedWidth(kMarginTwips / 15);
  textRow->addWidget(lblLeftMargin);
  TXTextControl1 = new TextControl(this);
  TXTextControl1->setObjectName(QStringLiteral("TXTextControl1"));
  textRow->addWidget(TXTextControl1, 1);
  // The button bar and the ruler above the text, the status bar below.
  TXButtonBar1 = new TextButtonBar(this);
  TXButtonBar1->setObjectName(QStringLiteral("TXButtonBar1"));
  TXButtonBar1->setTextControl(TXTextControl1);
  TXRuler1 = new TextRuler(this);
  TXRuler1->setObjectName(QStringLiteral("TXRuler1"));
  TXRuler1->setTextControl(TXTextControl1);
  TXStatusBar1 = new TextStatusBar(this);
  TXStatusBar1->setObjectName(QStringLiteral("TXStatusBar1"));
  TXStatusBar1->setTextControl(TXTextControl1);
  layout->addWidget(TXButtonBar1);
  layout->addWidget(TXRuler1);
  layout->addLayout(textRow, 1);
  layout->addWidget(TXStatusBar1);
  rtfTempText = new TextControl(this);
  rtfTempText->setObjectName(QStringLiteral("rtfTempText"));
  rtfTempText->hide();
  connect(TXTextControl1, &TextControl::KeyDown, this, [this](int &key, int &shift) { NotesKeyDown(key, shift); });
  connect(TXTextControl1, &TextControl::FieldEntered, this, [this](int id) { ShowFieldTip(id); });
  connect(TXTextControl1, &TextControl::FieldLeft, this, [this](int) { TXTextControl1->editor()->setToolTip(QString()); });
  connect(TXTextControl1, &TextControl::FieldClicked, this, [this](int id) { FieldClicked(id); });

  // The auxiliary files panel, shown over the text by "&Options for list".
  Frame1 = new QFrame(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Frame1->setFrameShape(QFrame::StyledPanel);
  Frame1->setAutoFillBackground(true);
  auto *panel = new QVBoxLayout(Frame1);
  lstAuxFiles = new QListWidget(Frame1);
  lstAuxFiles->setObjectName(QStringLiteral("lstAuxFiles"));
  lstAuxFiles->installEventFilter(this);
  connect(lstAuxFiles, &QListWidget::itemDoubleClicked, this, [this] { EditAuxFile(); });
  panel->addWidget(lstAuxFiles, 1);
  auto *panelButtons = new QHBoxLayout;
  auto panelButton = [this, panelButtons](const char *name, const QString &caption, void (frmQuickClip::*run)()) {
    auto *b = new QPushButton(caption, Frame1);
    b->setObjectName(QLatin1String(name));
    connect(b, &QPushButton::clicked, this, [this, run] { (this->*run)(); });
    panelButtons->addWidget(b);
  };
  panelButton("cmdViewAuxfile", QStringLiteral("Vie&w file"), &frmQuickClip::ViewAuxFile);
  panelButton("cmdEditAuxfile", QStringLiteral("E&dit file"), &frmQuickClip::EditAuxFile);
  panelButton("cmdDelAuxfile", QStringLiteral("&Remove item from list"), &frmQuickClip::RemoveAuxItem);
  panelButton("cmdCloseAuxFiles", QStringLiteral("&Close window"), &frmQuickClip::CloseAuxPanel);
  panel->addLayout(panelButtons);
  Frame1->hide();

  // Shared insertion windows write into the notes under their caller code.
  registerTextReceiver(kNotesCallerCode, [this] { return TextReceiver{TXTextControl1, {}}; });
  SetSmallStringsTarget(kNotesCallerCode, [this](const QString &fontName, const QString &text) {
    if (!fontName.isEmpty()) TXTextControl1->setFontName(fontName);
    TXTextControl1->setSelText(text);
  });

  // The appearance first: the text's own ground is set after it.
  ApplyWindowStyle(this);
  const ScribeSettings &s = G().settings;
  TXTextControl1->setDarkPageBackground(s.number(line::DarkPageBackground) == 1);
  setMinimumSize(3200 / 15, 2000 / 15);
  // A stored size of 2000 twips or less is none.
  resize(s.number(kWidthLine) > 2000 ? std::max(400, int(s.number(kWidthLine) / 15)) : 720,
         s.number(kHeightLine) > 2000 ? std::max(300, int(s.number(kHeightLine) / 15)) : 520);
  if (s.number(kLeftLine) > 0 || s.number(kTopLine) > 0) move(int(s.number(kLeftLine)) / 15, int(s.number(kTopLine)) / 15);
  if (QWidget *main = Host::current().mainWindow()) {
    mainHeightAtLoad_ = main->height();
    FitFormIntoWorkArea(main, this);
  }

  LoadNotesFile();
  applyBackground(long(s.number(kBackgroundLine)));
  if (s.number(kZoomLine) >= 30) TXTextControl1->setZoomFactor(int(s.number(kZoomLine)));
  applyViewMode(s.number(kViewModeLine) == 2 ? TextControl::PageView : TextControl::NormalView);
  ownFile_ = notesPath();
  ReadAuxFileList();
}

frmQuickClip::~frmQuickClip() {
  unregisterTextReceiver(kNotesCallerCode);
  SetSmallStringsTarget(kNotesCallerCode, {});
  if (openNotesWindow() == this) openNotesWindow() = nullptr;
}

frmQuickClip *frmQuickClip::loaded() { return openNotesWindow(); }

void frmQuickClip::showNotes(bool modal, int code, QWidget *parent) {
  if (frmQuickClip *open = openNotesWindow()) {
    open->raise();
    open->activateWindow();
    return;
  }
  auto *w = new frmQuickClip(code, parent);
  openNotesWindow() = w;
  w->FirstActivation();
  if (modal) {
    w->setModal(true);
    runModal(*w);
    if (frmQuickClip *left = openNotesWindow(); left && !left->isVisible()) {
      openNotesWindow() = nullptr;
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
  // The place the notes opened at is the one Adjust windows comes back to.
  if (!placeKept_) {
    placeKept_ = true;
    storedPlace_ = lastPlace_ = geometry();
  }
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
    // The window now stands for that path: the text of the file shown
    // before would be saved under its name.
    TXTextControl1->setText(QString());
    TXTextControl1->setDataChanged(false);
    setWindowTitle(path);
    notesReadWhole_ = true;
    notesUnread_.clear();
    notesLoss_.clear();
    return false;
  }
  // A file the control cannot read, or reads without its pictures, objects
  // or odd characters, stays as it is on disk: Save then asks for another
  // name instead of writing over it.
  const int format = TextFormatFromExtension(path, 0);
  const bool loaded = loadTextWithPage(*TXTextControl1, path, format);
  notesLoss_ = loaded ? LoadedFileLoss(*TXTextControl1, path, format, false, true) : QString();
  notesReadWhole_ = loaded && notesLoss_.isEmpty();
  notesUnread_ = notesReadWhole_ ? QString() : QFileInfo(path).absoluteFilePath();
  if (!loaded) TXTextControl1->setText(QString());
  setWindowTitle(path);
  TXTextControl1->setDataChanged(false);
  return notesReadWhole_;
}

bool frmQuickClip::mayWriteNotesTo(const QString &path) {
  if (notesReadWhole_ || notesUnread_.isEmpty() || !SameFile(path, notesUnread_)) return true;
  if (!notesLoss_.isEmpty()) {
    SayNotSavedOverLoadedFile(path, notesLoss_, this);
  } else {
    msgBox(QStringLiteral("The notes were not saved over a file that could not be read:\r\n\r\n") +
               QDir::toNativeSeparators(path),
           mb::OkOnly | mb::Exclamation, QString(), this);
  }
  return false;
}

bool frmQuickClip::SaveNotesFile(const QString &path) {
  if (!mayWriteNotesTo(path)) return false;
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
    notesUnread_.clear();
    notesLoss_.clear();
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
  if (untitled) return cmdFileSave_Click();
  if (!notesReadWhole_ && QFileInfo(path).isFile()) {
    mayWriteNotesTo(path);
    return cmdFileSave_Click();
  }
  return SaveNotesFile(path);
}

bool frmQuickClip::cmdFileSave_Click() {
  ownFile_ = notesPath();
  const QString chosen = chooseNotesFile(QStringLiteral("Save text to disk"), true, notesPath());
  if (chosen.isEmpty()) return false;
  setNotesPath(chosen);
  if (!SaveNotesFile(chosen)) return false;
  ownFile_ = chosen;
  return true;
}

void frmQuickClip::cmdOpen_Click() {
  if (AskSaveAltered(QStringLiteral("Save altered text opening new one ?")) == 1) return;
  const QString chosen = chooseNotesFile(QStringLiteral("Get text from disk"), false, notesPath());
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
  notesUnread_.clear();
  notesLoss_.clear();
  setNotesPath(kUntitled);
  ownFile_ = kUntitled;
}

bool frmQuickClip::AppendToFile() {
  const QString chosen = chooseNotesFile(QStringLiteral("Append text to file"), false, lastAppendFile);
  if (chosen.isEmpty()) return false;
  lastAppendFile = chosen;
  if (SameFile(chosen, ownFile_)) {
    msgBox(QStringLiteral("File for append must be different from that for entire text."), mb::OkOnly | mb::Exclamation,
           QString(), this);
    return false;
  }
  TextControl *t = TXTextControl1;
  if (t->selLength() == 0) t->selectAll();
  // The notes go in front of the file's text, which keeps its page; a file
  // that is no text or cannot be read whole is left as it is, never
  // rewritten with the notes alone.
  QString problem;
  if (!appendTextToFile(*rtfTempText, chosen, t->rtfSelText(), G().settings.text(kMarkerText1Line), &problem, lblSaving,
                        true)) {
    msgBox(problem, mb::OkOnly | mb::Exclamation, QString(), this);
    return false;
  }
  return true;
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
    // A list named in its Windows form ("C:\...") or kept on another drive
    // is looked for there before the program's own list takes its place.
    QString other = list;
    const QString found = list.isEmpty() ? QString() : LocateFileOnAnyDrive(other);
    list = !found.isEmpty() && QFileInfo(found).isFile() ? found : defaultAuxList();
    s.set(kAuxListLine, list);
  }
  lblAusFileListFile->setText(QDir::toNativeSeparators(list));
  // The suite's list reader: a list saved as UTF-16 or UTF-32 is read by its
  // characters; a picture or program chosen as the list (zero bytes), a
  // file too large for one, a pipe or a device is named and never written
  // over by the list shown.
  QByteArray bytes;
  QString error;
  ListReadRules rules;
  rules.notAList = QStringLiteral("The file holds binary data: it is not a list of files.");
  const ListFileStatus status = readListBytes(list, &bytes, &error, rules);
  if (status == ListFileStatus::Missing) {
    // No list yet: nothing to show, and nothing to write until an item is
    // added.
    auxUnread_.clear();
    auxComments_.clear();
    auxReadFrom_ = QFileInfo(list).absoluteFilePath();
    auxReadPaths_.clear();
    fillingList_ = true;
    cboAuxFilesToLoad->clear();
    fillingList_ = false;
    return;
  }
  if (status != ListFileStatus::Ok) {
    auxUnread_ = QFileInfo(list).absoluteFilePath();
    // What is shown stays as it was: unchanged, it is not written anywhere.
    auxReadFrom_ = auxUnread_;
    auxReadPaths_ = auxPaths();
    auxComments_.clear();
    msgBox(QStringLiteral("The list of auxiliary files cannot be read and is left as it is:\r\n\r\n") +
               QDir::toNativeSeparators(list) + QStringLiteral("\r\n\r\n") + error,
           mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  auxUnread_.clear();
  const QStringList paths = readAuxFileList(bytes);
  auxComments_ = readAuxFileComments(bytes);
  auxReadFrom_ = QFileInfo(list).absoluteFilePath();
  auxReadPaths_ = paths;
  fillingList_ = true;
  cboAuxFilesToLoad->clear();
  for (const QString &p : paths) cboAuxFilesToLoad->addItem(auxFileItem(p));
  for (int i = 0; i < paths.size(); ++i)
    if (SameFile(paths[i], notesPath())) cboAuxFilesToLoad->setCurrentIndex(i);
  fillingList_ = false;
}

QStringList frmQuickClip::auxPaths() const {
  QStringList paths;
  for (int i = 0; i < cboAuxFilesToLoad->count(); ++i) paths << auxFilePath(cboAuxFilesToLoad->itemText(i));
  return paths;
}

bool frmQuickClip::isAuxListRead(const QString &list) const {
  return !auxReadFrom_.isEmpty() && QFileInfo(list).absoluteFilePath() == auxReadFrom_;
}

bool frmQuickClip::auxListWrittenOrLetGo(const QString &question) {
  // A list left as it was read stays on disk as it is: its blank lines and
  // indents too, and a file taken for a list by mistake is not rewritten.
  if (auxListAsRead() || WriteAuxFileList()) return true;
  return msgBox(QStringLiteral("The list of auxiliary files was not saved:\r\n\r\n") +
                    QDir::toNativeSeparators(G().settings.text(kAuxListLine).trimmed()) + QStringLiteral("\r\n\r\n") +
                    question,
                mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) == mb::Yes;
}

bool frmQuickClip::auxListAsRead() const {
  return isAuxListRead(G().settings.text(kAuxListLine).trimmed()) && auxPaths() == auxReadPaths_;
}

bool frmQuickClip::WriteAuxFileList() {
  const QStringList paths = auxPaths();
  // The list is replaced whole or kept as it was.
  const QString list = G().settings.text(kAuxListLine).trimmed();
  if (list.isEmpty()) return false;
  // Through a link or a second name the file not read is the same file.
  if (pathsReachOneFile(list, auxUnread_)) {
    msgBox(QStringLiteral("This file could not be read, so the list is not saved over it:\r\n\r\n") +
               QDir::toNativeSeparators(list),
           mb::OkOnly | mb::Exclamation, QString(), this);
    return false;
  }
  // The comments of the list read stay in it when it is written back.
  if (!isAuxListRead(list)) auxComments_.clear();
  const QByteArray bytes = auxFileListBytes(auxComments_, paths);
  QString error;
  if (writeWholeFile(list, bytes, &error)) {
    auxReadFrom_ = QFileInfo(list).absoluteFilePath();
    auxReadPaths_ = paths;
    return true;
  }
  ReportFileError(list, false, error, true);
  return false;
}

void frmQuickClip::GetAuxFileList() {
  const QString chosen = chooseNotesFile(QStringLiteral("Get list of auxiliary files"), false, G().settings.text(kAuxListLine),
                                         QStringLiteral("*.lst;*.cfl;*.txt;*.asc"));
  if (chosen.isEmpty()) return;
  ScribeSettings &s = G().settings;
  // The list shown goes to its file first, as on closing.
  if (!auxListWrittenOrLetGo(QStringLiteral("Read the other list all the same and lose the changes to this one?")))
    return;
  const QString before = s.text(kAuxListLine);
  const QString unreadBefore = auxUnread_, readFromBefore = auxReadFrom_;
  const QStringList commentsBefore = auxComments_, pathsBefore = auxReadPaths_;
  s.set(kAuxListLine, chosen);
  ReadAuxFileList();
  // A file that is no list leaves the list shown with its own file.
  if (!auxUnread_.isEmpty() && auxUnread_ == QFileInfo(chosen).absoluteFilePath()) {
    s.set(kAuxListLine, before);
    auxUnread_ = unreadBefore;
    auxReadFrom_ = readFromBefore;
    auxComments_ = commentsBefore;
    auxReadPaths_ = pathsBefore;
    lblAusFileListFile->setText(QDir::toNativeSeparators(before.trimmed()));
  }
}

void frmQuickClip::SaveAuxFileList() {
  const QString chosen = chooseNotesFile(QStringLiteral("Save list of auxiliary files"), true, G().settings.text(kAuxListLine),
                                         QStringLiteral("*.lst;*.cfl;*.txt;*.asc"));
  if (chosen.isEmpty()) return;
  G().settings.set(kAuxListLine, chosen);
  lblAusFileListFile->setText(QDir::toNativeSeparators(chosen));
  WriteAuxFileList();
}

void frmQuickClip::AddAuxFileItem() {
  const QString chosen = chooseNotesFile(QStringLiteral("Get item to add to list"), false, notesPath());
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
  // The keys go to the notes afterwards, not to the list: a letter typed
  // there would choose another file.
  if (AskSaveAltered(QStringLiteral("Save altered text before opening new one?")) == 0) {
    setNotesPath(auxFilePath(cboAuxFilesToLoad->itemText(index)));
    ownFile_ = notesPath();
    LoadNotesFile();
  }
  TXTextControl1->setFocus();
}

void frmQuickClip::closeEvent(QCloseEvent *event) {
  ScribeSettings &s = G().settings;
  s.set(kTopLine, y() * 15);
  s.set(kLeftLine, x() * 15);
  s.set(kHeightLine, height() * 15);
  s.set(kWidthLine, width() * 15);
  s.set(kViewModeLine, TXTextControl1->viewMode());
  s.set(kZoomLine, TXTextControl1->zoomFactor());
  if (AskSaveAltered(QStringLiteral("Save altered text before unloading ?")) == 1) {
    event->ignore();
    return;
  }
  // Save list can still put a list that could not be written elsewhere.
  if (!auxListWrittenOrLetGo(QStringLiteral("Close the window all the same and lose the changes to the list?"))) {
    event->ignore();
    return;
  }
  // The boxes the caller code named before the notes opened get it back.
  G().InsertCallerCode = callerCodeAtOpening_;
  if (QWidget *main = Host::current().mainWindow(); main && adjustState_ != 0 && mainHeightAtLoad_ > 0)
    main->resize(main->width(), mainHeightAtLoad_);
  openNotesWindow() = nullptr;
  QDialog::closeEvent(event);
}

// --- The auxiliary files panel ---------------------------------------------------

void frmQuickClip::placeAuxPanel() {
  // Over the text, from its top to the window's right edge.
  const QRect text = TXTextControl1->geometry();
  const int left = text.left() + text.width() / 3;
  Frame1->setGeometry(left, text.top(), width() - left, std::max(text.height() / 2, 160));
}

void frmQuickClip::cmdOptions_Click() {
  lstAuxFiles->clear();
  for (int i = 0; i < cboAuxFilesToLoad->count(); ++i) lstAuxFiles->addItem(cboAuxFilesToLoad->itemText(i));
  placeAuxPanel();
  Frame1->show();
  Frame1->raise();
  if (lstAuxFiles->count() > 0) lstAuxFiles->setCurrentRow(0);
  lstAuxFiles->setFocus();
}

void frmQuickClip::ViewAuxFile() {
  QListWidgetItem *item = lstAuxFiles->currentItem();
  if (!item) return;
  const QString path = auxFilePath(item->text());
  if (!QFileInfo(path).isFile()) {
    ReportMissingFile(path, 0);
    return;
  }
  Host &h = Host::current();
  h.setValue(QStringLiteral("TextWindowMode"), 0);
  h.setValue(QStringLiteral("TextWindowFile"), path);
  h.showTextWindow();
}

void frmQuickClip::EditAuxFile() {
  if (QListWidgetItem *item = lstAuxFiles->currentItem()) RunTextEditor(auxFilePath(item->text()));
}

void frmQuickClip::RemoveAuxItem() {
  const int row = lstAuxFiles->currentRow();
  if (row < 0) return;
  if (msgBox(QStringLiteral("Remove this item from the list ?\r\n\r\n") + lstAuxFiles->item(row)->text(),
             mb::YesNo | mb::Question, QString(), this) != mb::Yes)
    return;
  delete lstAuxFiles->takeItem(row);
  fillingList_ = true;
  if (row < cboAuxFilesToLoad->count()) cboAuxFilesToLoad->removeItem(row);
  fillingList_ = false;
}

void frmQuickClip::CloseAuxPanel() {
  Frame1->hide();
  TXTextControl1->setFocus();
}

bool frmQuickClip::eventFilter(QObject *watched, QEvent *event) {
  if (watched == lstAuxFiles && event->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
      switch (key->key()) {
        case Qt::Key_Space: ViewAuxFile(); return true;
        case Qt::Key_Return:
        case Qt::Key_Enter: EditAuxFile(); return true;
        case Qt::Key_Delete: RemoveAuxItem(); return true;
        case Qt::Key_Escape: CloseAuxPanel(); return true;
        default: break;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmQuickClip::keyPressEvent(QKeyEvent *event) {
  // Esc is no command of the notes: the window closes only as asked, by
  // its close box or "E&xit", where altered notes are asked about.
  if (event->key() == Qt::Key_Escape) {
    if (Frame1->isVisible()) CloseAuxPanel();
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

// --- View ------------------------------------------------------------------------------

void frmQuickClip::applyViewMode(int mode) {
  TXTextControl1->setViewMode(mode);
  const bool page = mode == TextControl::PageView;
  // Page view: the text at the left edge on a grey ground; else the white
  // margin strip before it.
  QPalette p = palette();
  p.setColor(QPalette::Window, page ? colourFromValue(kPageViewGround) : QColor(Qt::white));
  setPalette(p);
  setAutoFillBackground(true);
  lblLeftMargin->setVisible(!page);
}

void frmQuickClip::ToggleViewMode() {
  applyViewMode(TXTextControl1->viewMode() == TextControl::NormalView ? TextControl::PageView : TextControl::NormalView);
}

void frmQuickClip::applyBackground(long colour) {
  // 0 is what a cancelled choice leaves: the text keeps the white ground.
  const QColor ground = colour > 0 ? colourFromValue(colour) : QColor(Qt::white);
  QPalette p = TXTextControl1->editor()->palette();
  p.setColor(QPalette::Base, ground);
  TXTextControl1->editor()->setPalette(p);
  QPalette m = lblLeftMargin->palette();
  m.setColor(QPalette::Window, ground);
  lblLeftMargin->setPalette(m);
}

void frmQuickClip::ChooseBackground() {
  ScribeSettings &s = G().settings;
  const long colour = PickColour(this, false, long(s.number(kBackgroundLine)));
  s.set(kBackgroundLine, qint64(colour));
  applyBackground(colour);
}

void frmQuickClip::AdjustWindows() {
  QWidget *main = Host::current().mainWindow();
  if (!main) return;
  // Where the notes stood before the first step is where the last one
  // puts them back.
  if (adjustState_ == 0) storedPlace_ = geometry();
  adjustState_ = (adjustState_ + 1) % 6;
  if (adjustState_ == 0) {
    main->resize(main->width(), mainHeightAtLoad_ > 0 ? mainHeightAtLoad_ : main->height());
    setGeometry(storedPlace_);
    lastPlace_ = storedPlace_;
    return;
  }
  // The main window takes a share of the screen's height, the notes the
  // rest under it.
  static constexpr int kShare[6][2] = {{1, 1}, {3, 4}, {2, 3}, {5, 8}, {1, 2}, {5, 12}};
  QScreen *screen = main->screen() ? main->screen() : QGuiApplication::primaryScreen();
  const int screenHeight = screen ? screen->availableGeometry().height() : 768;
  const int mainHeight = screenHeight * kShare[adjustState_][0] / kShare[adjustState_][1];
  main->resize(main->width(), mainHeight);
  const int gap = 60 / 15;
  setGeometry(main->x(), main->y() + mainHeight + gap, main->width(), std::max(minimumHeight(), screenHeight - mainHeight - gap));
}

void frmQuickClip::RestoreWindows() {
  if (QWidget *main = Host::current().mainWindow()) {
    const ScribeSettings &s = G().settings;
    applyPlacement(main, {int(s.number(line::MainLeft)), int(s.number(line::MainTop)), int(s.number(line::MainWidth)),
                          int(s.number(line::MainHeight))});
  }
  adjustState_ = 0;
  setGeometry(lastPlace_);
}

void frmQuickClip::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  if (adjustState_ == 0 && isVisible()) lastPlace_ = geometry();
  if (Frame1 && Frame1->isVisible()) placeAuxPanel();
}

void frmQuickClip::changeEvent(QEvent *event) {
  QDialog::changeEvent(event);
  if (event->type() != QEvent::ActivationChange || isActiveWindow()) return;
  // Left for another window of the program (not one of the notes' own
  // modal windows): the caller code no longer names the notes, so the
  // document's insertion windows write into the document again.
  QWidget *now = QApplication::activeWindow();
  if (QApplication::activeModalWidget() || (now && now->parentWidget() == this)) return;
  if (G().InsertCallerCode == kNotesCallerCode) G().InsertCallerCode = 0;
}

// --- Insertion windows ----------------------------------------------------------------

void frmQuickClip::withNotesCallerCode(int &code, const std::function<void()> &show) {
  const int before = code;
  code = kNotesCallerCode;
  show();
  code = before == kNotesCallerCode ? 0 : before;
  TXTextControl1->setFocus();
}

void frmQuickClip::InsertAsciiSymbol() {
  CharacterTableOptions options;
  options.targetFont = TXTextControl1->fontName();
  options.insertInFont = [this](const QString &character, const QString &font) {
    if (!font.isEmpty()) TXTextControl1->setFontName(font);
    TXTextControl1->setSelText(character);
  };
  frmASCIIBox::ask(options, this);
  TXTextControl1->setFocus();
}

void frmQuickClip::InsertUnicodeSymbol() {
  withNotesCallerCode(G().InsertCallerCode, [this] { frmSymbolTables::showModal(TXTextControl1, 0, this); });
}

void frmQuickClip::InsertSmallString() {
  withNotesCallerCode(G().InsertCallerCode, [this] { frmSmallStrings::showModal(this); });
}

void frmQuickClip::InsertDateString() {
  if (const QString date = frmDateType::chooseText(this); !date.isEmpty()) TXTextControl1->setSelText(date);
  TXTextControl1->setFocus();
}

void frmQuickClip::ViewPaste() {
  showClipboardViewerFor(kNotesCallerCode);
  TXTextControl1->setFocus();
}

}  // namespace vh::scribe
