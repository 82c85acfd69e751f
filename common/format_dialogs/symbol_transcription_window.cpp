#include "common/format_dialogs/symbol_transcription_window.h"

#include <QCheckBox>
#include <algorithm>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextTable>
#include <QTimer>
#include <QTextEdit>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/launcher.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/widgets/text_control.h"
#include "common/core/tree_file_picker.h"
#include "common/file_dialogs/file_information_window.h"
#include "common/text_windows/character_table.h"

namespace vh {

namespace {

// A bound settings role, else a value kept while the program runs.
QVariant kept(const char *role, const QVariant &fallback) {
  const Host &h = Host::current();
  const QString name = QLatin1String(role);
  return h.hasSetting(name) ? h.setting(name, fallback) : h.value(name, fallback);
}
void keep(const char *role, const QVariant &v) {
  Host &h = Host::current();
  const QString name = QLatin1String(role);
  if (h.hasSetting(name))
    h.setSetting(name, v);
  else
    h.setValue(name, v);
}
int zoomKept() { return kept("SymbolTables.Zoom", 0).toInt(); }

std::function<void(QWidget *)> &smallStringsOpener() {
  static std::function<void(QWidget *)> opener;
  return opener;
}
std::function<void(QWidget *)> &helpOpener() {
  static std::function<void(QWidget *)> opener;
  return opener;
}
std::function<bool()> &insertsWhileTranscribing() {
  static std::function<bool()> rule;
  return rule;
}
bool &infoInBox() {
  static bool inBox = false;
  return inBox;
}
frmSymbolTables::FilePicker &filePicker() {
  static frmSymbolTables::FilePicker picker;
  return picker;
}

}  // namespace

int SymbolZoomIn(int zoom) { return zoom < 375 ? zoom + 25 : zoom; }
int SymbolZoomOut(int zoom) { return zoom > 35 ? zoom - 25 : zoom; }

QString SymbolFileInfoText(const QString &path, const QDateTime &now) {
  const QFileInfo f(path);
  const bool exists = f.isFile();
  QStringList lines;
  lines << QStringLiteral("File:     ") + f.fileName()
        << QStringLiteral("Path:   ") + QDir::toNativeSeparators(f.absolutePath() + QLatin1Char('/')) << QString()
        << QStringLiteral("Saved: ") +
               (exists ? formatDateTime(f.lastModified(), QStringLiteral("dd.mm.yyyy hh:mm:ss")) : QString())
        << QStringLiteral("Size:     ") + (exists ? formatNumber(double(f.size()), QStringLiteral("###,###,###")) : QString())
        << QString() << QStringLiteral("Time:  ") + now.time().toString(QStringLiteral("hh:mm:ss"))
        << QStringLiteral("Date:   ") + formatDateTime(now, QStringLiteral("dddd, d mmmm yyyy"));
  return lines.join(QStringLiteral("\r\n"));
}

// The window's colours are Windows colour numbers (blue in the high byte).
static QColor fromColourNumber(long n) { return QColor(int(n & 0xFF), int((n >> 8) & 0xFF), int((n >> 16) & 0xFF)); }
QColor TranscriptionFocusColour() { return fromColourNumber(12640511); }
QColor TranscriptionOpeningColour() { return fromColourNumber(16055807); }

frmSymbolTables::frmSymbolTables(TextControl *target, int callerCode, QWidget *parent)
    : SymbolTablesWindow(parent), CallerCode(callerCode), target_(target) {
  auto *layout = static_cast<QVBoxLayout *>(this->layout());
  auto *boxes = new QHBoxLayout;
  cmdPhonetic = objectNamed(new QPushButton(QStringLiteral("Phonetic"), this), "cmdPhonetic");
  cmdPhonological = objectNamed(new QPushButton(QStringLiteral("Phonological"), this), "cmdPhonological");
  txtBoxPhonetic = objectNamed(new TextControl(this), "txtBoxPhonetic");
  txtBoxPhonological = objectNamed(new TextControl(this), "txtBoxPhonological");
  for (TextControl *box : {txtBoxPhonetic, txtBoxPhonological}) {
    box->setMaximumHeight(90);
    box->editor()->installEventFilter(this);
  }
  boxes->addWidget(cmdPhonetic);
  boxes->addWidget(txtBoxPhonetic, 1);
  boxes->addWidget(cmdPhonological);
  boxes->addWidget(txtBoxPhonological, 1);
  layout->addLayout(boxes);
  auto *options = new QHBoxLayout;
  chkMakeTranscription =
      objectNamed(new QCheckBox(QStringLiteral("Make transcription, then copy"), this), "chkMakeTranscription");
  cmdSmallStrings = objectNamed(new QPushButton(QStringLiteral("&Small strings option"), this), "cmdSmallStrings");
  cmdHelp = objectNamed(new QPushButton(QStringLiteral("&Help"), this), "cmdHelp");
  options->addWidget(chkMakeTranscription);
  options->addStretch(1);
  options->addWidget(cmdSmallStrings);
  options->addWidget(cmdHelp);
  layout->addLayout(options);
  // The table is read, never written: the keys move the caret over it,
  // typing and the edit menu leave it as it is, and the right button
  // inserts the chosen cell.
  QTextEdit *table = ThisTextCtrl->editor();
  table->setReadOnly(true);
  table->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  table->setContextMenuPolicy(Qt::PreventContextMenu);
  Frame1 = objectNamed(new QFrame(this), "Frame1");
  Frame1->setAutoFillBackground(true);
  auto *frameLayout = new QVBoxLayout(Frame1);
  frameLayout->setContentsMargins(0, 0, 0, 0);
  frameLayout->addWidget(ThisTextCtrl);
  layout->addWidget(Frame1, 1);

  auto command = [this](QMenu *menu, const char *name, const QString &caption, const QString &key,
                        std::function<void()> handler) {
    QAction *a = addMenuCommand(menu, name, caption, key, std::move(handler));
    // The window's own keys, not the main window's while it is open.
    a->setShortcutContext(Qt::WindowShortcut);
    addAction(a);
  };
  command(mnuFile, "mnuGetFile", QStringLiteral("&Get file"), QStringLiteral("Ctrl+O"), [this] { GetFile(); });
  command(mnuFile, "mnuInfo", QStringLiteral("I&nfo"), QStringLiteral("Ctrl+I"), [this] { Info(); });
  command(mnuFile, "mnuSmallStrings", QStringLiteral("&Small strings option"), QStringLiteral("F3"), [this] { ShowSmallStrings(); });
  command(mnuFile, "mnuHelp", QStringLiteral("&Help"), QStringLiteral("F1"), [this] { Help(); });
  command(mnuFile, "mnuExit", QStringLiteral("E&xit"), QString(), [this] { close(); });
  command(mnuEdit, "mnuInsertSymbol", QStringLiteral("Insert &symbol"), QStringLiteral("F6"), [this] { InsertSymbol(); });
  command(mnuEdit, "mnuGetAscii", QStringLiteral("&Get Ascii character"), QStringLiteral("Shift+F6"), [this] { GetAsciiCharacter(); });
  command(mnuEdit, "mnuBackOne", QStringLiteral("&Back one"), QStringLiteral("F4"), [this] { MoveInText(-1); });
  command(mnuEdit, "mnuForwardOne", QStringLiteral("&Forward one"), QStringLiteral("Ctrl+F4"), [this] { MoveInText(1); });
  command(mnuEdit, "mnuDeleteCharacter", QStringLiteral("&Delete character"), QStringLiteral("Shift+Del"), [this] { DeleteCharacter(); });
  QMenu *display = menuBar->addMenu(QStringLiteral("&Display"));
  display->setObjectName(QStringLiteral("mnuDisplay"));
  command(display, "mnuZoomIn", QStringLiteral("Zoom &in"), QStringLiteral("F8"), [this] { ZoomIn(); });
  command(display, "mnuZoomOut", QStringLiteral("Zoom &out"), QStringLiteral("Ctrl+F8"), [this] { ZoomOut(); });

  // The row of buttons beside the check box runs the same commands.
  const struct {
    const char *name, *caption, *command;
  } buttons[] = {{"cmdInsert", "Insert", "mnuInsertSymbol"}, {"cmdGetAscii", "Ascii", "mnuGetAscii"},
                 {"cmdGetFile", "Get file", "mnuGetFile"},   {"cmdInfo", "Info", "mnuInfo"},
                 {"cmdZoomIn", "Zoom in", "mnuZoomIn"},      {"cmdZoomOut", "Zoom out", "mnuZoomOut"},
                 {"cmdExitProg", "Exit", "mnuExit"}};
  for (const auto &b : buttons) {
    QAction *runs = findChild<QAction *>(QLatin1String(b.command));
    if (!runs) continue;
    auto *button = objectNamed(new QPushButton(QLatin1String(b.caption), this), b.name);
    button->setToolTip(QString(runs->text()).remove(QLatin1Char('&')));
    button->setAutoDefault(false);
    options->insertWidget(options->count() - 2, button);
    connect(button, &QPushButton::clicked, runs, &QAction::trigger);
  }

  connect(cmdPhonetic, &QPushButton::clicked, this, &frmSymbolTables::cmdPhonetic_Click);
  connect(cmdPhonological, &QPushButton::clicked, this, &frmSymbolTables::cmdPhonological_Click);
  connect(cmdSmallStrings, &QPushButton::clicked, this, [this] { ShowSmallStrings(); });
  connect(cmdHelp, &QPushButton::clicked, this, [this] { Help(); });

  // Form_Load: the table, the check box and the zoom from the settings.
  // Empty panes would look like a table of nothing: a missing file is named.
  if (const QString file = kept("SymbolTables.Path", QString()).toString();
      !LoadSymbolTableFile(file) && !QFileInfo(file).isFile())
    ShowCannotLocate(file, CannotLocateForm::Brief);
  // The caret starts near the top; in a table, its first cell is chosen.
  {
    QTextCursor c(ThisTextCtrl->document());
    c.setPosition(std::clamp(2, 0, std::max(0, ThisTextCtrl->document()->characterCount() - 1)));
    if (QTextTable *first = c.currentTable()) {
      const QTextTableCell cell = first->cellAt(0, 0);
      c.setPosition(cell.firstCursorPosition().position());
      c.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    }
    ThisTextCtrl->editor()->setTextCursor(c);
  }
  MakeTranscription = kept("SymbolTables.MakeTranscription", 0).toInt() == 1 ? 1 : 0;
  chkMakeTranscription->setChecked(MakeTranscription == 1);
  connect(chkMakeTranscription, &QCheckBox::toggled, this, &frmSymbolTables::chkMakeTranscription_Click);
  if (zoomKept() <= 0) keep("SymbolTables.Zoom", 100);
  ThisTextCtrl->setZoomFactor(zoomKept());
  // Small strings and help are the word processor's.
  const bool smallStrings = bool(smallStringsOpener()), help = bool(helpOpener());
  cmdSmallStrings->setVisible(smallStrings);
  cmdHelp->setVisible(help);
  if (QAction *a = findChild<QAction *>(QStringLiteral("mnuSmallStrings"))) a->setVisible(smallStrings);
  if (QAction *a = findChild<QAction *>(QStringLiteral("mnuHelp"))) a->setVisible(help);
  LayoutTranscriptionBoxes();
  ApplyWindowStyle(this);
  const TwipsRect keptPlace{kept("SymbolTables.Left", 0).toInt(), kept("SymbolTables.Top", 0).toInt(),
                            kept("SymbolTables.Width", 0).toInt(), kept("SymbolTables.Height", 0).toInt()};
  const QRect screenArea = screen() ? screen()->geometry() : QRect(0, 0, 1280, 720);
  applyPlacement(this, SymbolTablesPlace(keptPlace, pixelsToTwips(screenArea.width()), pixelsToTwips(screenArea.height())));
  if (QWidget *main = Host::current().mainWindow()) FitFormIntoWorkArea(main, this);
}

TwipsRect SymbolTablesPlace(const TwipsRect &kept, int screenWidth, int screenHeight) {
  TwipsRect r = kept;
  if (r.width < 1200) r.width = 9588;
  if (r.height < 1200) r.height = 7548;
  if (r.top >= screenHeight - 240) r.top = 360;
  if (r.left >= screenWidth - 240) r.left = 360;
  return r;
}

void frmSymbolTables::setSmallStringsOpener(std::function<void(QWidget *owner)> opener) {
  smallStringsOpener() = std::move(opener);
}

void frmSymbolTables::setHelpOpener(std::function<void(QWidget *owner)> opener) { helpOpener() = std::move(opener); }

void frmSymbolTables::setFilePicker(FilePicker picker) { filePicker() = std::move(picker); }

void frmSymbolTables::setInfoInBox(bool inBox) { infoInBox() = inBox; }

void frmSymbolTables::setInsertsWhileTranscribing(std::function<bool()> rule) {
  insertsWhileTranscribing() = std::move(rule);
}

void frmSymbolTables::ShowSmallStrings() {
  // The caller code stays: the box the symbol tables serve gets the entry.
  if (!smallStringsOpener()) return;
  smallStringsOpener()(this);
  // Back from the modal list this window is active again.
  Form_Activate();
}

bool frmSymbolTables::event(QEvent *e) {
  const bool handled = SymbolTablesWindow::event(e);
  if (e->type() == QEvent::WindowActivate && !FirstActivation) Form_Activate();
  return handled;
}

void frmSymbolTables::showModal(TextControl *target, int callerCode, QWidget *parent) {
  frmSymbolTables w(target, callerCode, parent);
  w.Form_Activate();
  runModal(w);
}

bool frmSymbolTables::servesText() const {
  return Host::current().DialogResult <= 9 && CallerCode == 0 && target_;
}

void frmSymbolTables::setBoxColour(TextControl *box, const QColor &colour) {
  QPalette p = box->editor()->palette();
  p.setColor(QPalette::Base, colour);
  box->editor()->setPalette(p);
}

void frmSymbolTables::Form_Activate() {
  if (FirstActivation) {
    FirstActivation = false;
    if (MakeTranscription == 1) {
      txtBoxPhonetic->editor()->setFocus();
      setBoxColour(txtBoxPhonetic, TranscriptionOpeningColour());
    } else {
      ThisTextCtrl->editor()->setFocus();
    }
    return;
  }
  ThisTextCtrl->editor()->setFocus();
}

void frmSymbolTables::chkMakeTranscription_Click() {
  MakeTranscription = chkMakeTranscription->isChecked() ? 1 : 0;
  keep("SymbolTables.MakeTranscription", MakeTranscription);
  if (MakeTranscription == 1 && !FirstActivation) {
    txtBoxPhonetic->editor()->setFocus();
    setBoxColour(txtBoxPhonetic, TranscriptionOpeningColour());
  }
}

void frmSymbolTables::InsertChosenSymbol() { insertSymbolFragment(ThisTextCtrl->editor()->textCursor().selection()); }

void frmSymbolTables::insertSymbolFragment(const QTextDocumentFragment &symbol) {
  if (symbol.isEmpty()) return;
  const bool always = insertsWhileTranscribing() && insertsWhileTranscribing()();
  if (servesText() && (MakeTranscription == 0 || always)) {
    target_->editor()->textCursor().insertFragment(symbol);
    target_->setDataChanged(true);
  }
  for (TextControl *box : {txtBoxPhonetic, txtBoxPhonological}) box->editor()->textCursor().insertFragment(symbol);
}

// A character of the code page goes where a table symbol goes, in the
// font chosen in the character table.
void frmSymbolTables::GetAsciiCharacter() {
  CharacterTableOptions options;
  if (target_) options.targetFont = target_->fontName();
  options.insertInFont = [this](const QString &character, const QString &font) {
    QTextDocument scratch;
    QTextCursor c(&scratch);
    QTextCharFormat format;
    if (!font.isEmpty()) format.setFontFamilies({font});
    c.insertText(character, format);
    insertSymbolFragment(QTextDocumentFragment(&scratch));
  };
  frmASCIIBox::ask(std::move(options), this);
}

void frmSymbolTables::InsertIntoTextNow() {
  MakeTranscriptionCopy = MakeTranscription;
  MakeTranscription = 0;
  InsertSymbol();
}

void frmSymbolTables::sendBox(TextControl *box) {
  if (Host::current().DialogResult > 9 || CallerCode != 0 || !target_) return;
  QTextCursor all(box->document());
  all.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  box->editor()->setTextCursor(all);
  const QTextDocumentFragment text = all.selection();
  if (text.isEmpty()) return;
  target_->editor()->textCursor().insertFragment(text);
  target_->setDataChanged(true);
}

void frmSymbolTables::cmdPhonetic_Click() { sendBox(txtBoxPhonetic); }
void frmSymbolTables::cmdPhonological_Click() { sendBox(txtBoxPhonological); }

void frmSymbolTables::MoveInText(int step) {
  if (!servesText()) return;
  QTextCursor c = target_->editor()->textCursor();
  c.clearSelection();
  c.movePosition(step < 0 ? QTextCursor::PreviousCharacter : QTextCursor::NextCharacter);
  target_->editor()->setTextCursor(c);
  target_->editor()->ensureCursorVisible();
}

void frmSymbolTables::DeleteCharacter() {
  if (!servesText()) return;
  QTextCursor c = target_->editor()->textCursor();
  c.setPosition(c.selectionStart());
  // At the start of the text there is no character before the caret.
  if (c.position() == 0) return;
  c.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor);
  c.removeSelectedText();
  target_->editor()->setTextCursor(c);
  target_->setDataChanged(true);
  target_->editor()->ensureCursorVisible();
}

