#include "common/text_windows/topical_notes_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QToolButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/date_stamp_window.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/text_helpers.h"
#include "common/core/text_receivers.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_positions.h"
#include "common/text_windows/find_replace_window.h"
#include "common/text_windows/secondary_text_window.h"
#include "common/text_windows/storage_area_text.h"
#include "common/text_windows/text_format_helpers.h"

namespace vh {

namespace {

const QString kFileRole = QStringLiteral("TopicalNotes.File");
const QString kAutoSaveRole = QStringLiteral("TopicalNotes.AutoSave");
const QString kBackColourRole = QStringLiteral("TopicalNotes.BackColour");

QVariant role(const QString &name, const QVariant &fallback = QVariant()) {
  return Host::current().setting(name, fallback);
}
void setRole(const QString &name, const QVariant &value) { Host::current().setSetting(name, value); }

QColor fromBgr(long bgr) { return QColor(int(bgr & 0xff), int((bgr >> 8) & 0xff), int((bgr >> 16) & 0xff)); }

// The digit key of Shift+7, 8 or 9, whatever character the keyboard's
// layout gives it: by the key's place where the platform says it (the X
// key codes 16 to 18), else by the characters US and German layouts put
// there.
int shiftedDigitKey(const QKeyEvent &key) {
  switch (key.nativeScanCode()) {
    case 16: return 7;
    case 17: return 8;
    case 18: return 9;
    default: break;
  }
  switch (key.key()) {
    case Qt::Key_7: case Qt::Key_Ampersand: case Qt::Key_Slash: return 7;
    case Qt::Key_8: case Qt::Key_Asterisk: case Qt::Key_ParenLeft: return 8;
    case Qt::Key_9: case Qt::Key_ParenRight: return 9;
    default: return 0;
  }
}

}  // namespace

QByteArray &topicalNotesMemory() {
  static QByteArray memory;
  return memory;
}

TopicalNotesFileForm &topicalNotesFileForm() {
  static TopicalNotesFileForm form;
  return form;
}

bool notesFileIsRtf(const QString &path) { return path.right(4).toUpper() == QLatin1String(".RTF"); }

frmStoreSelectedText::frmStoreSelectedText(TopicalNotesOptions options, QWidget *parent)
    : QDialog(parent), options_(std::move(options)) {
  setObjectName(QStringLiteral("frmStoreSelectedText"));
  OfficeMenu1 = objectNamed(new QMenuBar(this), "OfficeMenu1");
  Picture1 = objectNamed(new QWidget(this), "Picture1");
  auto *bar = new QHBoxLayout(Picture1);
  bar->setContentsMargins(2, 2, 2, 2);
  auto button = [this](const char *name, const QString &caption, const QString &tip) {
    return barButton(name, caption, tip, false);
  };
  cmdFileSave = button("cmdFileSave", QStringLiteral("Save"), QStringLiteral("Save text to disk"));
  cmdAutoSave = button("cmdAutoSave", QStringLiteral("Autosave"), QStringLiteral("Determine autosave"));
  cmdFileInfo = button("cmdFileInfo", QStringLiteral("Info"), QStringLiteral("Information on file"));
  cmdExitProg = button("cmdExitProg", QStringLiteral("Exit"), QStringLiteral("Exit this level"));
  cmdFind = button("cmdFind", QStringLiteral("Find"), QStringLiteral("Find string in text"));
  cmdFonts = button("cmdFonts", QStringLiteral("Font"), QStringLiteral("Select font"));
  cmdSymbol = button("cmdSymbol", QStringLiteral("ASCII"), QStringLiteral("ASCII chart"));
  cmdDate = button("cmdDate", QStringLiteral("Date"), QStringLiteral("Insert date string"));
  cmdWordList = button("cmdWordList", QStringLiteral("Words"), QStringLiteral("Open word list"));
  cmdTransfer = button("cmdTransfer", QStringLiteral("Transfer"), QStringLiteral("Transfer selected text"));
  cmdCentreOnScreen = button("cmdCentreOnScreen", QStringLiteral("Centre"), QStringLiteral("Centre window on screen"));
  bar->addStretch();

  RichTextBox1 = objectNamed(new TextControl(this), "RichTextBox1");
  QFont font(QStringLiteral("Cambria"), 12);
  RichTextBox1->editor()->document()->setDefaultFont(font);
  lblLeftMargin = objectNamed(new QLabel(this), "lblLeftMargin");
  lblLeftMargin->setAutoFillBackground(true);
  lblLeftMargin->setFixedWidth(8);
  auto *body = new QHBoxLayout;
  body->setSpacing(0);
  body->addWidget(lblLeftMargin);
  body->addWidget(RichTextBox1, 1);
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(OfficeMenu1);
  layout->addWidget(Picture1);
  layout->addLayout(body, 1);

  auto item = [this](QMenu *menu, const char *name, const QString &caption, const QString &keys,
                     std::function<void()> run) { return menuItem(menu, name, caption, keys, std::move(run), false); };
  if (options_.fileManagerForm) {
    buildFileManagerForm();
  } else {
  QMenu *file = OfficeMenu1->addMenu(QStringLiteral("&File"));
  item(file, "mnuSave", QStringLiteral("&Save"), QStringLiteral("Ctrl+S"), [this] { mnuSave_Click(); });
  item(file, "mnuAutoSave", QStringLiteral("Aut&osave quick clip"), QStringLiteral("Ctrl+O"),
       [this] { mnuAutoSave_Click(); });
  item(file, "mnuInfo", QStringLiteral("&Information on file"), QStringLiteral("Ctrl+I"), [this] { mnuInfo_Click(); });
  file->addSeparator();
  item(file, "mnuExit", QStringLiteral("E&xit"), QStringLiteral("Ctrl+Q"), [this] { close(); });
  QMenu *edit = OfficeMenu1->addMenu(QStringLiteral("&Edit"));
  item(edit, "mnuFind", QStringLiteral("&Find/Replace"), QStringLiteral("Ctrl+F"), [this] { mnuFind_Click(); });
  edit->addSeparator();
  item(edit, "mnuViewAndPaste", QStringLiteral("&View/paste    ( Ctrl-Alt-V )"), QString(),
       [this] { mnuViewAndPaste_Click(); });
  edit->addSeparator();
  item(edit, "mnuAllFonts", QStringLiteral("All &fonts    ( Ctrl-0 )"), QString(), [this] { mnuAllFonts_Click(); });
  item(edit, "mnuBackColour", QStringLiteral("&Background colour"), QString(), [this] { mnuBackColour_Click(); });
  QMenu *insert = OfficeMenu1->addMenu(QStringLiteral("&Insert"));
  item(insert, "mnuASCIIChart", QStringLiteral("&ASCII symbol"), QStringLiteral("Shift+F6"),
       [this] { mnuASCIIChart_Click(); });
  insert->addSeparator();
  item(insert, "mnuDate", QStringLiteral("&Date string"), QStringLiteral("Ctrl+D"), [this] { mnuDate_Click(); });
  item(insert, "mnuWordList", QStringLiteral("&Word list"), QStringLiteral("Ctrl+K"), [this] { mnuWordList_Click(); });
  insert->addSeparator();
  item(insert, "mnuTransfer", QStringLiteral("Transfer selected text"), QStringLiteral("F5"),
       [this] { mnuTransfer_Click(); });
  }

  connect(cmdFileSave, &QToolButton::clicked, this, [this] { mnuSave_Click(); });
  connect(cmdAutoSave, &QToolButton::clicked, this, [this] { mnuAutoSave_Click(); });
  connect(cmdFileInfo, &QToolButton::clicked, this, [this] { mnuInfo_Click(); });
  connect(cmdExitProg, &QToolButton::clicked, this, [this] { close(); });
  connect(cmdFind, &QToolButton::clicked, this, [this] { mnuFind_Click(); });
  // The file manager's Font button is its quick font, as Ctrl+1.
  connect(cmdFonts, &QToolButton::clicked, this, [this] {
    if (options_.fileManagerForm) QuickFont();
    else mnuAllFonts_Click();
  });
  connect(cmdSymbol, &QToolButton::clicked, this, [this] { mnuASCIIChart_Click(); });
  connect(cmdDate, &QToolButton::clicked, this, [this] { mnuDate_Click(); });
  connect(cmdWordList, &QToolButton::clicked, this, [this] { mnuWordList_Click(); });
  connect(cmdTransfer, &QToolButton::clicked, this, [this] { mnuTransfer_Click(); });
  connect(cmdCentreOnScreen, &QToolButton::clicked, this, [this] { CentreOnMainWindow(); });
  RichTextBox1->editor()->installEventFilter(this);
  // The windows that insert into the notes find the box under -8.
  sourceCode_ = Host::current().value(QStringLiteral("CallerCode"));
  QPointer<TextControl> notes(RichTextBox1);
  registerTextReceiver(kTopicalNotesCallerCode, [notes] {
    TextReceiver r;
    r.text = notes;
    return r;
  });
  connect(RichTextBox1, &TextControl::Error, this, [this](int, const QString &description) { lastError_ = description; });

  // The notes: the file when nothing is kept from this run, then what was.
  const QString path = notesPath();
  if (options_.fileManagerForm) {
    // The file manager's notes are the file's alone.
    if (!path.isEmpty() && QFileInfo(path).isFile()) loadNotesFile(path);
    WholeTextPath = path;
    TextAltered = 0;
    connect(RichTextBox1->document(), &QTextDocument::contentsChanged, this, [this] {
      if (!loadingNotes_) TextAltered = 1;
    });
  } else if (topicalNotesMemory().isEmpty() && !path.isEmpty() && QFileInfo(path).isFile()) {
    const int format = notesFileIsRtf(path) ? textformat::Rtf : textformat::Plain;
    QString problem;
    if (QFileInfo(path).size() > kLargestNotesFile) {
      unreadable_ = true;
      msgBox(QStringLiteral("The notes file cannot be read and is left as it is:\r\n\r\n") +
                 QDir::toNativeSeparators(path) + QStringLiteral("\r\n\r\nThe file is larger than 64 MB."),
             mb::OkOnly | mb::Exclamation, QString(), this);
    } else if (format == textformat::Plain && fileTextKind(path) == TextFileKind::Binary) {
      unreadable_ = true;
      msgBox(QStringLiteral("The notes file is not a text and is left as it is:\r\n\r\n") + QDir::toNativeSeparators(path),
             mb::OkOnly | mb::Exclamation, QString(), this);
    } else if (!loadTextWhole(*RichTextBox1, path, format, &problem, false) ||
               !(problem = LoadedFileLoss(*RichTextBox1, path, format, false, true)).isEmpty()) {
      // Read only in part, or holding what a save would not give back, the
      // file is kept from any save over it: what the box could not take
      // would be gone.
      unreadable_ = true;
      msgBox(QStringLiteral("The notes file cannot be read and is left as it is:\r\n\r\n") +
                 QDir::toNativeSeparators(path) + QStringLiteral("\r\n\r\n") + problem,
             mb::OkOnly | mb::Exclamation, QString(), this);
    }
  }
  if (!options_.fileManagerForm && !topicalNotesMemory().isEmpty()) {
    RichTextBox1->setRtfSelText(topicalNotesMemory());
    // No file was read this time: what the first reading learnt holds.
    const TopicalNotesFileForm &form = topicalNotesFileForm();
    if (sameStorageFile(form.path, path)) {
      unreadable_ = form.keepFile;
      RichTextBox1->setPlainTextEncoding(form.encoding);
      RichTextBox1->setSavedLineEnd(form.lineEnd);
    }
  }

  setMinimumSize(twipsToPixels(3200), twipsToPixels(2000));
  // The file manager's longer button row sets the narrowest width.
  if (options_.fileManagerForm) setMinimumWidth(std::max(minimumWidth(), layout->minimumSize().width()));
  const int w = role(QStringLiteral("TopicalNotes.Width"), 0).toInt(), h = role(QStringLiteral("TopicalNotes.Height"), 0).toInt();
  if (w > 0 && h > 0) {
    setGeometry(twipsToPixels(QRect(role(QStringLiteral("TopicalNotes.Left"), 0).toInt(),
                                    role(QStringLiteral("TopicalNotes.Top"), 0).toInt(), w, h)));
  } else {
    resize(720, 520);
  }
  FitFormIntoWorkArea(options_.mainWindow ? options_.mainWindow : this, this);
  applyBackColour();
  setWindowTitle(path);
}

QToolButton *frmStoreSelectedText::barButton(const char *name, const QString &caption, const QString &tip, bool inFront) {
  // Small buttons of the bar, each as wide as its caption.
  auto *b = objectNamed(new QToolButton(Picture1), name);
  b->setText(caption);
  b->setToolTip(tip);
  b->setFocusPolicy(Qt::NoFocus);
  auto *bar = static_cast<QHBoxLayout *>(Picture1->layout());
  if (inFront) bar->insertWidget(0, b);
  else bar->addWidget(b);
  return b;
}

QAction *frmStoreSelectedText::menuItem(QMenu *menu, const char *name, const QString &caption, const QString &keys,
                                        std::function<void()> run, bool focusAfter) {
  QAction *a = menu->addAction(caption);
  a->setObjectName(QLatin1String(name));
  if (!keys.isEmpty()) a->setShortcut(QKeySequence(keys));
  a->setShortcutContext(Qt::WindowShortcut);
  connect(a, &QAction::triggered, this, [this, run = std::move(run), focusAfter] {
    run();
    if (focusAfter) RichTextBox1->setFocus();
  });
  return a;
}

frmStoreSelectedText::~frmStoreSelectedText() { unregisterTextReceiver(kTopicalNotesCallerCode); }

void frmStoreSelectedText::changeEvent(QEvent *event) {
  QDialog::changeEvent(event);
  if (event->type() != QEvent::ActivationChange || closed_) return;
  // A window the notes opened over themselves (small strings, the
  // clipboard view, the word list) takes the activation while it serves
  // the notes; only another window of the program ends their turn.
  const bool serving = isActiveWindow() || (QApplication::activeModalWidget() && QApplication::activeModalWidget() != this);
  Host::current().setValue(QStringLiteral("CallerCode"), serving ? kTopicalNotesCallerCode : 0);
}

QString frmStoreSelectedText::notesPath() const { return role(kFileRole).toString(); }

void frmStoreSelectedText::applyBackColour() {
  const QVariant v = role(kBackColourRole);
  if (!v.isValid() || v.toString().isEmpty()) return;
  const QColor c = fromBgr(long(v.toLongLong()));
  for (QWidget *w : {static_cast<QWidget *>(RichTextBox1->editor()), static_cast<QWidget *>(lblLeftMargin)}) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, c);
    p.setColor(QPalette::Window, c);
    w->setPalette(p);
  }
}

