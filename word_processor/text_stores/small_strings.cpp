#include "word_processor/text_stores/small_strings.h"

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
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/widgets/grid.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_dialogs.h"
#include "word_processor/core/file_load.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"
#include "common/format_dialogs/symbol_transcription_window.h"
#include "word_processor/file_choosers/scribe_picker.h"

namespace vh::scribe {

namespace {

// A list of short strings is never this large; a larger file is some
// other file chosen by mistake, and reading it would stall the window.
constexpr qint64 kMaxSmallStringsBytes = 16 * 1024 * 1024;
// The window's least size and the size it first opens at (twips).
constexpr int kMinHeightTwips = 4000, kMinWidthTwips = 3840;
constexpr int kFirstWidthTwips = 9000, kFirstHeightTwips = 7500;

QHash<int, SmallStringsTarget> &targets() {
  static QHash<int, SmallStringsTarget> map;
  return map;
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

void SetSmallStringsTarget(int callerCode, SmallStringsTarget target) {
  if (target) targets().insert(callerCode, std::move(target));
  else targets().remove(callerCode);
}

frmSmallStrings::frmSmallStrings(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmSmallStrings"));
  ScribeSettings &s = G().settings;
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
  command(mnuFile, "mnuInfo", QStringLiteral("&Info"), QStringLiteral("Ctrl+I"), [this] { ShowFileInfo(path_, nullptr); });
  command(mnuFile, "mnuExit", QStringLiteral("E&xit"), QString(), [this] { DeliverString(0); });
  command(mnuEdit, "mnuEditEntry", QStringLiteral("&Edit entry"), QStringLiteral("F2"), [this] { EditEntry(); });
  command(mnuEdit, "mnuNewEntry", QStringLiteral("&New entry"), QStringLiteral("Ctrl+F8"), [this] { NewEntry(); });
  command(mnuEdit, "mnuAccept", QStringLiteral("Accept text &line    ( Ctrl-L )"), QStringLiteral("Ctrl+L"),
          [this] { AcceptLine(); });
  command(mnuEdit, "mnuAscii", QStringLiteral("&Ascii table    ( Shift-F6 )"), QString(), [] { ShowOptionUnavailable(); });
  command(mnuEdit, "mnuUnicode", QStringLiteral("&Unicode table    ( Ctrl-U )"), QString(), [this] { UnicodeTable(); });
  command(mnuEdit, "mnuDuplicate", QStringLiteral("D&uplicate entry"), QStringLiteral("Ctrl+Ins"), [this] { DuplicateEntry(); });
  command(mnuEdit, "mnuDelete", QStringLiteral("&Delete entry"), QStringLiteral("Shift+Del"), [this] { DeleteEntry(); });
  command(mnuEdit, "mnuCopyToDictionary", QStringLiteral("&Copy to dictionary"), QStringLiteral("F12"),
          [this] { DeliverString(1); });
  command(mnuEdit, "mnuGridFont", QStringLiteral("&Grid font"), QStringLiteral("F8"), [this] { GridFont(); });
  command(mnuEdit, "mnuMoveUp", QStringLiteral("Move entry &up one"), QStringLiteral("F7"), [this] { MoveEntry(-1); });
  command(mnuEdit, "mnuMoveDown", QStringLiteral("Move entry &down one"), QStringLiteral("Shift+F7"), [this] { MoveEntry(1); });
  command(mnuMisc, "mnuBrowser", QStringLiteral("&Your browser"), QStringLiteral("F5"),
          [] { RunSuiteProgram(G().settings.text(line::BrowserProgram)); });
  command(mnuMisc, "mnuTextEditor", QStringLiteral("Text &editor"), QStringLiteral("Ctrl+E"), [] { RunTextEditor(); });
  command(mnuMisc, "mnuSmallExplorer", QStringLiteral("&Small explorer"), QStringLiteral("Ctrl+Shift+F1"),
          [] { Host::current().runSmallExplorer(FolderOfActiveText()); });
  command(mnuMisc, "mnuExplorer", QStringLiteral("&Windows Explorer"), QStringLiteral("Ctrl+Shift+F9"),
          [] { ExploreFolder(FolderOfActiveText()); });

  connect(cmdGetList, &QPushButton::clicked, this, [this] { Open(); });
  connect(cmdNew, &QPushButton::clicked, this, [this] { New(); });
  connect(cmdSave, &QPushButton::clicked, this, [this] { Save(); });
  connect(cmdInfo, &QPushButton::clicked, this, [this] { ShowFileInfo(path_, nullptr); });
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
  restoreWindowPlacement(this,
                         TwipsRect{int(s.number(line::SmallStringsLeft)), int(s.number(line::SmallStringsTop)),
                                   int(s.number(line::SmallStringsWidth)) > 0 ? int(s.number(line::SmallStringsWidth))
                                                                              : kFirstWidthTwips,
                                   int(s.number(line::SmallStringsHeight)) > 0 ? int(s.number(line::SmallStringsHeight))
                                                                               : kFirstHeightTwips},
                         G().frame ? G().frame->frameWidget() : nullptr);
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
  const int lastRow = int(s.number(line::SmallStringsRow));
  if (lastRow > 0 && lastRow <= iGrid1->RowCount()) {
    iGrid1->setCurRow(lastRow);
    iGrid1->EnsureVisibleRow(lastRow);
  }
  Altered = 0;
}

void frmSmallStrings::showModal(QWidget *parent) {
  frmSmallStrings w(parent ? parent : (G().frame ? G().frame->frameWidget() : nullptr));
  w.iGrid1->setFocus();
  runModal(w);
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

void frmSmallStrings::readFile(const QString &file) {
  const QFileInfo info(file);
  if (info.size() > kMaxSmallStringsBytes) {
    msgBox(QStringLiteral("This file is too large to be a list of small strings:\r\n\r\n") + file,
           mb::OkOnly | mb::Exclamation);
    return;
  }
  QTextDocument doc;
  const IoResult r = loadTextDocument(file, TextFormatFromExtension(file, 0), &doc);
  if (!r.ok) {
    msgBox(QStringLiteral("Cannot read this list of small strings:\r\n\r\n") + file + QStringLiteral("\r\n\r\n") + r.error,
           mb::OkOnly | mb::Exclamation);
    return;
  }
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
}

bool frmSmallStrings::writeFile(const QString &file, QString *error) {
  QTextDocument doc;
  QTextCursor c(&doc);
  QTextCharFormat f;
  const QString font = G().settings.text(line::SmallStringsFont);
  if (!font.isEmpty()) f.setFontFamilies({font});
  c.setCharFormat(f);
  for (int r = 1; r <= iGrid1->RowCount(); ++r) {
    c.insertText(SmallStringEntry(entry(r)), f);
    c.insertBlock();
  }
  const IoResult result = saveTextDocument(file, TextFormatFromExtension(file, 0), doc, PageAttributes{});
  if (!result.ok && error) *error = result.error;
  return result.ok;
}

void frmSmallStrings::LoadStringsFile() {
  ScribeSettings &s = G().settings;
  if (s.text(line::SmallStringsFile).isEmpty())
    s.set(line::SmallStringsFile, QDir(G().programFolder).filePath(kSmallStringsFileName));
  if (path_.isEmpty()) path_ = s.text(line::SmallStringsFile);
  if (!path_.isEmpty() && QFileInfo(path_).isFile()) readFile(path_);
  else ReportMissingFile(path_, 0);
  showCaption();
  const QString font = s.text(line::SmallStringsFont);
  TXTextControl1->setText(QString());
  if (!font.isEmpty()) {
    TXTextControl1->setFontName(font);
    QFont g = iGrid1->font();
    g.setFamily(font);
    iGrid1->setFont(g);
  }
  const int lastRow = int(s.number(line::SmallStringsRow));
  TXTextControl1->setSelText(entry(lastRow));
  if (iGrid1->RowCount() > 0) iGrid1->setCurRow(1);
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
  ScribeSettings &s = G().settings;
  const TwipsRect place = placementOf(this);
  s.set(line::SmallStringsLeft, place.left);
  s.set(line::SmallStringsTop, place.top);
  s.set(line::SmallStringsWidth, place.width);
  s.set(line::SmallStringsHeight, place.height);
  s.set(line::SmallStringsRow, iGrid1->CurRow() > 0 ? iGrid1->CurRow() : 0);
  if (!path_.isEmpty()) s.set(line::SmallStringsFile, path_);
}

void frmSmallStrings::DeliverString(int mode) {
  const QString folder = QDir::currentPath();
  if (AskSaveAlteredList() == 0) {
    QDir::setCurrent(folder);
    return;
  }
  if (mode == 1) {
    const QString font = G().settings.text(line::SmallStringsFont);
    const QString text = entry(iGrid1->CurRow());
    const int code = G().InsertCallerCode;
    if (code != 0 && targets().contains(code)) {
      targets().value(code)(font, text);
    } else if (DocumentWindowBase *w = ActiveDocument(); w && w->TXTextControl1) {
      if (!font.isEmpty()) w->TXTextControl1->setFontName(font);
      w->TXTextControl1->setSelText(text);
    }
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
  const QString name = PickFileFromTree(this, QString(), QStringLiteral("*.*"), path_, true);
  QDir::setCurrent(folder);
  if (name.isEmpty()) return false;
  QString error;
  if (!writeFile(name, &error)) {
    ReportFileError(name, false, error, true);
    return false;
  }
  path_ = name;
  G().settings.set(line::SmallStringsFile, path_);
  Altered = 0;
  showCaption();
  return true;
}

void frmSmallStrings::Open() {
  const QString folder = QDir::currentPath();
  if (AskSaveAlteredList() == 1) {
    const QString name = PickFileFromTree(this, QString(), QStringLiteral("*.*"), path_, false);
    if (!name.isEmpty()) {
      path_ = name;
      G().settings.set(line::SmallStringsFile, path_);
      LoadStringsFile();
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
  path_ = QDir(G().programFolder).filePath(kNewSmallStringsFileName);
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
  Global &g = G();
  const int before = g.InsertCallerCode;
  g.InsertCallerCode = 27;
  frmSymbolTables::showModal(TXTextControl1, 0, this);
  g.InsertCallerCode = before;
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
  ScribeSettings &s = G().settings;
  QFont initial = iGrid1->font();
  if (!s.text(line::SmallStringsFont).isEmpty()) initial.setFamily(s.text(line::SmallStringsFont));
  const std::optional<QFont> chosen = ChooseFont(this, initial);
  if (chosen && !chosen->family().isEmpty()) {
    const QString name = chosen->family();
    s.set(line::SmallStringsFont, name);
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
  const QString font = G().settings.text(line::SmallStringsFont);
  if (!font.isEmpty()) TXTextControl1->setFontName(font);
  TXTextControl1->setSelText(entry(iGrid1->CurRow()));
}

bool frmSmallStrings::commonKey(int key, int shift) {
  if (key == 'B' && shift == shift::Alt) {
    RunSuiteProgram(G().settings.text(line::BrowserProgram));
  } else if (key == 'X' && shift == (shift::Ctrl | shift::Alt)) {
    ExploreFolder(FolderOfActiveText());
  } else if (key == vk::F5 && shift == (shift::Ctrl | shift::Alt)) {
    OpenWebmail();
  } else if (key == 'D' && shift == (shift::Ctrl | shift::Alt)) {
    ToggleDesktop();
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
      ShowOptionUnavailable();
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

}  // namespace vh::scribe