void frmSymbolTables::ZoomIn() {
  keep("SymbolTables.Zoom", SymbolZoomIn(zoomKept()));
  ThisTextCtrl->setZoomFactor(zoomKept());
  LayoutTranscriptionBoxes();
}

void frmSymbolTables::ZoomOut() {
  keep("SymbolTables.Zoom", SymbolZoomOut(zoomKept()));
  ThisTextCtrl->setZoomFactor(zoomKept());
  LayoutTranscriptionBoxes();
}

void frmSymbolTables::LayoutTranscriptionBoxes() {
  // The boxes show the table's zoom less 35; the layout keeps buttons,
  // boxes and the table frame in their order.
  const int zoom = zoomKept() - 35;
  for (TextControl *box : {txtBoxPhonetic, txtBoxPhonological}) box->setZoomFactor(std::max(zoom, 10));
}

void frmSymbolTables::GetFile() {
  const QString folder = QDir::currentPath();
  const QString title = QStringLiteral("File with symbols in a table"), pattern = QStringLiteral("*.*");
  const QString start = kept("SymbolTables.Path", QString()).toString();
  const QString chosen = filePicker() ? filePicker()(this, title, pattern, start)
                                      : pickOneFile(this, TreePickerOptions{}, title, pattern, start, false);
  if (!chosen.isEmpty() && QFileInfo(chosen).isFile() && LoadSymbolTableFile(chosen)) keep("SymbolTables.Path", chosen);
  QDir::setCurrent(folder);
}

