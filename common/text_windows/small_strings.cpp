#include "common/text_windows/small_strings.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QTableView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/widgets/grid.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_dialogs.h"

namespace vh {

namespace {

// A list of short strings is never this large; a larger file is some
// other file chosen by mistake, and reading it would stall the window.
constexpr qint64 kMaxSmallStringsBytes = 16 * 1024 * 1024;
// The window's least size and the size it first opens at (twips).
constexpr int kMinHeightTwips = 4000, kMinWidthTwips = 3840;
constexpr int kFirstWidthTwips = 9000, kFirstHeightTwips = 7500;

std::function<SmallStringsForm()> &smallStringsProgramForm() {
  static std::function<SmallStringsForm()> make;
  return make;
}

}  // namespace

QString SmallStringEntry(const QString &text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t u = text[i].unicode();
    if (u == u'\r' || u == u'\n' || u == 0x2028 || u == 0x2029 || u == 0x0B || u == 0x0C) {
      // CR LF is one break, one blank.
      if (u == u'\r' && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
      out += QLatin1Char(' ');
    } else if (u != 0xFFFC) {
      out += text[i];
    }
  }
  return out;
}

QStringList SmallStringsFromText(const QString &rawText) {
  // A plain-text file's CR LF, CR or LF and a rich-text file's paragraphs
  // all end an entry.
  QString text = rawText;
  text.replace(QLatin1String("\r\n"), QString(QChar(0x2029)));
  text.replace(QLatin1Char('\r'), QChar(0x2029));
  text.replace(QLatin1Char('\n'), QChar(0x2029));
  QStringList out = text.split(QChar(0x2029));
  if (!out.isEmpty() && out.last().isEmpty()) out.removeLast();
  for (QString &e : out) e = SmallStringEntry(e);
  return out;
}

TwipsRect SmallStringsPlaceOnScreen(TwipsRect saved, const TwipsRect &screen) {
  constexpr int kEdgeTwips = 240, kFallbackTwips = 360;
  if (saved.top >= screen.top + screen.height - kEdgeTwips) saved.top = kFallbackTwips;
  if (saved.left >= screen.left + screen.width - kEdgeTwips) saved.left = kFallbackTwips;
  return saved;
}

void frmSmallStrings::setProgramForm(std::function<SmallStringsForm()> make) { smallStringsProgramForm() = std::move(make); }

frmSmallStrings::frmSmallStrings(QWidget *parent)
    : frmSmallStrings(smallStringsProgramForm() ? smallStringsProgramForm()() : SmallStringsForm{}, parent) {}

frmSmallStrings::frmSmallStrings(SmallStringsForm form, QWidget *parent) : QDialog(parent), form_(std::move(form)) {
  setObjectName(QStringLiteral("frmSmallStrings"));
  auto *layout = new QVBoxLayout(this);
  menuBar = objectNamed(new QMenuBar(this), "menuBar");
  layout->setMenuBar(menuBar);
  mnuFile = menuBar->addMenu(QStringLiteral("&File"));
  mnuEdit = menuBar->addMenu(QStringLiteral("&Edit"));
  mnuMisc = menuBar->addMenu(QStringLiteral("&Misc"));

  iGrid1 = objectNamed(new Grid(this), "iGrid1");
  auto *editRow = new QHBoxLayout;
  lblLeftMargin = objectNamed(new QLabel(this), "lblLeftMargin");
  lblLeftMargin->setFixedWidth(4);
  TXTextControl1 = objectNamed(new TextControl(this), "TXTextControl1");
  TXTextControl1->setMaximumHeight(60);
  cmdAccept = objectNamed(new QPushButton(QStringLiteral("Accept"), this), "cmdAccept");
  editRow->addWidget(lblLeftMargin);
  editRow->addWidget(TXTextControl1, 1);
  editRow->addWidget(cmdAccept);
  auto *buttons = new QGridLayout;
  auto button = [this](const char *name, const QString &caption) {
    return objectNamed(new QPushButton(caption, this), name);
  };
  cmdOk = button("cmdOk", QStringLiteral("Insert"));
  cmdCancel = button("cmdCancel", QStringLiteral("Exit"));
  cmdNewEntry = button("cmdNewEntry", QStringLiteral("New entry"));
  cmdMoveUp = button("cmdMoveUp", QStringLiteral("Up"));
  cmdMoveDown = button("cmdMoveDown", QStringLiteral("Down"));
  cmdGetList = button("cmdGetList", QStringLiteral("Open"));
  cmdNew = button("cmdNew", QStringLiteral("New list"));
  cmdSave = button("cmdSave", QStringLiteral("Save"));
  cmdInfo = button("cmdInfo", QStringLiteral("Info"));
  const QList<QPushButton *> row1{cmdOk, cmdCancel, cmdNewEntry, cmdMoveUp, cmdMoveDown};
  const QList<QPushButton *> row2{cmdGetList, cmdNew, cmdSave, cmdInfo};
  for (int i = 0; i < row1.size(); ++i) buttons->addWidget(row1[i], 0, i);
  for (int i = 0; i < row2.size(); ++i) buttons->addWidget(row2[i], 1, i);
  layout->addWidget(iGrid1, 1);
  layout->addLayout(editRow);
  layout->addLayout(buttons);

  auto command = [this](QMenu *menu, const char *name, const QString &caption, const QString &key,
                        std::function<void()> handler) {
    QAction *a = addMenuCommand(menu, name, caption, key, std::move(handler));
    a->setShortcutContext(Qt::WindowShortcut);
    addAction(a);
  };
  command(mnuFile, "mnuOpen", QStringLiteral("&Open file"), QStringLiteral("Ctrl+O"), [this] { Open(); });
  command(mnuFile, "mnuNew", QStringLiteral("&New"), QStringLiteral("Ctrl+N"), [this] { New(); });
  command(mnuFile, "mnuSave", QStringLiteral("&Save"), QStringLiteral("Ctrl+S"), [this] { Save(); });
  command(mnuFile, "mnuInfo", QStringLiteral("&Info"), QStringLiteral("Ctrl+I"), [this] {
    if (form_.showFileInfo) form_.showFileInfo(path_, this);
  });
  command(mnuFile, "mnuExit", QStringLiteral("E&xit"), QString(), [this] { DeliverString(0); });
  command(mnuEdit, "mnuEditEntry", QStringLiteral("&Edit entry"), QStringLiteral("F2"), [this] { EditEntry(); });
  command(mnuEdit, "mnuNewEntry", QStringLiteral("&New entry"), QStringLiteral("Ctrl+F8"), [this] { NewEntry(); });
  command(mnuEdit, "mnuAccept", QStringLiteral("Accept text &line    ( Ctrl-L )"), QStringLiteral("Ctrl+L"),
          [this] { AcceptLine(); });
  command(mnuEdit, "mnuAscii", QStringLiteral("&Ascii table    ( Shift-F6 )"), QString(), [this] { AsciiTable(); });
  command(mnuEdit, "mnuUnicode", QStringLiteral("&Unicode table    ( Ctrl-U )"), QString(), [this] { UnicodeTable(); });
  command(mnuEdit, "mnuDuplicate", QStringLiteral("D&uplicate entry"), QStringLiteral("Ctrl+Ins"), [this] { DuplicateEntry(); });
  command(mnuEdit, "mnuDelete", QStringLiteral("&Delete entry"), QStringLiteral("Shift+Del"), [this] { DeleteEntry(); });
  command(mnuEdit, "mnuCopyToDictionary", QStringLiteral("&Copy to dictionary"), QStringLiteral("F12"),
          [this] { DeliverString(1); });
  command(mnuEdit, "mnuGridFont", QStringLiteral("&Grid font"), QStringLiteral("F8"), [this] { GridFont(); });
  command(mnuEdit, "mnuMoveUp", QStringLiteral("Move entry &up one"), QStringLiteral("F7"), [this] { MoveEntry(-1); });
  command(mnuEdit, "mnuMoveDown", QStringLiteral("Move entry &down one"), QStringLiteral("Shift+F7"), [this] { MoveEntry(1); });
  command(mnuMisc, "mnuBrowser", QStringLiteral("&Your browser"), QStringLiteral("F5"),
          [this] { run(form_.browser); });
  command(mnuMisc, "mnuTextEditor", QStringLiteral("Text &editor"), QStringLiteral("Ctrl+E"), [this] { run(form_.textEditor); });
  command(mnuMisc, "mnuSmallExplorer", QStringLiteral("&Small explorer"), QStringLiteral("Ctrl+Shift+F1"),
          [this] { run(form_.smallExplorer); });
  command(mnuMisc, "mnuExplorer", QStringLiteral("&Windows Explorer"), QStringLiteral("Ctrl+Shift+F9"),
          [this] { run(form_.explorer); });

  connect(cmdGetList, &QPushButton::clicked, this, [this] { Open(); });
  connect(cmdNew, &QPushButton::clicked, this, [this] { New(); });
  connect(cmdSave, &QPushButton::clicked, this, [this] { Save(); });
  connect(cmdInfo, &QPushButton::clicked, this, [this] {
    if (form_.showFileInfo) form_.showFileInfo(path_, this);
  });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { DeliverString(0); });
  connect(cmdNewEntry, &QPushButton::clicked, this, [this] { NewEntry(); });
  connect(cmdAccept, &QPushButton::clicked, this, [this] { AcceptLine(); });
  connect(cmdOk, &QPushButton::clicked, this, [this] { DeliverString(1); });
  connect(cmdMoveUp, &QPushButton::clicked, this, [this] { MoveEntry(-1); });
  connect(cmdMoveDown, &QPushButton::clicked, this, [this] { MoveEntry(1); });
  for (QPushButton *b : findChildren<QPushButton *>()) b->setAutoDefault(false);