void frmStoreSelectedText::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  // Once a showing: the window's own dialogs give the focus back without
  // taking the source's selection in a second time.
  if (!takenIn_) {
    takenIn_ = true;
    TakeInSelection();
  }
}

void frmStoreSelectedText::TakeInSelection() {
  TextControl *source = options_.source ? options_.source() : nullptr;
  if (source && source->selLength() > 0) {
    const QByteArray rtf = source->rtfSelText();
    const QString plain = source->selText();
    if (options_.fileManagerForm) {
      storeSelectionAtTop(*RichTextBox1, rtf, source->selLength());
      // The stored selection is not in the file yet: closing asks.
      TextAltered = 1;
    } else {
      RichTextBox1->setSelStart(0);
      RichTextBox1->setRtfSelText(rtf);
      // Behind the selection as the box counts it: a character beyond the
      // Basic Multilingual Plane is one place and two string units.
      RichTextBox1->setSelStart(StringPositions::length(plain));
      RichTextBox1->setSelText(QStringLiteral("\r\n\r\n"));
      RichTextBox1->setSelStart(0);
    }
    if (options_.moveMode) {
      source->setSelText(QString());
      if (options_.sourceAltered) options_.sourceAltered();
    }
  }
  if (!options_.fileManagerForm) RichTextBox1->setSelStart(0);
  RichTextBox1->setFocus();
}