void frmSymbolTables::Info() {
  const QString path = kept("SymbolTables.Path", QString()).toString();
  if (infoInBox())
    msgBox(SymbolFileInfoText(path, QDateTime::currentDateTime()), mb::OkOnly | mb::Information);
  else
    ShowFileInformation(path, this);
}

void frmSymbolTables::Help() {
  if (helpOpener()) helpOpener()(this);
}

bool frmSymbolTables::TableKeyDown(QKeyEvent *e) {
  const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
  const bool ctrl = mods == Qt::ControlModifier, alt = mods == Qt::AltModifier, none = mods == Qt::NoModifier;
  const bool keypad = e->modifiers() & Qt::KeypadModifier;
  const int key = e->key();
  if (keypad && key == Qt::Key_Minus) return MoveInText(-1), true;
  if (keypad && key == Qt::Key_Plus) return MoveInText(1), true;
  if (key == Qt::Key_Delete && none) return true;
  if (key == Qt::Key_Escape) return close(), true;
  if (ctrl && key == Qt::Key_9 && smallStringsOpener()) return ShowSmallStrings(), true;
  if (key == Qt::Key_F12 && none) return txtBoxPhonetic->editor()->setFocus(), true;
  if ((key == Qt::Key_F5 && none) || (key == Qt::Key_Insert && none) ||
      (ctrl && (key == Qt::Key_Return || key == Qt::Key_Enter)))
    return InsertIntoTextNow(), true;
  if (alt && key == Qt::Key_1) return cmdPhonetic_Click(), true;
  if (alt && key == Qt::Key_2) return cmdPhonological_Click(), true;
  if ((key == Qt::Key_Return || key == Qt::Key_Enter) && none) return InsertChosenSymbol(), true;
  if (mods == (Qt::ControlModifier | Qt::ShiftModifier) && key == Qt::Key_F2) {
    if (Host::current().mainWindow()) CentreFormOnMain(this, 0);
    return true;
  }
  if (key == Qt::Key_Backspace && none) return DeleteCharacter(), true;
  // Right goes to the next cell of the row (at the row's end the caret goes
  // on, and the cell it reaches is chosen when the key is let go).
  if (key == Qt::Key_Right && none && SelectTableCell(1)) return true;
  return SymbolTablesWindow::TableKeyDown(e);
}