  connect(iGrid1, &Grid::Click, this, [this](int, int) { ShowCurrentEntry(); });
  connect(iGrid1, &Grid::DblClick, this, [this](int, int) { DeliverString(1); });
  connect(iGrid1, &Grid::KeyDown, this, [this](int &key, int &shift) {
    if (key == vk::Enter && shift == 0) {
      key = 0;
      DeliverString(1);
    } else if (commonKey(key, shift)) {
      key = 0;
    }
  });
  iGrid1->view()->installEventFilter(this);
  TXTextControl1->editor()->installEventFilter(this);

  // Load.
  TwipsRect place = form_.placement ? form_.placement() : TwipsRect{};
  if (place.width <= 0) place.width = kFirstWidthTwips;
  if (place.height <= 0) place.height = kFirstHeightTwips;
  restoreWindowPlacement(this, place, form_.mainWindow);
  setMinimumSize(twipsToPixels(kMinWidthTwips), twipsToPixels(kMinHeightTwips));
  iGrid1->BeginUpdate();
  iGrid1->AddCol(QStringLiteral("string"), QStringLiteral("Entry"), -1);
  iGrid1->setEditable(false);
  iGrid1->setMultiSelect(true);
  iGrid1->setRowMode(true);
  iGrid1->setDefaultRowHeight(24);
  QFont header = iGrid1->view()->horizontalHeader()->font();
  header.setBold(true);
  iGrid1->view()->horizontalHeader()->setFont(header);
  iGrid1->EndUpdate();
  LoadStringsFile();
  Altered = 0;
}