void frmStoreSelectedText::mnuTransfer_Click() {
  if (RichTextBox1->selLength() <= 0) return;
  TextControl *source = options_.source ? options_.source() : nullptr;
  if (!source) return;
  source->setRtfSelText(RichTextBox1->rtfSelText());
  if (options_.sourceAltered) options_.sourceAltered();
}

bool frmStoreSelectedText::writeNotes(const QString &path, QString *reason) {
  lastError_.clear();
  if (RichTextBox1->save(path, notesFileIsRtf(path) ? textformat::Rtf : textformat::Plain)) return true;
  if (reason) *reason = lastError_;
  return false;
}

void frmStoreSelectedText::mnuSave_Click() {
  if (options_.fileManagerForm) {
    SaveText();
    return;
  }
  const QString folder = QDir::currentPath();
  std::optional<QString> chosen;
  if (options_.askSaveName) {
    chosen = options_.askSaveName(QStringLiteral("Save text contents to disk"), QStringLiteral("*.rtf"), notesPath());
  } else {
    FileDialogRequest ask;
    ask.kind = FileDialogRequest::Save;
    ask.title = QStringLiteral("Save text contents to disk");
    ask.fileName = notesPath();
    ask.filters = QStringList{QStringLiteral("*.rtf (*.rtf)")};
    chosen = RunFileDialog(ask);
  }
  QDir::setCurrent(folder);
  if (!chosen || chosen->isEmpty()) return;
  if (unreadable_ && sameStorageFile(*chosen, notesPath())) {
    msgBox(QStringLiteral("The notes were not saved over a file that could not be read:\r\n\r\n") +
               QDir::toNativeSeparators(*chosen),
           mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  QString reason;
  // A new name is created as well as an existing one written.
  if (!writeNotes(*chosen, &reason)) {
    msgBox(QStringLiteral("Cannot save this file :\r\n\r\n") + QDir::toNativeSeparators(*chosen) +
               (reason.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + reason),
           mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  setRole(kFileRole, *chosen);
  unreadable_ = false;
  setWindowTitle(*chosen);
}

void frmStoreSelectedText::mnuAutoSave_Click() {
  const bool on = role(kAutoSaveRole, 0).toInt() == 1;
  if (options_.fileManagerForm) {
    const int answer = msgBox(QStringLiteral("Autosave text file on closing window ?\r\n\r\nCurrent value = ") +
                                  (on ? QStringLiteral("YES") : QStringLiteral("NO")) +
                                  QStringLiteral("\r\n\r\nN.B.: No overwrite warning will be given.\r\n"),
                              mb::YesNo | mb::Question, QString(), this);
    setRole(kAutoSaveRole, answer == mb::Yes ? 1 : 0);
    return;
  }
  const int answer = msgBox(QStringLiteral("Autosave text contents on closing window?\r\n\r\nCurrent value = ") +
                                (on ? QStringLiteral("YES") : QStringLiteral("NO")) + QStringLiteral("\r\n"),
                            mb::YesNo | mb::Question, QString(), this);
  setRole(kAutoSaveRole, answer == mb::Yes ? 1 : 0);
}

void frmStoreSelectedText::mnuInfo_Click() {
  if (options_.fileManagerForm && !QFileInfo(notesPath()).isFile()) {
    msgBox(QStringLiteral("Text not saved yet."), mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  ShowFileInformation(notesPath(), this);
}

void frmStoreSelectedText::mnuFind_Click() {
  QString find = RichTextBox1->selText();
  if (find.isEmpty()) find = role(QStringLiteral("LastFindString")).toString();
  frmFindReplace::showModal(RichTextBox1->editor(), find, this);
  RichTextBox1->setFocus();
}

void frmStoreSelectedText::mnuAllFonts_Click() {
  bool ok = false;
  const QFont chosen = QFontDialog::getFont(&ok, RichTextBox1->editor()->currentFont(), this);
  if (!ok || chosen.family().isEmpty()) return;
  RichTextBox1->setFontName(chosen.family());
  if (chosen.pointSizeF() > 0) RichTextBox1->setFontSize(chosen.pointSizeF());
  RichTextBox1->setFontBold(chosen.bold() ? 1 : 0);
  RichTextBox1->setFontItalic(chosen.italic() ? 1 : 0);
  RichTextBox1->setFontUnderline(chosen.underline() ? 1 : 0);
  RichTextBox1->setFontStrikethru(chosen.strikeOut() ? 1 : 0);
}

void frmStoreSelectedText::mnuBackColour_Click() {
  long colour = long(role(kBackColourRole, 0xFFFFFF).toLongLong());
  if (!ChooseColourSetting(this, true, colour)) return;
  setRole(kBackColourRole, qint64(colour));
  applyBackColour();
}

void frmStoreSelectedText::mnuDate_Click() {
  if (const QString date = frmDateType::chooseText(this); !date.isEmpty()) RichTextBox1->setSelText(date);
  RichTextBox1->setFocus();
}

void frmStoreSelectedText::mnuViewAndPaste_Click() {
  // Retrieve goes in at the notes' caret: the viewer's host mode -8 names
  // the box registered under -8 (a caller code of -8 would have the
  // opener paste by itself).
  showClipboardViewerFor(0, kTopicalNotesCallerCode);
  Host::current().setValue(QStringLiteral("CallerCode"), kTopicalNotesCallerCode);
  RichTextBox1->setFocus();
}

void frmStoreSelectedText::mnuASCIIChart_Click() {
  Host &h = Host::current();
  h.setValue(QStringLiteral("SymbolTarget"), kTopicalNotesCallerCode);
  h.setValue(QStringLiteral("SymbolInsertTarget"), QVariant::fromValue<QObject *>(RichTextBox1));
  // The notes take the table's font along with the character.
  const QVariant inFont = h.value(QStringLiteral("CharBoxInsertsInFont"));
  h.setValue(QStringLiteral("CharBoxInsertsInFont"), 1);
  h.showCharacterTable();
  h.setValue(QStringLiteral("CharBoxInsertsInFont"), inFont);
  h.setValue(QStringLiteral("SymbolInsertTarget"), QVariant());
  h.setValue(QStringLiteral("CallerCode"), kTopicalNotesCallerCode);
  RichTextBox1->setFocus();
}

void frmStoreSelectedText::mnuWordList_Click() {
  if (RichTextBox1->selLength() > 0) SendSelectionToWordList();
  else InsertFromWordList();
}

void frmStoreSelectedText::SendSelectionToWordList() {
  RichTextBox1->setFocus();
  // At most the first 1024 characters (the file manager's: 128), a piece a
  // line.
  Host &h = Host::current();
  const QString waiting = h.value(QStringLiteral("HeldWordListText")).toString() +
                          wordListLinesOfSelection(RichTextBox1->selText().left(options_.fileManagerForm ? 128 : 1024));
  h.setValue(QStringLiteral("HeldWordListText"), waiting);
  h.setValue(QStringLiteral("WordListPick"), QString());
  h.showWordList();
  h.setValue(QStringLiteral("WordListPick"), QString());
  h.setValue(QStringLiteral("CallerCode"), kTopicalNotesCallerCode);
  RichTextBox1->setFocus();
}

void frmStoreSelectedText::InsertFromWordList() {
  Host &h = Host::current();
  h.setValue(QStringLiteral("WordListPick"), QString());
  h.setValue(QStringLiteral("CallerCode"), kTopicalNotesCallerCode);
  h.showWordList();
  const QString pick = h.value(QStringLiteral("WordListPick")).toString();
  h.setValue(QStringLiteral("WordListPick"), QString());
  h.setValue(QStringLiteral("CallerCode"), kTopicalNotesCallerCode);
  if (!pick.isEmpty()) {
    RichTextBox1->setFontItalic(0);
    RichTextBox1->setFontBold(0);
    RichTextBox1->setSelText(pick);
  }
  RichTextBox1->setFocus();
}

void frmStoreSelectedText::EnterBrackets(int pair) {
  static const char16_t *const kPairs[] = {u"//", u"[]", u"{}", u"\u201C\u201D"};
  if (pair >= 0 && pair < 4 && RichTextBox1->selLength() == 0) {
    RichTextBox1->setFontItalic(0);
    RichTextBox1->setFontUnderline(0);
    RichTextBox1->setFontBold(0);
    const int at = RichTextBox1->selStart();
    RichTextBox1->setSelText(QString::fromUtf16(kPairs[pair]));
    RichTextBox1->setSelStart(at + 1);
  }
  RichTextBox1->setFocus();
}

void frmStoreSelectedText::SwapCharacters() { SwapCharactersAtCaret(*RichTextBox1); }

void frmStoreSelectedText::ToggleBold() { RichTextBox1->setFontBold(RichTextBox1->fontBold() ? 0 : 1); }
void frmStoreSelectedText::ToggleItalic() { RichTextBox1->setFontItalic(RichTextBox1->fontItalic() ? 0 : 1); }
void frmStoreSelectedText::ToggleUnderline() { RichTextBox1->setFontUnderline(RichTextBox1->fontUnderline() ? 0 : 1); }
void frmStoreSelectedText::ToggleStrikethrough() {
  RichTextBox1->setFontStrikethru(RichTextBox1->fontStrikethru() ? 0 : 1);
}

void frmStoreSelectedText::UpperCaseSelection() {
  const int at = RichTextBox1->selStart(), n = RichTextBox1->selLength();
  if (n <= 0) return;
  RichTextBox1->setSelText(RichTextBox1->selText().toUpper());
  RichTextBox1->setSelStart(at);
  RichTextBox1->setSelLength(n);
}

void frmStoreSelectedText::LowerCaseSelection() {
  const int at = RichTextBox1->selStart(), n = RichTextBox1->selLength();
  if (n <= 0) return;
  RichTextBox1->setSelText(RichTextBox1->selText().toLower());
  RichTextBox1->setSelStart(at);
  RichTextBox1->setSelLength(n);
}

void frmStoreSelectedText::ClearCharacterFormatting() {
  RichTextBox1->setFontItalic(0);
  RichTextBox1->setFontUnderline(0);
  RichTextBox1->setFontStrikethru(0);
  RichTextBox1->setFontBold(0);
  RichTextBox1->setBaseLine(0);
  if (options_.fileManagerForm) {
    // The selection's own colours and style go back to plain black on white.
    RichTextBox1->setForeColor(0x000000);
    RichTextBox1->setTextBkColor(0xFFFFFF);
    RichTextBox1->setSmallCaps(0);
    return;
  }
  QPalette p = RichTextBox1->editor()->palette();
  p.setColor(QPalette::Base, Qt::white);
  RichTextBox1->editor()->setPalette(p);
}

void frmStoreSelectedText::CentreOnMainWindow() {
  QWidget *main = options_.mainWindow;
  if (!main) return;
  if (isMaximized()) showNormal();
  const QRect m = main->frameGeometry();
  const int h = m.height() * 95 / 100, w = m.width() * 95 / 100;
  setGeometry(m.left() + (m.width() - w) / 2, m.top() + (m.height() - h) / 2, w, h);
}

bool frmStoreSelectedText::handleKey(QKeyEvent *key) {
  const Qt::KeyboardModifiers mods = key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
  const int k = key->key();
  const bool ctrl = mods == Qt::ControlModifier, alt = mods == Qt::AltModifier;
  const bool ctrlShift = mods == (Qt::ControlModifier | Qt::ShiftModifier);
  const bool ctrlAlt = mods == (Qt::ControlModifier | Qt::AltModifier);
  if (k == Qt::Key_F10 && mods == Qt::NoModifier) return mnuSave_Click(), true;
  if (ctrl && k == Qt::Key_0) return mnuAllFonts_Click(), true;
  if (alt && k == Qt::Key_A) return EnterBrackets(3), true;
  if (ctrlShift) {
    const int digit = shiftedDigitKey(*key);
    if (digit >= 7 && digit <= 9) return EnterBrackets(digit - 7), true;
  }
  if (ctrlShift && k == Qt::Key_B) return ToggleBold(), true;
  if (ctrlShift && k == Qt::Key_I) return ToggleItalic(), true;
  if (ctrlShift && k == Qt::Key_U) return ToggleUnderline(), true;
  if (ctrlShift && k == Qt::Key_X) return ToggleStrikethrough(), true;
  if (ctrlShift && k == Qt::Key_Home) return ClearCharacterFormatting(), true;
  if (alt && k == Qt::Key_Right) return UpperCaseSelection(), true;
  if (alt && k == Qt::Key_Left) return LowerCaseSelection(), true;
  if (alt && k == Qt::Key_S) return SwapCharacters(), true;
  if (alt && (k == Qt::Key_Down || k == Qt::Key_Up)) {
    // Alt+Down raises, Alt+Up lowers, by the program's raise offset.
    const int offset = role(QStringLiteral("RaiseLowerOffset"), 0).toInt();
    RichTextBox1->setBaseLine(k == Qt::Key_Down ? offset : -offset);
    return true;
  }
  if ((ctrl || ctrlAlt) && k == Qt::Key_L && options_.mainWindow) return DockFormLeftOfMain(options_.mainWindow, this, 1), true;
  if ((ctrl || ctrlAlt) && k == Qt::Key_R && options_.mainWindow)
    return DockFormRightOfMain(options_.mainWindow, this, 1), true;
  if (ctrlShift && k == Qt::Key_L && options_.mainWindow) return DockFormLeftOfMain(options_.mainWindow, this, 0), true;
  if (ctrlShift && k == Qt::Key_R && options_.mainWindow) return DockFormRightOfMain(options_.mainWindow, this, 0), true;
  if (ctrlShift && k == Qt::Key_F2) return CentreFormOnMain(this, 1), true;
  Host &h = Host::current();
  const bool plain = mods == Qt::NoModifier, enter = k == Qt::Key_Return || k == Qt::Key_Enter;
  if (ctrlAlt && k == Qt::Key_V) return mnuViewAndPaste_Click(), true;
  if (ctrl && k == Qt::Key_W) return h.showWebsiteList(), true;
  if (plain && k == Qt::Key_F7) return h.showWallpaper(), true;
  if (plain && k == Qt::Key_F11) return h.showClock(), true;
  if (alt && k == Qt::Key_F10) return h.showCustomPrograms(), true;
  if ((ctrlShift || alt) && enter) {
    // The Ctrl-Shift-Return and the Alt-Return strings, each with a line end.
    RichTextBox1->setSelText(role(ctrlShift ? QStringLiteral("ReturnString2") : QStringLiteral("ReturnString3")).toString() +
                             QStringLiteral("\r\n"));
    return true;
  }
  if ((ctrlShift && k == Qt::Key_F9) || (ctrlAlt && k == Qt::Key_X)) return ExploreFolder(h.activeDocumentFolder(), this), true;
  if (ctrlAlt && k == Qt::Key_D) return ToggleDesktop(), true;
  if (alt && k == Qt::Key_U) {
    if (options_.showUrlInSelection) options_.showUrlInSelection(*RichTextBox1);
    else h.showOptionUnavailable();
    return true;
  }
  return false;
}

bool frmStoreSelectedText::eventFilter(QObject *watched, QEvent *event) {
  if (watched == RichTextBox1->editor() && event->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(event);
    if (options_.fileManagerForm ? handleFileManagerKey(key) : handleKey(key)) return true;
    if (key->key() == Qt::Key_Tab && key->modifiers() == Qt::NoModifier && RichTextBox1->selLength() > 0) {
      RichTextBox1->setSelLength(0);
      RichTextBox1->setSelText(QStringLiteral("\t"));
      return true;
    }
    const QString typed = key->text();
    if ((typed == QLatin1String("\"") || typed == QLatin1String("'")) &&
        role(QStringLiteral("SmartQuotesWhenTyping"), 0).toInt() == 1) {
      const QString text = RichTextBox1->text();
      const int at = RichTextBox1->selStart();
      // The caret counts a character beyond the Basic Multilingual Plane
      // once, the string twice.
      const qsizetype index = StringPositions(text).index(at);
      const QChar before = index > 0 && index <= text.size() ? text.at(index - 1) : QChar();
      const bool dbl = typed == QLatin1String("\"");
      static const QString kOpeners = QStringLiteral(" ([\t\n\f\r");
      const bool opening = at == 0 || kOpeners.contains(before) ||
                           (dbl ? (before == u'\'' || before == QChar(0x2018)) : (before == u'"' || before == QChar(0x201C)));
      const QChar quote = dbl ? QChar(opening ? 0x201C : 0x201D) : QChar(opening ? 0x2018 : 0x2019);
      RichTextBox1->setSelText(QString(quote));
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmStoreSelectedText::resizeEvent(QResizeEvent *event) { QDialog::resizeEvent(event); }

void frmStoreSelectedText::keepOnClose() {
  Host::current().setValue(QStringLiteral("CallerCode"), sourceCode_);
  const QRect twips = pixelsToTwips(geometry());
  setRole(QStringLiteral("TopicalNotes.Left"), twips.left());
  setRole(QStringLiteral("TopicalNotes.Top"), twips.top());
  setRole(QStringLiteral("TopicalNotes.Width"), twips.width());
  setRole(QStringLiteral("TopicalNotes.Height"), twips.height());
  if (options_.fileManagerForm) {
    setRole(QStringLiteral("TopicalNotes.Zoom"), RichTextBox1->zoomFactor());
    setRole(QStringLiteral("TopicalNotes.ViewMode"), RichTextBox1->viewMode() == TextControl::PageView ? 2 : 0);
    Host::current().setValue(QStringLiteral("ActiveEditorCode"), 3);
    // A close box already saved or asked; a window ended otherwise saves
    // what it can.
    if (!closeSettled_ && TextAltered == 1 && role(kAutoSaveRole, 0).toInt() == 1 && !unreadable_ && autosaveMayWrite())
      SaveNotesText();
    return;
  }
  RichTextBox1->hide();
  RichTextBox1->selectAll();
  topicalNotesMemory() = RichTextBox1->rtfSelText();
  const QString path = notesPath();
  topicalNotesFileForm() = {path, unreadable_, RichTextBox1->plainTextEncoding(), RichTextBox1->savedLineEnd()};
  if (role(kAutoSaveRole, 0).toInt() != 1) return;
  if (unreadable_) {
    msgBox(QStringLiteral("The notes were not saved over a file that could not be read:\r\n\r\n") +
               QDir::toNativeSeparators(path),
           mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  QString reason;
  if (!writeNotes(path, &reason))
    msgBox(QStringLiteral("The notes could not be saved automatically:\r\n\r\n") + QDir::toNativeSeparators(path) +
               (reason.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + reason),
           mb::OkOnly | mb::Exclamation, QString(), this);
}

void frmStoreSelectedText::closeEvent(QCloseEvent *event) {
  // Altered notes are saved when autosave is on; notes still unsaved then
  // (autosave off, a failed write, only the selection written, a file that
  // could not be read) are asked about: Cancel keeps the window open, and a
  // save that failed too.
  if (!closed_ && options_.fileManagerForm && TextAltered == 1) {
    if (role(kAutoSaveRole, 0).toInt() == 1 && autosaveMayWrite()) SaveNotesText();
    if (TextAltered == 1 && AskSaveAltered() < 0) {
      event->ignore();
      return;
    }
    closeSettled_ = true;
  }
  if (!closed_) {
    closed_ = true;
    keepOnClose();
  }
  QDialog::closeEvent(event);
}

void frmStoreSelectedText::reject() {
  // Esc and the like close the way the close box does, with its question.
  if (options_.fileManagerForm && !closed_ && !rejecting_) {
    rejecting_ = true;
    close();
    rejecting_ = false;
    return;
  }
  QDialog::reject();
}

void frmStoreSelectedText::showModal(const TopicalNotesOptions &options, QWidget *parent) {
  frmStoreSelectedText window(options, parent);
  // Taken in as it first shows, before the window's own dialogs can open.
  window.takenIn_ = true;
  window.TakeInSelection();
  runModal(window);
  if (!window.closed_) {
    window.closed_ = true;
    window.keepOnClose();
  }
}

}  // namespace vh

#include "moc_topical_notes_window.cpp"