bool frmSymbolTables::boxKeyDown(TextControl *box, QKeyEvent *e) {
  const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
  const int key = e->key();
  if (mods == Qt::AltModifier && key == Qt::Key_1) return cmdPhonetic_Click(), true;
  if (mods == Qt::AltModifier && key == Qt::Key_2) return cmdPhonological_Click(), true;
  if (mods == Qt::ControlModifier && key == Qt::Key_9 && smallStringsOpener()) return ShowSmallStrings(), true;
  if (key == Qt::Key_F12 && mods == Qt::NoModifier) {
    (box == txtBoxPhonetic ? txtBoxPhonological : ThisTextCtrl)->editor()->setFocus();
    return true;
  }
  // A printable character goes into the other box as well, as typed.
  const QString typed = e->text();
  if (!typed.isEmpty() && !(mods & (Qt::ControlModifier | Qt::AltModifier)) && typed.at(0).unicode() >= 32 &&
      typed.at(0).unicode() != 127) {
    TextControl *other = box == txtBoxPhonetic ? txtBoxPhonological : txtBoxPhonetic;
    other->editor()->textCursor().insertText(typed);
  }
  return false;
}

bool frmSymbolTables::eventFilter(QObject *watched, QEvent *event) {
  for (TextControl *box : {txtBoxPhonetic, txtBoxPhonological}) {
    if (watched != box->editor()) continue;
    if (event->type() == QEvent::KeyPress && boxKeyDown(box, static_cast<QKeyEvent *>(event))) return true;
    if (event->type() == QEvent::FocusIn && MakeTranscription == 1) setBoxColour(box, TranscriptionFocusColour());
    if (event->type() == QEvent::FocusOut) setBoxColour(box, Qt::white);
  }
  // The cell under the caret is the one chosen: after a key, and after a
  // click, once the control has placed the caret; the right button inserts it.
  QTextEdit *table = ThisTextCtrl->editor();
  if (watched == table && event->type() == QEvent::KeyRelease && table->textCursor().currentTable())
    SelectCurrentCell();
  if (watched == table->viewport() && event->type() == QEvent::MouseButtonRelease) {
    const Qt::MouseButton button = static_cast<QMouseEvent *>(event)->button();
    if (button == Qt::RightButton) {
      if (table->textCursor().currentTable()) InsertSymbol();
      return true;
    }
    if (button == Qt::LeftButton)
      QTimer::singleShot(0, this, [this] {
        if (ThisTextCtrl->editor()->textCursor().currentTable()) SelectCurrentCell();
      });
  }
  // While transcribing, the table's frame shows where the keys go too.
  if (watched == ThisTextCtrl->editor() && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
    QPalette p = Frame1->palette();
    p.setColor(QPalette::Window, event->type() == QEvent::FocusIn && MakeTranscription == 1
                                     ? TranscriptionFocusColour()
                                     : QColor(Qt::white));
    Frame1->setPalette(p);
  }
  return SymbolTablesWindow::eventFilter(watched, event);
}

void frmSymbolTables::keepChoices() {
  keep("SymbolTables.MakeTranscription", MakeTranscription);
  const TwipsRect place = placementOf(this);
  keep("SymbolTables.Top", place.top);
  keep("SymbolTables.Left", place.left);
  keep("SymbolTables.Width", place.width);
  keep("SymbolTables.Height", place.height);
}

void frmSymbolTables::closeEvent(QCloseEvent *event) {
  keepChoices();
  QDialog::closeEvent(event);
}

// Esc in a transcription box closes the window without a close event.
void frmSymbolTables::done(int result) {
  keepChoices();
  SymbolTablesWindow::done(result);
}

}  // namespace vh