void frmSmallStrings::showModal(QWidget *parent) {
  showModal(smallStringsProgramForm() ? smallStringsProgramForm()() : SmallStringsForm{}, parent);
}

void frmSmallStrings::showModal(SmallStringsForm form, QWidget *parent) {
  QWidget *owner = parent ? parent : form.mainWindow;
  frmSmallStrings w(std::move(form), owner);
  w.iGrid1->setFocus();
  runModal(w);
}

QString frmSmallStrings::font() const { return form_.font ? form_.font() : QString(); }

void frmSmallStrings::run(const std::function<void()> &tool) {
  if (tool) tool();
  else unavailable();
}

void frmSmallStrings::unavailable() {
  if (form_.optionUnavailable) form_.optionUnavailable();
  else Host::current().showOptionUnavailable();
}

QString frmSmallStrings::entry(int row) const {
  if (row < 1 || row > iGrid1->RowCount()) return QString();
  return iGrid1->CellValue(row, 1).toString();
}

void frmSmallStrings::setEntry(int row, const QString &text) {
  if (row >= 1 && row <= iGrid1->RowCount()) iGrid1->setCellValue(row, 1, text);
}

QStringList frmSmallStrings::entries() const {
  QStringList out;
  for (int r = 1; r <= iGrid1->RowCount(); ++r) out << entry(r);
  return out;
}

void frmSmallStrings::showCaption() {
  setWindowTitle(QFileInfo(path_).fileName() + QStringLiteral("   [ ") + QString::number(iGrid1->RowCount()) +
                 QStringLiteral(" items ]"));
}

bool frmSmallStrings::readFile(const QString &file) {
  const QFileInfo info(file);
  if (info.size() > kMaxSmallStringsBytes) {
    msgBox(QStringLiteral("This file is too large to be a list of small strings:\r\n\r\n") + file,
           mb::OkOnly | mb::Exclamation);
    return false;
  }
  QTextDocument doc;
  const int format = form_.formatOf ? form_.formatOf(file) : TextFormatFromExtension(file, 0);
  // Zero bytes: a picture or a program chosen by mistake, whose bytes the
  // text reader would take for characters.
  const bool binary = formatReadsOwnBytes(format) && fileTextKind(file) == TextFileKind::Binary;
  const IoResult r = binary ? IoResult{} : loadTextDocument(file, format, &doc);
  if (binary || !r.ok) {
    unreadFile_ = file;
    msgBox(QStringLiteral("Cannot read this list of small strings:\r\n\r\n") + file + QStringLiteral("\r\n\r\n") +
               (binary ? QStringLiteral("It holds zero bytes: it is no text.") : r.error),
           mb::OkOnly | mb::Exclamation);
    return false;
  }
  unreadFile_ = r.warning.isEmpty() ? QString() : file;
  if (!r.warning.isEmpty()) msgBox(r.warning, mb::OkOnly | mb::Exclamation);
  const QStringList list = SmallStringsFromText(doc.toRawText());
  iGrid1->BeginUpdate();
  // The rows of the list read before go first: an empty line of this file
  // must not show the entry that stood in its row.
  iGrid1->setRowCount(0);
  iGrid1->setRowCount(int(list.size()));
  for (int i = 0; i < list.size(); ++i)
    if (!list[i].isEmpty()) iGrid1->setCellValue(i + 1, 1, list[i]);
  iGrid1->EndUpdate();
  Altered = 0;
  return true;
}

bool frmSmallStrings::writeFile(const QString &file, QString *error) {
  QTextDocument doc;
  QTextCursor c(&doc);
  QTextCharFormat f;
  const QString font = this->font();
  if (!font.isEmpty()) f.setFontFamilies({font});
  c.setCharFormat(f);
  for (int r = 1; r <= iGrid1->RowCount(); ++r) {
    c.insertText(SmallStringEntry(entry(r)), f);
    c.insertBlock();
  }
  const IoResult result = saveTextDocument(file, form_.formatOf ? form_.formatOf(file) : TextFormatFromExtension(file, 0), doc,
                                           PageAttributes{});
  if (!result.ok && error) *error = result.error;
  return result.ok;
}

void frmSmallStrings::LoadStringsFile() {
  if (path_.isEmpty()) path_ = form_.stringsFile ? form_.stringsFile() : QString();
  if (path_.isEmpty()) {
    path_ = QDir(form_.programFolder).filePath(kSmallStringsFileName);
    if (form_.keepStringsFile) form_.keepStringsFile(path_);
  }
  if (QFileInfo(path_).isFile()) readFile(path_);
  else if (form_.reportMissing) form_.reportMissing(path_);
  showLoadedList(form_.lastRow ? form_.lastRow() : 0);
}

void frmSmallStrings::showLoadedList(int row) {
  showCaption();
  const QString font = this->font();
  TXTextControl1->setText(QString());
  if (!font.isEmpty()) {
    TXTextControl1->setFontName(font);
    QFont g = iGrid1->font();
    g.setFamily(font);
    iGrid1->setFont(g);
  }
  // The edit box holds the entry of the row the cursor is on: "Accept
  // text line" writes the box back into that row, never over another.
  if (row < 1 || row > iGrid1->RowCount()) row = iGrid1->RowCount() > 0 ? 1 : 0;
  if (row > 0) {
    iGrid1->setCurRow(row);
    iGrid1->EnsureVisibleRow(row);
  }
  TXTextControl1->setSelText(entry(row));
  iGrid1->setFocus();
}

int frmSmallStrings::AskSaveAlteredList() {
  if (Altered == 0) return 1;
  const int answer = msgBox(QStringLiteral("Save this altered list?\r\n\r\n") + path_, mb::YesNoCancel | mb::Exclamation);
  if (answer == mb::Yes) return Save() ? 1 : 0;
  if (answer == mb::No) return 1;
  return 0;
}

void frmSmallStrings::storePlace() {
  if (form_.keepPlacement) form_.keepPlacement(placementOf(this));
  if (form_.keepLastRow) form_.keepLastRow(iGrid1->CurRow() > 0 ? iGrid1->CurRow() : 0);
  if (!path_.isEmpty() && form_.keepStringsFile) form_.keepStringsFile(path_);
}

void frmSmallStrings::DeliverString(int mode) {
  const QString folder = QDir::currentPath();
  if (AskSaveAlteredList() == 0) {
    QDir::setCurrent(folder);
    return;
  }
  if (mode == 1 && form_.deliver && !form_.deliver(font(), entry(iGrid1->CurRow()))) {
    // An entry that went nowhere is said, never dropped in silence.
    msgBox(QStringLiteral("No text receives the small string: the window that opened this list has no text to "
                          "insert it into."),
           mb::OkOnly | mb::Exclamation);
  }
  storePlace();
  closed_ = true;
  done(mode == 1 ? QDialog::Accepted : QDialog::Rejected);
}

void frmSmallStrings::reject() {
  // Esc: leave as "E&xit" does.
  if (!closed_) DeliverString(0);
}

void frmSmallStrings::closeEvent(QCloseEvent *event) {
  if (closed_) {
    event->accept();
    return;
  }
  // The close box asks about an altered list as "E&xit" does; it inserts
  // nothing.
  const QString folder = QDir::currentPath();
  if (AskSaveAlteredList() == 0) {
    QDir::setCurrent(folder);
    event->ignore();
    return;
  }
  storePlace();
  closed_ = true;
  event->accept();
  QDialog::reject();
}

bool frmSmallStrings::Save() {
  const QString folder = QDir::currentPath();
  const QString name = form_.chooseFile ? form_.chooseFile(this, path_, true) : QString();
  QDir::setCurrent(folder);
  if (name.isEmpty()) return false;
  if (!unreadFile_.isEmpty() && pathsReachOneFile(name, unreadFile_)) {
    msgBox(QStringLiteral("This file was not read whole:\r\n\r\n") + name +
               QStringLiteral("\r\n\r\nThe list shown is not written over it; save it under another name."),
           mb::OkOnly | mb::Exclamation);
    return false;
  }
  QString error;
  if (!writeFile(name, &error)) {
    if (form_.reportWriteError) form_.reportWriteError(name, error);
    return false;
  }
  path_ = name;
  if (form_.keepStringsFile) form_.keepStringsFile(path_);
  Altered = 0;
  showCaption();
  return true;
}

void frmSmallStrings::Open() {
  const QString folder = QDir::currentPath();
  if (AskSaveAlteredList() == 1) {
    const QString name = form_.chooseFile ? form_.chooseFile(this, path_, false) : QString();
    // The list shown and the file it is saved to change only when the
    // chosen file was read: a later save must never put the list shown
    // over a file that was not read.
    if (!name.isEmpty()) {
      if (!QFileInfo(name).isFile()) {
        if (form_.reportMissing) form_.reportMissing(name);
      } else if (readFile(name)) {
        path_ = name;
        if (form_.keepStringsFile) form_.keepStringsFile(path_);
        showLoadedList(1);
      }
    }
  }
  QDir::setCurrent(folder);
}

void frmSmallStrings::New() {
  if (AskSaveAlteredList() == 0) return;
  iGrid1->setRowCount(0);
  iGrid1->setRowCount(1);
  iGrid1->setCurRow(1);
  TXTextControl1->setText(QString());
  Altered = 0;
  path_ = QDir(form_.programFolder).filePath(kNewSmallStringsFileName);
}

void frmSmallStrings::EditEntry() {
  TXTextControl1->editor()->setFocus();
  TXTextControl1->setSelStart(TXTextControl1->textLength());
}

void frmSmallStrings::NewEntry() {
  const int row = iGrid1->AddRow();
  iGrid1->setCurRow(row);
  iGrid1->EnsureVisibleRow(row);
  iGrid1->setFocus();
  Altered = 1;
}

void frmSmallStrings::AcceptLine() {
  if (iGrid1->RowCount() == 0) iGrid1->setRowCount(1);
  int row = iGrid1->CurRow();
  if (row < 1) {
    row = 1;
    iGrid1->setCurRow(row);
  }
  setEntry(row, SmallStringEntry(TXTextControl1->text()));
  iGrid1->setFocus();
  Altered = 1;
  showCaption();
}

void frmSmallStrings::UnicodeTable() {
  if (!form_.unicodeTable) return unavailable();
  form_.unicodeTable(*TXTextControl1, this);
  iGrid1->setFocus();
  Altered = 1;
}

void frmSmallStrings::AsciiTable() {
  if (!form_.asciiTable) return unavailable();
  form_.asciiTable(*TXTextControl1, this);
  iGrid1->setFocus();
  Altered = 1;
}

void frmSmallStrings::DuplicateEntry() {
  const int current = iGrid1->CurRow();
  if (current < 1) return;
  const QString text = entry(current);
  const int row = iGrid1->AddRow();
  setEntry(row, text);
  iGrid1->setCellSelected(row, 1, true);
  iGrid1->EnsureVisibleRow(row);
  iGrid1->setCurRow(current);
  Altered = 1;
  showCaption();
}

void frmSmallStrings::DeleteEntry() {
  const int row = iGrid1->CurRow();
  if (row >= 1 && msgBox(QStringLiteral("Remove current row from list ?"), mb::YesNo | mb::Question) == mb::Yes) {
    iGrid1->RemoveRow(row);
    Altered = 1;
    showCaption();
  }
  iGrid1->setFocus();
}

void frmSmallStrings::GridFont() {
  QFont initial = iGrid1->font();
  if (!font().isEmpty()) initial.setFamily(font());
  const std::optional<QFont> chosen = ChooseFont(this, initial);
  if (chosen && !chosen->family().isEmpty()) {
    const QString name = chosen->family();
    if (form_.keepFont) form_.keepFont(name);
    QFont g = iGrid1->font();
    g.setFamily(name);
    iGrid1->setFont(g);
    TXTextControl1->setText(QString());
    TXTextControl1->setFontName(name);
    TXTextControl1->setSelText(entry(iGrid1->CurRow()));
    iGrid1->setColHeaderText(1, QStringLiteral("Font: ") + name);
  }
  iGrid1->setFocus();
}

void frmSmallStrings::MoveEntry(int step) {
  const int row = iGrid1->CurRow();
  const int other = row + step;
  if (row < 1 || other < 1 || other > iGrid1->RowCount()) return;
  const QString a = entry(row), b = entry(other);
  setEntry(row, b);
  setEntry(other, a);
  Altered = 1;
  iGrid1->setCurRow(other);
  iGrid1->setFocus();
}

void frmSmallStrings::ShowCurrentEntry() {
  TXTextControl1->setText(QString());
  const QString font = this->font();
  if (!font.isEmpty()) TXTextControl1->setFontName(font);
  TXTextControl1->setSelText(entry(iGrid1->CurRow()));
}

bool frmSmallStrings::commonKey(int key, int shift) {
  const int ctrlAlt = shift::Ctrl | shift::Alt;
  if (key == 'B' && shift == shift::Alt) {
    run(form_.browser);
  } else if (key == 'X' && shift == ctrlAlt) {
    run(form_.explorer);
  } else if (key == vk::F5 && shift == ctrlAlt) {
    run(form_.webmail);
  } else if (key == 'D' && shift == ctrlAlt) {
    run(form_.toggleDesktop);
  } else if (key == 'L' && shift == ctrlAlt && form_.userFolders) {
    form_.userFolders();
  } else if (key == 'K' && shift == ctrlAlt && form_.newRichTextDocument) {
    form_.newRichTextDocument();
  } else {
    return false;
  }
  return true;
}

void frmSmallStrings::changeEvent(QEvent *event) {
  QDialog::changeEvent(event);
  // Every activation gives the list the keys.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) iGrid1->setFocus();
}

bool frmSmallStrings::eventFilter(QObject *watched, QEvent *event) {
  if (watched == TXTextControl1->editor() && event->type() == QEvent::KeyPress) {
    const KeyCode k = keyCodeOf(*static_cast<QKeyEvent *>(event));
    if ((k.key == vk::Enter && k.shift == 0) || (k.key == 'L' && k.shift == shift::Ctrl)) {
      // Consumed, so no line break enters the box after the entry is taken.
      AcceptLine();
      return true;
    }
    if (k.key == 'U' && k.shift == shift::Ctrl) {
      UnicodeTable();
      return true;
    }
    if (k.key == vk::F6 && k.shift == shift::Shift) {
      AsciiTable();
      return true;
    }
    if (k.key == 'Y' && k.shift == (shift::Ctrl | shift::Alt)) {
      SymbolDialog::run(*TXTextControl1, this);
      TXTextControl1->editor()->setFocus();
      return true;
    }
    if (commonKey(k.key, k.shift)) return true;
  }
  if (watched == iGrid1->view() && event->type() == QEvent::KeyRelease) {
    const KeyCode k = keyCodeOf(*static_cast<QKeyEvent *>(event));
    if (k.key == vk::Up || k.key == vk::Down || k.key == vk::PageUp || k.key == vk::PageDown || k.key == vk::Home ||
        k.key == vk::End)
      ShowCurrentEntry();
  }
  return QDialog::eventFilter(watched, event);
}

void frmSmallStrings::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  if (iGrid1->ColCount() >= 1) iGrid1->setColWidth(1, std::max(40, iGrid1->width() - 6));
}

}  // namespace vh
