#include "common/text_windows/held_word_list.h"

#include "common/core/host.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QVBoxLayout>
#include <cstring>
#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "common/core/control_helpers.h"
#include "common/core/launcher.h"
#include "common/core/overwrite_prompt.h"
#include "common/core/window_keys.h"
#include "common/core/window_placement.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/program_form.h"

namespace vh {

QString heldListCaption(const QString &path, qsizetype items) {
  const QString name = path.isEmpty() ? QStringLiteral("(not yet saved!)") : QFileInfo(path).fileName();
  return QStringLiteral("File: ") + name + QStringLiteral("  | Items: ") + QString::number(items);
}

QString joinHeldEntries(const QStringList &selected) {
  if (selected.size() == 1) return selected.front();
  QString joined;
  for (const QString &s : selected) joined += s + QStringLiteral("\r\n");
  return joined;
}

int addWaitingLines(QStringList &entries, const QString &waiting) {
  int refused = 0;
  // Looked up in a set, not along the list: a selection of a few hundred
  // thousand lines would otherwise compare every line with every other.
  QSet<QString> held(entries.cbegin(), entries.cend());
  for (QString line : waiting.split(QLatin1Char('\r'))) {
    if (line.startsWith(QLatin1Char('\n'))) line.remove(0, 1);
    if (line.trimmed().isEmpty() || held.contains(line)) continue;
    if (!heldEntryProblem(line).isEmpty()) {
      ++refused;
      continue;
    }
    held.insert(line);
    entries << line;
  }
  return refused;
}

QString heldEntryProblem(const QString &entry) {
  if (entry.trimmed().isEmpty()) return QStringLiteral("An empty entry is not kept in the list.");
  if (entry.startsWith(QChar(0xFEFF)))
    return QStringLiteral("An entry that begins with a byte-order mark would lose it in the list file, so it is not kept.");
  if (entry.startsWith(QLatin1Char(';')))
    return QStringLiteral("An entry that begins with \";\" would be read as a comment line of the list file, "
                          "so it is not kept.");
  if (entry.contains(QLatin1Char('\r')) || entry.contains(QLatin1Char('\n')))
    return QStringLiteral("An entry is one line: a line break would make two entries of it.");
  return QString();
}

QStringList readHeldWordListBytes(const QByteArray &bytes) {
  ListFileOptions o;
  o.skipComments = true;
  o.dropEmptyLines = true;
  QStringList entries;
  for (QString line : splitListLines(bytes, o)) {
    // A byte-order mark left at a line's start is no part of the entry: a
    // first entry written with it would read back without it.
    while (line.startsWith(QChar(0xFEFF))) line.remove(0, 1);
    if (!line.isEmpty() && !line.startsWith(QLatin1Char(';'))) entries << line;
  }
  return entries;
}

QStringList heldWordListComments(const QByteArray &bytes) {
  ListFileOptions o;
  o.skipComments = false;
  o.dropEmptyLines = true;
  QStringList comments;
  for (QString line : splitListLines(bytes, o)) {
    while (line.startsWith(QChar(0xFEFF))) line.remove(0, 1);
    if (line.startsWith(QLatin1Char(';'))) comments << line;
  }
  return comments;
}

QByteArray heldWordListBytes(const QStringList &entries) { return joinListLines(entries); }

QStringList heldWordListFileLines(const HeldWordListState &state, const QString &path) {
  const bool sameFile = !state.commentsOf.isEmpty() &&
                        QFileInfo(path).absoluteFilePath() == QFileInfo(state.commentsOf).absoluteFilePath();
  return sameFile ? state.commentLines + state.entries : state.entries;
}

void keepHeldWordListComments(HeldWordListState &state, const QString &path, const QByteArray &bytes) {
  state.commentLines = heldWordListComments(bytes);
  state.commentsOf = state.commentLines.isEmpty() ? QString() : path;
}

void sortHeldEntries(QStringList &entries) {
  // Each entry's case-folded form is made once, as bytes that compare in
  // the order of their characters, not at every comparison, and all of
  // them go into one buffer rather than one allocation each; an entry's
  // first eight bytes, read as one number, decide most comparisons without
  // reaching the bytes themselves.
  struct Keyed {
    quint64 prefix;
    qsizetype offset, size, index;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(size_t(entries.size()));
  std::string keys;
  qsizetype total = 0;
  for (const QString &e : entries) total += e.size();
  keys.reserve(size_t(total) + 16);
  for (qsizetype i = 0; i < entries.size(); ++i) {
    const QString &e = entries[i];
    const qsizetype offset = qsizetype(keys.size());
    bool ascii = true;
    for (const QChar c : e)
      if (c.unicode() >= 0x80) {
        ascii = false;
        break;
      }
    if (ascii) {
      // Folding ASCII is lower-casing its letters; the UTF-8 of ASCII is
      // the characters themselves.
      for (const QChar c : e) {
        const char b = char(c.unicode());
        keys.push_back(b >= 'A' && b <= 'Z' ? char(b + ('a' - 'A')) : b);
      }
    } else {
      const QByteArray folded = e.toCaseFolded().toUtf8();
      keys.append(folded.constData(), size_t(folded.size()));
    }
    const qsizetype size = qsizetype(keys.size()) - offset;
    quint64 prefix = 0;
    for (qsizetype b = 0; b < 8; ++b) prefix = (prefix << 8) | (b < size ? uchar(keys[size_t(offset + b)]) : 0u);
    keyed.push_back({prefix, offset, size, i});
  }
  const char *base = keys.data();
  // Equal keys keep their order through the index, which makes the sort
  // stable without a merge's copies.
  std::sort(keyed.begin(), keyed.end(), [base](const Keyed &a, const Keyed &b) {
    if (a.prefix != b.prefix) return a.prefix < b.prefix;
    if (a.size > 8 && b.size > 8) {
      const int c = std::memcmp(base + a.offset + 8, base + b.offset + 8, size_t(std::min(a.size, b.size) - 8));
      if (c != 0) return c < 0;
    }
    if (a.size != b.size) return a.size < b.size;
    return a.index < b.index;
  });
  QStringList sorted;
  sorted.reserve(entries.size());
  for (const Keyed &k : keyed) sorted << std::move(entries[k.index]);
  entries = std::move(sorted);
}

std::optional<QByteArray> appendedListBytes(const QByteArray &file, const QStringList &items, bool atStart, QString *why) {
  auto refuse = [why](const QString &reason) -> std::optional<QByteArray> {
    if (why) *why = reason;
    return std::nullopt;
  };
  const DecodedText decoded = decodePlainText(file);
  if (decoded.text.contains(QChar(0)))
    return refuse(QStringLiteral("The file holds binary data (NUL bytes): it is not a text."));
  if (!plainTextReadsBackExactly(file, decoded))
    return refuse(QStringLiteral("The file could not be read exactly, so it is not written over."));
  // The file's own line end, CR LF where it has none.
  const qsizetype lf = decoded.text.indexOf(QLatin1Char('\n'));
  const QString end = lf > 0 && decoded.text.at(lf - 1) == QLatin1Char('\r') ? QStringLiteral("\r\n")
                      : lf >= 0                                               ? QStringLiteral("\n")
                      : decoded.text.contains(QLatin1Char('\r'))              ? QStringLiteral("\r")
                                                                              : QStringLiteral("\r\n");
  QString block;
  for (const QString &item : items) block += item + end;
  // Nothing to put in: not even a line end goes onto the file's last line.
  if (block.isEmpty()) return file;
  QString text = decoded.text;
  if (atStart) {
    text.prepend(block);
  } else {
    // The first item on a line of its own.
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('\n')) && !text.endsWith(QLatin1Char('\r'))) text += end;
    text += block;
  }
  TextEncoding encoding = decoded.encoding;
  QByteArray bytes = encodePlainText(text, encoding);
  if (encoding != decoded.encoding)
    return refuse(QStringLiteral("The items hold characters the file's encoding cannot keep."));
  return bytes;
}

void readHeldWordListSettings(HeldWordListState &state, const PositionalSettings &settings,
                              const HeldWordListLines &lines) {
  if (state.fileRead) return;
  if (lines.path) state.path = settings.text(lines.path);
  if (lines.fontName) state.fontName = settings.text(lines.fontName);
  if (lines.fontSize) state.fontSize = double(settings.number(lines.fontSize));
  if (lines.autoSave) state.autoSave = settings.number(lines.autoSave) == 1;
  for (const auto &[line, value] : {std::pair{lines.left, &state.left}, std::pair{lines.top, &state.top},
                                    std::pair{lines.width, &state.width}, std::pair{lines.height, &state.height}})
    if (line) *value = int(settings.number(line));
}

void keepHeldWordListSettings(const HeldWordListState &state, PositionalSettings &settings,
                              const HeldWordListLines &lines) {
  if (lines.path) settings.setValue(lines.path, state.path);
  if (lines.fontName) settings.setValue(lines.fontName, state.fontName);
  if (lines.fontSize) settings.setValue(lines.fontSize, qRound(state.fontSize));
  if (lines.autoSave) settings.setValue(lines.autoSave, state.autoSave ? 1 : 0);
  for (const auto &[line, value] : {std::pair{lines.left, state.left}, std::pair{lines.top, state.top},
                                    std::pair{lines.width, state.width}, std::pair{lines.height, state.height}})
    if (line) settings.setValue(line, value);
}

QString unnamedHeldListPath() { return QDir(programFolder()).filePath(QStringLiteral("New_WordList.lst")); }

void setProgramHeldWordListForm(std::function<void(HeldWordListHooks &)> adjust) {
  ProgramForm<HeldWordListHooks>::set(std::move(adjust));
}

bool heldWordListInsertsPlain() { return ProgramForm<HeldWordListHooks>::applied({}).plainAtCaret; }

frmHoldWordList::frmHoldWordList(HeldWordListState &state, HeldWordListHooks hooks, QWidget *parent)
    : QDialog(parent), state_(state), hooks_(ProgramForm<HeldWordListHooks>::applied(std::move(hooks))) {
  setObjectName(QStringLiteral("frmHoldWordList"));
  // The HTML editor's own form of the list, with its short captions and the
  // list file read ahead of the waiting lines.
  const bool editorListForm = hooks_.editorForm && !hooks_.fullWindow && !hooks_.programMenus;
  auto *layout = new QGridLayout(this);
  menuBar = new QMenuBar(this);
  layout->setMenuBar(menuBar);
  QMenu *menu = nullptr;
  const auto add = [&](const char *name, const QString &caption, const QKeySequence &key, void (frmHoldWordList::*slot)()) {
    QAction *a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    if (!key.isEmpty()) a->setShortcut(key);
    a->setShortcutContext(Qt::WindowShortcut);
    connect(a, &QAction::triggered, this, [this, slot] { (this->*slot)(); });
    return a;
  };
  if (hooks_.fullWindow || hooks_.programMenus) {
    // The programs' own forms share their three menus; the text database's
    // differs in the find command's name, the move keys, the scratchpad
    // and file scanner in place of the text editor and small explorer, and
    // its further keys.
    const bool cabinet = hooks_.programMenus;
    menu = menuBar->addMenu(QStringLiteral("&File"));
    add("mnuInfo", QStringLiteral("&Info on word list"), QKeySequence(Qt::CTRL | Qt::Key_I), &frmHoldWordList::mnuInfo_Click);
    add("mnuLoad", QStringLiteral("&Open"), QKeySequence(Qt::CTRL | Qt::Key_O), &frmHoldWordList::mnuLoad_Click);
    add("mnuNewList", QStringLiteral("&New list"), QKeySequence(Qt::CTRL | Qt::Key_N), &frmHoldWordList::mnuNewList_Click);
    add("mnuAppend", QStringLiteral("Append items to &file"), QKeySequence(Qt::CTRL | Qt::Key_F12),
        &frmHoldWordList::mnuAppend_Click);
    add("mnuSave", QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S), &frmHoldWordList::mnuSave_Click);
    add("mnuAutoSave", QStringLiteral("&Autosave"), QKeySequence(), &frmHoldWordList::mnuAutoSave_Click);
    QAction *quit = menu->addAction(QStringLiteral("E&xit"));
    quit->setObjectName(QStringLiteral("mnuCancel"));
    connect(quit, &QAction::triggered, this, &QDialog::close);
    menu = menuBar->addMenu(QStringLiteral("&Edit"));
    add("mnuInsert", QStringLiteral("&Copy to text"), QKeySequence(Qt::Key_F12), &frmHoldWordList::mnuInsert_Click);
    add(cabinet ? "mnuFindString" : "mnuFind", QStringLiteral("&Find string in text"), QKeySequence(Qt::Key_F5),
        &frmHoldWordList::mnuFindString_Click);
    add("mnuEdit", QStringLiteral("&Edit entry"), QKeySequence(Qt::Key_F2), &frmHoldWordList::mnuEdit_Click);
    add("mnuEntry", QStringLiteral("&Add entry"), QKeySequence(Qt::CTRL | Qt::Key_F2), &frmHoldWordList::mnuEntry_Click);
    add("mnuDelete", QStringLiteral("&Delete entry"), QKeySequence(Qt::Key_Delete), &frmHoldWordList::mnuDelete_Click);
    add("mnuSelectAll", QStringLiteral("Select a&ll"), QKeySequence(Qt::CTRL | Qt::Key_A),
        &frmHoldWordList::mnuSelectAll_Click);
    add("mnuClip", QStringLiteral("&To clipboard"), QKeySequence(Qt::Key_F8), &frmHoldWordList::mnuClip_Click);
    add("mnuSort", QStringLiteral("So&rt"), QKeySequence(), &frmHoldWordList::mnuSort_Click);
    // The word processor's window takes its move keys in keyPressEvent.
    add("mnuMoveUp", QStringLiteral("Move item up    ( Alt-U )"), cabinet ? QKeySequence(Qt::ALT | Qt::Key_U) : QKeySequence(),
        &frmHoldWordList::mnuMoveUp_Click);
    add("mnuMoveDown", QStringLiteral("Move item down    ( Alt-D )"),
        cabinet ? QKeySequence(Qt::ALT | Qt::Key_D) : QKeySequence(), &frmHoldWordList::mnuMoveDown_Click);
    menu = menuBar->addMenu(QStringLiteral("&Miscellaneous"));
    if (cabinet)
      add("mnuScratchpad", QStringLiteral("Load &Scratchpad"), QKeySequence(Qt::CTRL | Qt::Key_J),
          &frmHoldWordList::mnuScratchpad_Click);
    else
      add("mnuTextEditor", QStringLiteral("Text &editor"), QKeySequence(Qt::CTRL | Qt::Key_E),
          &frmHoldWordList::mnuScratchpad_Click);
    add("mnuFont", QStringLiteral("&Font"), QKeySequence(), &frmHoldWordList::mnuFont_Click);
    QAction *scanner = menu->addAction(cabinet ? QStringLiteral("File &Scanner") : QStringLiteral("&Small explorer"));
    scanner->setObjectName(cabinet ? QStringLiteral("mnuMini") : QStringLiteral("mnuSmallExplorer"));
    scanner->setShortcut(cabinet ? QKeySequence(Qt::CTRL | Qt::Key_F1) : QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F1));
    scanner->setShortcutContext(Qt::WindowShortcut);
    connect(scanner, &QAction::triggered, this, [this] {
      if (hooks_.fileScanner) hooks_.fileScanner();
      else RunSmallExplorer(activeFolder());
    });
    QAction *explorer = menu->addAction(QStringLiteral("&Windows Explorer"));
    explorer->setObjectName(QStringLiteral("mnuExplorer"));
    if (cabinet)
      explorer->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F9), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_X)});
    else
      explorer->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F9));
    explorer->setShortcutContext(Qt::WindowShortcut);
    connect(explorer, &QAction::triggered, this, [this] {
      if (hooks_.explore) hooks_.explore();
      else ExploreFolder(activeFolder(), this);
    });
  }
  if (hooks_.programMenus) {
    // The list's further keys: an item also moves with Shift or Ctrl
    // beside Alt, Ctrl+Alt+D toggles the desktop (before any move), Alt+B
    // starts the user's browser and Ctrl+Alt+F5 the webmail page.
    findChild<QAction *>(QStringLiteral("mnuMoveUp"))
        ->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_U), QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_U),
                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_U), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_U),
                        QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_U)});
    findChild<QAction *>(QStringLiteral("mnuMoveDown"))
        ->setShortcuts({QKeySequence(Qt::ALT | Qt::Key_D), QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_D),
                        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_D),
                        QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_D)});
    const auto key = [this](const char *name, const QKeySequence &k, std::function<void()> run) {
      auto *a = new QAction(this);
      a->setObjectName(QLatin1String(name));
      a->setShortcut(k);
      a->setShortcutContext(Qt::WindowShortcut);
      addAction(a);
      connect(a, &QAction::triggered, this, std::move(run));
    };
    key("keyDesktop", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_D), [] { ToggleDesktop(); });
    // A browser left unset in the settings starts nothing, silently.
    key("keyBrowser", QKeySequence(Qt::ALT | Qt::Key_B), [] {
      const QString browser = Host::current().keptValue(QStringLiteral("BrowserProgram")).toString();
      if (!browser.trimmed().isEmpty()) RunSuiteProgram(browser);
    });
    key("keyWebmail", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F5), [] { OpenWebmail(); });
  }
  if (hooks_.fileManagerMenus && !hooks_.fullWindow && !hooks_.programMenus) {
    menu = menuBar->addMenu(QStringLiteral("&File"));
    add("mnuLoad", QStringLiteral("&Open"), QKeySequence(Qt::CTRL | Qt::Key_O), &frmHoldWordList::mnuLoad_Click);
    add("mnuSave", QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S), &frmHoldWordList::mnuSave_Click);
    add("mnuAutoSave", QStringLiteral("&Autosave"), QKeySequence(), &frmHoldWordList::mnuAutoSave_Click);
    QAction *quit = menu->addAction(QStringLiteral("E&xit"));
    quit->setObjectName(QStringLiteral("mnuCancel"));
    connect(quit, &QAction::triggered, this, &QDialog::close);
    menu = menuBar->addMenu(QStringLiteral("&Edit"));
    add("mnuInsert", QStringLiteral("&Insert"), QKeySequence(Qt::Key_F12), &frmHoldWordList::mnuInsert_Click);
    add("mnuEdit", QStringLiteral("&Edit entry"), QKeySequence(Qt::Key_F5), &frmHoldWordList::mnuEdit_Click);
    add("mnuEntry", QStringLiteral("&Add entry"), QKeySequence(Qt::CTRL | Qt::Key_F5),
        &frmHoldWordList::mnuEntry_Click);
    add("mnuDelete", QStringLiteral("&Delete entry"), QKeySequence(Qt::Key_Delete), &frmHoldWordList::mnuDelete_Click);
    menu = menuBar->addMenu(QStringLiteral("&Miscellaneous"));
    add("mnuSelectAll", QStringLiteral("Select a&ll"), QKeySequence(Qt::CTRL | Qt::Key_A),
        &frmHoldWordList::mnuSelectAll_Click);
    add("mnuClip", QStringLiteral("&To clipboard"), QKeySequence(Qt::Key_F8), &frmHoldWordList::mnuClip_Click);
    add("mnuFont", QStringLiteral("&Font"), QKeySequence(), &frmHoldWordList::mnuFont_Click);
    add("mnuSort", QStringLiteral("So&rt"), QKeySequence(), &frmHoldWordList::mnuSort_Click);
  } else if (!hooks_.fullWindow && !hooks_.programMenus) {
  menu = menuBar->addMenu(QStringLiteral("&List"));
  add("mnuInsert", QStringLiteral("&Insert"), QKeySequence(Qt::Key_F12), &frmHoldWordList::mnuInsert_Click);
  add("mnuEdit", QStringLiteral("&Edit entry"), QKeySequence(Qt::Key_F5), &frmHoldWordList::mnuEdit_Click);
  add("mnuEntry", QStringLiteral("&Add entry"), QKeySequence(Qt::CTRL | Qt::Key_F5), &frmHoldWordList::mnuEntry_Click);
  add("mnuDelete", QStringLiteral("&Delete entry"), QKeySequence(Qt::Key_Delete), &frmHoldWordList::mnuDelete_Click);
  add("mnuSelectAll", QStringLiteral("Select a&ll"), QKeySequence(Qt::CTRL | Qt::Key_A), &frmHoldWordList::mnuSelectAll_Click);
  add("mnuClip", QStringLiteral("&To clipboard"), QKeySequence(Qt::Key_F8), &frmHoldWordList::mnuClip_Click);
  add("mnuSort", QStringLiteral("So&rt"), QKeySequence(), &frmHoldWordList::mnuSort_Click);
  add("mnuLoad", QStringLiteral("&Open"), QKeySequence(Qt::CTRL | Qt::Key_O), &frmHoldWordList::mnuLoad_Click);
  add("mnuSave", QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S), &frmHoldWordList::mnuSave_Click);
  add("mnuFont", QStringLiteral("&Font"), QKeySequence(), &frmHoldWordList::mnuFont_Click);
  add("mnuAutoSave", QStringLiteral("&Autosave"), QKeySequence(), &frmHoldWordList::mnuAutoSave_Click);
  menu->addSeparator();
  add("mnuInfo", QStringLiteral("&Info on word list"), QKeySequence(Qt::CTRL | Qt::Key_I), &frmHoldWordList::mnuInfo_Click);
  add("mnuNewList", QStringLiteral("&New list"), QKeySequence(Qt::CTRL | Qt::Key_N), &frmHoldWordList::mnuNewList_Click);
  add("mnuAppend", QStringLiteral("Append items to &file"), QKeySequence(Qt::CTRL | Qt::Key_F12),
      &frmHoldWordList::mnuAppend_Click);
  add("mnuMoveUp", QStringLiteral("Move item up    ( Alt-U )"), QKeySequence(Qt::ALT | Qt::Key_U),
      &frmHoldWordList::mnuMoveUp_Click);
  add("mnuMoveDown", QStringLiteral("Move item down    ( Alt-D )"), QKeySequence(Qt::ALT | Qt::Key_D),
      &frmHoldWordList::mnuMoveDown_Click);
  QAction *exit = menu->addAction(QStringLiteral("E&xit"));
  exit->setObjectName(QStringLiteral("mnuCancel"));
  connect(exit, &QAction::triggered, this, &QDialog::close);
  }

  lstWordList = new QListWidget(this);
  lstWordList->setObjectName(QStringLiteral("lstWordList"));
  lstWordList->setSelectionMode(QAbstractItemView::ExtendedSelection);
  connect(lstWordList, &QListWidget::itemDoubleClicked, this, [this] { mnuInsert_Click(); });
  // The list's own search by typed letters would take "-".
  lstWordList->installEventFilter(this);
  // Beside a main window (a tool window of it) the list's menu keys would
  // share F12, F5, Ctrl+S and the others with the main window's menus, and
  // neither would run; its placing keys would run the main window's Ctrl+L
  // and Ctrl+R commands.
  keepWindowKeysFirst(this, [this](QWidget *, QKeyCombination key) {
    return placingKey(key.key(), key.keyboardModifiers());
  });
  if (hooks_.fullWindow || hooks_.programMenus) {
    // The word processor's and the text database's lists are a report of
    // one column under its heading.
    auto *pane = new QWidget(this);
    auto *column = new QVBoxLayout(pane);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *heading = new QLabel(QStringLiteral("Word/phrase"), pane);
    heading->setObjectName(QStringLiteral("lblColumnHeading"));
    heading->setFrameShape(QFrame::StyledPanel);
    heading->setMargin(2);
    column->addWidget(heading);
    column->addWidget(lstWordList, 1);
    layout->addWidget(pane, 0, 0, 1, 6);
  } else {
    layout->addWidget(lstWordList, 0, 0, 1, 6);
  }
  const auto button = [&](const char *name, const QString &caption, void (frmHoldWordList::*slot)(), int row, int col) {
    auto *b = new QPushButton(caption, this);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, [this, slot] { (this->*slot)(); });
    layout->addWidget(b, row, col);
    return b;
  };
  cmdOk = button("cmdOk", QStringLiteral("&Insert"), &frmHoldWordList::mnuInsert_Click, 1, 0);
  cmdEntry = button("cmdEntry", QStringLiteral("&Add entry"), &frmHoldWordList::mnuEntry_Click, 1, 1);
  cmdEdit = button("cmdEdit", QStringLiteral("&Edit entry"), &frmHoldWordList::mnuEdit_Click, 1, 2);
  cmdClear = button("cmdClear", QStringLiteral("&Delete entry"), &frmHoldWordList::mnuDelete_Click, 1, 3);
  cmdSelectAll = button("cmdSelectAll", QStringLiteral("Select a&ll"), &frmHoldWordList::mnuSelectAll_Click, 1, 4);
  cmdSort = button("cmdSort", QStringLiteral("So&rt"), &frmHoldWordList::mnuSort_Click, 1, 5);
  cmdClip = button("cmdClip", QStringLiteral("&To clipboard"), &frmHoldWordList::mnuClip_Click, 2, 0);
  cmdLoad = button("cmdLoad", QStringLiteral("&Open"), &frmHoldWordList::mnuLoad_Click, 2, 1);
  cmdSave = button("cmdSave", QStringLiteral("&Save"), &frmHoldWordList::mnuSave_Click, 2, 2);
  cmdFont = button("cmdFont", QStringLiteral("&Font"), &frmHoldWordList::mnuFont_Click, 2, 3);
  cmdAutoSave = button("cmdAutoSave", QStringLiteral("&Autosave"), &frmHoldWordList::mnuAutoSave_Click, 2, 4);
  cmdCancel = new QPushButton(QStringLiteral("E&xit"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  cmdCancel->setAutoDefault(false);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::close);
  layout->addWidget(cmdCancel, 2, 5);
  if (hooks_.programMenus && !hooks_.fullWindow) {
    // The program's tool row also holds the file commands of its menus; like
    // the others, their captions take no Alt key.
    cmdFind = button("cmdFind", QStringLiteral("Find string in text"), &frmHoldWordList::mnuFindString_Click, 3, 0);
    cmdAppendToFile =
        button("cmdAppendToFile", QStringLiteral("Append items to file"), &frmHoldWordList::mnuAppend_Click, 3, 1);
    cmdInfo = button("cmdInfo", QStringLiteral("Info on word list"), &frmHoldWordList::mnuInfo_Click, 3, 2);
    cmdNewList = button("cmdNewList", QStringLiteral("New list"), &frmHoldWordList::mnuNewList_Click, 3, 3);
    const std::pair<QPushButton *, const char *> tips[] = {{cmdFind, "Find string in current text"},
                                                           {cmdAppendToFile, "Append selected items to list"},
                                                           {cmdInfo, "Info on current list"},
                                                           {cmdNewList, "Start new list"}};
    for (const auto &[b, tip] : tips) b->setToolTip(QLatin1String(tip));
  }
  if (hooks_.programMenus) {
    // The program's buttons are known by their tips; their captions take
    // no Alt key, which Alt+D (move down) and the menus keep.
    const std::pair<QPushButton *, const char *> tips[] = {
        {cmdOk, "Insert item(s)"},         {cmdEntry, "Add entry to list"},  {cmdEdit, "Edit current entry"},
        {cmdClear, "Delete item from list"}, {cmdSelectAll, "Select all"},   {cmdSort, "Sort entries in list"},
        {cmdClip, "Item(s) to clipboard"},   {cmdLoad, "Open list from disk"}, {cmdSave, "Save list"},
        {cmdFont, "Font"},                   {cmdAutoSave, "Autosave list on closing window"}, {cmdCancel, "Exit"}};
    for (const auto &[b, tip] : tips) {
      b->setText(b->text().remove(QLatin1Char('&')));
      b->setToolTip(QLatin1String(tip));
    }
  }
  if (hooks_.fullWindow) {
    cmdOk->setText(QStringLiteral("&Copy to text"));
    cmdFind = button("cmdFind", QStringLiteral("&Find string in text"), &frmHoldWordList::mnuFindString_Click, 3, 0);
    cmdAppendToFile =
        button("cmdAppendToFile", QStringLiteral("Append items to &file"), &frmHoldWordList::mnuAppend_Click, 3, 1);
    cmdInfo = button("cmdInfo", QStringLiteral("&Info on word list"), &frmHoldWordList::mnuInfo_Click, 3, 2);
    cmdNewList = button("cmdNewList", QStringLiteral("&New list"), &frmHoldWordList::mnuNewList_Click, 3, 3);
  }
  if (editorListForm) {
    const std::pair<const char *, const char *> captions[] = {
        {"mnuInsert", "&Insert"}, {"mnuSave", "&Save"},       {"mnuLoad", "&Load"},       {"mnuEntry", "&Add"},
        {"mnuEdit", "&Edit"},     {"mnuSelectAll", "Select a&ll"}, {"mnuSort", "So&rt"},  {"mnuClip", "&To clipboard"},
        {"mnuDelete", "&Delete"}, {"mnuCancel", "&Cancel"},   {"mnuFont", "&Font"}};
    for (QAction *a : menuBar->findChildren<QAction *>()) {
      bool listed = false;
      for (const auto &[name, caption] : captions)
        if (a->objectName() == QLatin1String(name)) {
          a->setText(QLatin1String(caption));
          listed = true;
        }
      // The list-box window's further items are not this form's.
      if (!listed && a->objectName().startsWith(QLatin1String("mnu"))) a->setVisible(false);
    }
    if (QAction *font = menuBar->findChild<QAction *>(QStringLiteral("mnuFont"))) font->disconnect(this);
    cmdFont->hide();
    const std::pair<QPushButton *, const char *> tips[] = {
        {cmdOk, "Insert item(s)"},          {cmdSave, "Save list"},            {cmdLoad, "Load list"},
        {cmdEntry, "Add an entry to list"}, {cmdEdit, "Edit current tem"},     {cmdSelectAll, "Select all"},
        {cmdSort, "Sort lines in list"},    {cmdClip, "Item(s) to clipboard"}, {cmdClear, "Delete item from list"},
        {cmdAutoSave, "Autosave list on closing window"}, {cmdCancel, "Cancel"}};
    for (const auto &[b, tip] : tips) b->setToolTip(QLatin1String(tip));
    // Each button carries its menu item's caption.
    cmdLoad->setText(QStringLiteral("&Load"));
    cmdEntry->setText(QStringLiteral("&Add"));
    cmdEdit->setText(QStringLiteral("&Edit"));
    cmdClear->setText(QStringLiteral("&Delete"));
    cmdCancel->setText(QStringLiteral("&Cancel"));
    cmdOk->setDefault(true);
  }
  // Never so narrow that a button's caption is cut, whatever font the
  // system gives the buttons.
  setMinimumSize(QSize(twipsToPixels(6400), twipsToPixels(2400)).expandedTo(layout->minimumSize()));

  // A place never kept, or kept too small, centres the window in the work
  // area of the main window's screen.
  if (state_.width <= 1200 || state_.height <= 1600) {
    // The text database's window keeps its own design size.
    const QSize design = hooks_.programMenus && !hooks_.fullWindow ? QSize(8475, 5775) : QSize(6400, 6000);
    resize(QSize(twipsToPixels(design.width()), twipsToPixels(design.height())).expandedTo(minimumSize()));
    QScreen *screen = hooks_.mainWindow ? hooks_.mainWindow->screen() : QGuiApplication::primaryScreen();
    if (screen) {
      const QRect area = screen->availableGeometry();
      move(area.left() + (area.width() - width()) / 2, area.top() + (area.height() - height()) / 2);
    }
  } else {
    restoreWindowPlacement(this, TwipsRect{state_.left, state_.top, state_.width, state_.height}, hooks_.mainWindow);
  }
  // The lines waiting from the texts go ahead of the list file read on the
  // run's first opening; in the HTML editor's and the file manager's forms
  // the file comes first, and a waiting line it already holds is not added
  // twice.
  const bool fileFirst = editorListForm || hooks_.fileManagerMenus;
  int refused = 0;
  if (!fileFirst) {
    refused = addWaitingLines(state_.entries, state_.waitingLines);
    state_.waitingLines.clear();
  }
  lstWordList->addItems(state_.entries);
  if (!state_.fileRead) {
    state_.fileRead = true;
    ReadWordListFile();
  }
  if (fileFirst) {
    const qsizetype held = state_.entries.size();
    refused = addWaitingLines(state_.entries, state_.waitingLines);
    state_.waitingLines.clear();
    for (qsizetype i = held; i < state_.entries.size(); ++i) lstWordList->addItem(state_.entries[i]);
  }
  if (refused > 0)
    msgBox(QString::number(refused) +
               QStringLiteral(" line(s) beginning with \";\" were not added: a list file reads such lines as comments."),
           mb::OkOnly | mb::Information, QString(), parent);
  ShowListCaption();
  if (lstWordList->count() > 0) {
    const int i = qBound(0, state_.lastIndex, lstWordList->count() - 1);
    lstWordList->setCurrentRow(i);
  }
  // An empty name or a size of 0 keeps that part of the list's own font.
  QFont listFont = lstWordList->font();
  if (!state_.fontName.isEmpty()) listFont.setFamily(state_.fontName);
  if (state_.fontSize > 0) listFont.setPointSizeF(state_.fontSize);
  if (!state_.fontName.isEmpty() || state_.fontSize > 0) lstWordList->setFont(listFont);
}

// The state may be gone when an owner takes the window with it; every
// change has been stored as it was made.
frmHoldWordList::~frmHoldWordList() = default;

QString frmHoldWordList::pickEntry(HeldWordListState &state, HeldWordListHooks hooks, QWidget *parent) {
  hooks.insert = nullptr;
  frmHoldWordList w(state, std::move(hooks), parent);
  w.picking_ = true;
  runModal(w);
  return w.picked_;
}

void frmHoldWordList::showModal(HeldWordListState &state, HeldWordListHooks hooks, QWidget *parent) {
  frmHoldWordList w(state, std::move(hooks), parent);
  runModal(w);
}

void takeHostWaitingLines(HeldWordListState &state) {
  Host &host = Host::current();
  state.waitingLines += host.value(QStringLiteral("HeldWordListText")).toString();
  host.setValue(QStringLiteral("HeldWordListText"), QString());
}

void showHeldWordListForHost(HeldWordListState &state, HeldWordListHooks hooks, QWidget *parent) {
  takeHostWaitingLines(state);
  Host::current().setValue(QStringLiteral("WordListPick"), frmHoldWordList::pickEntry(state, std::move(hooks), parent));
}

void frmHoldWordList::storeEntries() {
  state_.entries.clear();
  for (int i = 0; i < lstWordList->count(); ++i) state_.entries << lstWordList->item(i)->text();
}

QStringList frmHoldWordList::selectedEntries() const {
  QStringList l;
  for (int i = 0; i < lstWordList->count(); ++i)
    if (lstWordList->item(i)->isSelected()) l << lstWordList->item(i)->text();
  return l;
}

void frmHoldWordList::ShowListCaption() { setWindowTitle(heldListCaption(state_.path, lstWordList->count())); }

std::optional<QStringList> frmHoldWordList::readListEntries(const QString &path) {
  QByteArray bytes;
  QString error;
  // A list that was not read is never written over by the one held here.
  if (readListBytes(path, &bytes, &error, QStringLiteral("The file holds NUL bytes: it is not a list of lines.")) !=
      ListFileStatus::ReadError) {
    // The file's comments are no entries, but a save over it writes them back.
    keepHeldWordListComments(state_, path, bytes);
    return readHeldWordListBytes(bytes);
  }
  msgBox(QStringLiteral("Can't open file: ") + path + QStringLiteral("\r\n\r\n") + error, mb::OkOnly | mb::Exclamation,
         QString(), this);
  return std::nullopt;
}

void frmHoldWordList::ReadWordListFile() {
  // No file yet: nothing to read, and nothing to say.  A pipe or a device
  // of that name is no list, and is told as one.
  if (!QFileInfo::exists(state_.path)) return;
  if (const std::optional<QStringList> entries = readListEntries(state_.path)) {
    lstWordList->addItems(*entries);
    storeEntries();
  }
  ShowListCaption();
}

void frmHoldWordList::WriteWordListFile() {
  storeEntries();
  // The file of an open document is that document's to save: the list over
  // it would be lost to its next save, or the document to the list.
  if (SayIfDocumentWindowHolds(QFileInfo(state_.path).absoluteFilePath(), this)) {
    saved_ = false;
    ShowListCaption();
    return;
  }
  QString error;
  saved_ = writeListFile(state_.path, heldWordListFileLines(state_, state_.path), &error);
  if (!saved_ && hooks_.writeFailed)
    hooks_.writeFailed(state_.path, error);
  else if (!saved_)
    msgBox(QStringLiteral("Can't write file: ") + state_.path + QStringLiteral("\r\n\r\n") + error,
           mb::OkOnly | mb::Exclamation, QString(), this);
  ShowListCaption();
}

void frmHoldWordList::mnuInsert_Click() {
  const QStringList selected = selectedEntries();
  if (selected.isEmpty()) {
    // VH_Cabinet's pick closes on it all the same, with nothing picked, so
    // its opener inserts nothing.
    if (!picking_ || !hooks_.programMenus) return;
    state_.lastIndex = lstWordList->currentRow();
    picked_.clear();
    close();
    return;
  }
  const QString text = joinHeldEntries(selected);
  state_.lastIndex = lstWordList->currentRow();
  if (picking_ || !hooks_.insert) {
    picked_ = text;
    close();
    return;
  }
  if (!text.isEmpty()) hooks_.insert(text);
}

void frmHoldWordList::mnuEdit_Click() {
  QListWidgetItem *item = lstWordList->currentItem();
  if (!item) return;
  const QString prompt = hooks_.editorForm
                             ? QStringLiteral("\r\nEdit text line as required then choose <OK> or <Cancel>.\r\n\r\n")
                             : QStringLiteral("Edit text line as required.");
  const std::optional<QString> answer = inputBox(prompt, QString(), item->text(), this);
  if (!answer || answer->trimmed().isEmpty()) return;
  if (const QString problem = heldEntryProblem(*answer); !problem.isEmpty()) {
    msgBox(problem, mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  item->setText(*answer);
  storeEntries();
}

void frmHoldWordList::mnuEntry_Click() {
  const QString prompt = hooks_.editorForm ? QStringLiteral("\r\nEnter string to put in list.\r\n\r\n")
                                           : QStringLiteral("Enter string to put in list.");
  const std::optional<QString> answer = inputBox(prompt, QString(), QString(), this);
  if (!answer || answer->trimmed().isEmpty()) return;
  if (const QString problem = heldEntryProblem(*answer); !problem.isEmpty()) {
    msgBox(problem, mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  for (int i = 0; i < lstWordList->count(); ++i)
    if (lstWordList->item(i)->text() == *answer) {
      msgBox(QStringLiteral("String already in list: \r\n\r\n\"") + *answer + QLatin1Char('"'), mb::OkOnly | mb::Information,
             QString(), this);
      return;
    }
  lstWordList->addItem(*answer);
  storeEntries();
  ShowListCaption();
}

void frmHoldWordList::mnuDelete_Click() {
  if (lstWordList->count() == 0) return;
  const QList<QListWidgetItem *> items = lstWordList->selectedItems();
  if (items.isEmpty()) {
    msgBox(QStringLiteral("No items selected!"), mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  if (msgBox(QStringLiteral("Delete ") + QString::number(items.size()) + QStringLiteral(" items from list ?"),
             mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) != mb::Yes)
    return;
  qDeleteAll(items);
  if (lstWordList->count() > 0) {
    lstWordList->clearSelection();
    lstWordList->setCurrentRow(0);
  }
  storeEntries();
  ShowListCaption();
}

void frmHoldWordList::mnuSelectAll_Click() {
  lstWordList->selectAll();
  lstWordList->setFocus();
}

void frmHoldWordList::mnuClip_Click() {
  QString text;
  for (const QString &e : selectedEntries()) text += e + QStringLiteral("\r\n");
  // The programs' own forms leave the clipboard alone when nothing is
  // chosen; the word processor's shows what went there in its clipboard
  // viewer.
  if (text.isEmpty() && (hooks_.programMenus || hooks_.fullWindow)) return;
  QApplication::clipboard()->clear();
  QApplication::clipboard()->setText(text);
  if (hooks_.fullWindow) {
    Host::current().showClipboardViewer();
    return;
  }
  if (!text.isEmpty())
    msgBox(hooks_.programMenus
               ? QStringLiteral("You can retrieve this text by pressing Ctrl-V or using the \"Paste\" option.")
               : QStringLiteral("You can retrieve these contents by pressing Ctrl-V or using the \"Paste\" option."),
           mb::OkOnly | mb::Information, QString(), this);
}

void frmHoldWordList::mnuFindString_Click() {
  QListWidgetItem *item = lstWordList->currentItem();
  const QString sought = item ? item->text() : QString();
  TextControl *doc = hooks_.activeText ? hooks_.activeText() : nullptr;
  if (sought.isEmpty() || !doc) return;
  // Forward from the selection's end; no find leaves the caret there with
  // nothing selected.
  doc->setSelStart(doc->selStart() + doc->selLength());
  doc->setSelLength(0);
  if (doc->find(sought, doc->selStart(), 0) >= 0) return;
  if (msgBox(QStringLiteral("No (further) find for: \r\n\r\n\"") + sought +
                 QStringLiteral("\"\r\n\r\nGoto beginning of text?"),
             mb::YesNo | mb::Question, QString(), this) != mb::Yes)
    return;
  doc->setSelStart(0);
  doc->setSelLength(0);
  doc->editor()->ensureCursorVisible();
  lstWordList->setFocus();
}

void frmHoldWordList::mnuScratchpad_Click() {
  const QStringList selected = selectedEntries();
  if (selected.isEmpty()) return;
  // The text database calls its scratchpad the workbench.
  const int answer = msgBox(QStringLiteral("Load ") +
                                (hooks_.programMenus ? QStringLiteral("Workbench") : QStringLiteral("Scratchpad")) +
                                QStringLiteral(" with ") + QString::number(selected.size()) +
                                QStringLiteral(" items in Windows clipboard ?"),
                            mb::YesNoCancel | mb::Question, QString(), this);
  if (answer != mb::Yes && answer != mb::No) return;
  if (answer == mb::Yes) {
    QString text;
    for (const QString &e : selected) text += e + QStringLiteral("\r\n");
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(text);
  }
  RunTextEditor();
}

void frmHoldWordList::mnuSort_Click() {
  if (msgBox(QStringLiteral("Sort list now?"), mb::YesNo | mb::Question, QString(), this) != mb::Yes) return;
  storeEntries();
  QStringList sorted = state_.entries;
  sortHeldEntries(sorted);
  lstWordList->clear();
  lstWordList->addItems(sorted);
  storeEntries();
}

void frmHoldWordList::mnuLoad_Click() {
  if (!hooks_.chooseFile) return;
  // The full window's picker keeps its own caption for opening, the text
  // database's lister shows none.
  const QString path = hooks_.chooseFile(
      hooks_.fullWindow || hooks_.programMenus ? QString() : QStringLiteral("Get word list"), state_.path, false);
  if (path.isEmpty()) return;
  bool clear = false;
  if (lstWordList->count() > 0) {
    QApplication::beep();
    const int answer =
        msgBox(QStringLiteral("Clear existing list of ") + QString::number(lstWordList->count()) +
                   QStringLiteral(" items before loading new list from disk?"),
               mb::YesNoCancel | mb::Question | mb::DefaultButton2, QString(), this);
    if (answer == mb::Cancel) return;
    clear = answer == mb::Yes;
  }
  // The list takes the new file's name only once the file is read: a list
  // kept under a name it was not read from would be saved over that file.
  std::optional<QStringList> entries;
  // A name of nothing yet starts a list of that name; a pipe, a device or
  // a folder is refused by the reader, and the list keeps its own name.
  if (QFileInfo::exists(path)) {
    entries = readListEntries(path);
    if (!entries) return;
  }
  if (clear) lstWordList->clear();
  state_.path = path;
  if (entries) lstWordList->addItems(*entries);
  storeEntries();
  ShowListCaption();
}

void frmHoldWordList::mnuSave_Click() {
  if (lstWordList->count() == 0 || !hooks_.chooseFile) return;
  const QString path = hooks_.chooseFile(
      hooks_.fullWindow     ? QStringLiteral("Save word list as...")
      : hooks_.programMenus ? QStringLiteral("Save Word List As")
                            : QStringLiteral("Save word list as"),
      state_.path, true);
  if (path.isEmpty() || SayIfDocumentWindowHolds(QFileInfo(path).absoluteFilePath(), this)) return;
  state_.path = path;
  WriteWordListFile();
}

void frmHoldWordList::mnuFont_Click() {
  const std::optional<QFont> f =
      hooks_.chooseFont ? hooks_.chooseFont(lstWordList->font()) : ChooseFont(this, lstWordList->font());
  if (!f) return;
  lstWordList->setFont(*f);
  state_.fontName = f->family();
  state_.fontSize = f->pointSizeF();
}

void frmHoldWordList::mnuAutoSave_Click() {
  const int answer = msgBox(QStringLiteral("Automatically save word list on closing window ?\t\r\n\r\nCurrent value: ") +
                                (state_.autoSave ? QStringLiteral("YES") : QStringLiteral("NO")) + QStringLiteral("\r\n"),
                            mb::YesNo | mb::Question, QString(), this);
  state_.autoSave = answer == mb::Yes;
}

void frmHoldWordList::mnuInfo_Click() {
  const QString native = QDir::toNativeSeparators(state_.path);
  const qsizetype cut = std::max(native.lastIndexOf(QLatin1Char('\\')), native.lastIndexOf(QLatin1Char('/')));
  msgBox(QStringLiteral("Current \"Word List\" file:\r\n\r\nFile:  ") + native.mid(cut + 1) +
             QStringLiteral("\r\n\r\nFolder:  ") + native.left(cut + 1) + QStringLiteral("\r\n\r\nItem total:  ") +
             QString::number(lstWordList->count()) + QStringLiteral("\r\n\r\nSelected:  ") +
             QString::number(lstWordList->selectedItems().size()),
         mb::OkOnly | mb::Information, QString(), this);
}

void frmHoldWordList::mnuNewList_Click() {
  if (lstWordList->count() > 0) {
    const int answer = msgBox(QStringLiteral("Save current list before starting a new one?\r\n\r\n") + state_.path,
                              mb::YesNoCancel | mb::Question, QString(), this);
    if (answer == mb::Cancel) return;
    if (answer == mb::Yes) {
      saved_ = false;
      mnuSave_Click();
      // No save made: the list stays.
      if (!saved_) return;
    }
  }
  lstWordList->clear();
  storeEntries();
  state_.path = QStringLiteral("New_WordList.lst");
  ShowListCaption();
}

void frmHoldWordList::mnuAppend_Click() {
  if (lstWordList->count() == 0 || !hooks_.chooseFile) return;
  const QString path = hooks_.chooseFile(QStringLiteral("Get file to append selected items to"), QString(), false);
  if (path.isEmpty() || SayIfDocumentWindowHolds(QFileInfo(path).absoluteFilePath(), this)) return;
  QByteArray bytes;
  QString error;
  // Only a file there is appended to: no name of nothing is made a file,
  // and a pipe or a device is told as what it is.
  if (const ListFileStatus read = readListFileBytes(path, &bytes, &error); read != ListFileStatus::Ok) {
    if (read == ListFileStatus::Missing)
      error = QStringLiteral("There is no file of this name: nothing was appended.");
    msgBox(QStringLiteral("Can't open file: ") + path + QStringLiteral("\r\n\r\n") + error, mb::OkOnly | mb::Exclamation,
           QString(), this);
    return;
  }
  const int answer = msgBox(QStringLiteral("Append items to beginning (= YES) or end (= NO) of file?"),
                            mb::YesNoCancel | mb::Question, QString(), this);
  if (answer == mb::Cancel) return;
  const QStringList items = selectedEntries();
  QString why;
  const std::optional<QByteArray> out = appendedListBytes(bytes, items, answer == mb::Yes, &why);
  if (!out) {
    msgBox(QStringLiteral("Nothing was appended to this file:\r\n\r\n") + path + QStringLiteral("\r\n\r\n") + why,
           mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  if (*out != bytes && !writeWholeFile(path, *out, &error)) {
    msgBox(QStringLiteral("Can't write file: ") + path + QStringLiteral("\r\n\r\n") + error, mb::OkOnly | mb::Exclamation,
           QString(), this);
    return;
  }
  msgBox(QString::number(items.size()) + QStringLiteral(" items appended to ") +
             (answer == mb::Yes ? QStringLiteral("beginning") : QStringLiteral("end")) +
             QStringLiteral(" of this file: \r\n\r\n") + path,
         mb::OkOnly | mb::Information, QString(), this);
}

void frmHoldWordList::mnuMoveUp_Click() {
  const int row = lstWordList->currentRow();
  if (row <= 0) return;
  QListWidgetItem *item = lstWordList->takeItem(row);
  lstWordList->insertItem(row - 1, item);
  lstWordList->clearSelection();
  lstWordList->setCurrentRow(row - 1);
  storeEntries();
}

void frmHoldWordList::mnuMoveDown_Click() {
  const int row = lstWordList->currentRow();
  if (row < 0 || row >= lstWordList->count() - 1) return;
  QListWidgetItem *item = lstWordList->takeItem(row);
  lstWordList->insertItem(row + 1, item);
  lstWordList->clearSelection();
  lstWordList->setCurrentRow(row + 1);
  storeEntries();
}

QString frmHoldWordList::activeFolder() const {
  return hooks_.activeTextFolder ? hooks_.activeTextFolder() : Host::current().activeDocumentFolder();
}

void frmHoldWordList::keyPressEvent(QKeyEvent *event) {
  const auto mods = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
  const int key = event->key();
  if (hooks_.fullWindow) {
    const bool alt = mods & Qt::AltModifier, ctrlShift = mods == (Qt::ControlModifier | Qt::ShiftModifier);
    if (key == Qt::Key_U && (alt || ctrlShift)) return mnuMoveUp_Click();
    if (key == Qt::Key_D && (alt || ctrlShift)) return mnuMoveDown_Click();
    if (key == Qt::Key_B && mods == Qt::AltModifier) {
      RunUsersBrowser();
      return;
    }
    if (key == Qt::Key_F5 && mods == (Qt::ControlModifier | Qt::AltModifier)) {
      OpenWebmail();
      return;
    }
    if (key == Qt::Key_X && mods == (Qt::ControlModifier | Qt::AltModifier)) {
      ExploreFolder(activeFolder(), this);
      return;
    }
  }
  if (placingKey(key, mods)) return;
  if (key == Qt::Key_Escape) {
    close();
    return;
  }
  if ((key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Minus) && mods == 0) {
    mnuInsert_Click();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool frmHoldWordList::placingKey(int key, Qt::KeyboardModifiers modifiers) {
  const auto mods = modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
  QWidget *m = hooks_.mainWindow;
  if (m && (key == Qt::Key_L || key == Qt::Key_R) && (mods & Qt::ControlModifier)) {
    const int mode = (mods & Qt::ShiftModifier) ? 0 : 1;
    if (key == Qt::Key_L) DockFormLeftOfMain(m, this, mode);
    else DockFormRightOfMain(m, this, mode);
    return true;
  }
  if (key == Qt::Key_F2 && mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
    CentreFormOnMain(this, 0);
    return true;
  }
  return false;
}

void frmHoldWordList::closeEvent(QCloseEvent *event) {
  const TwipsRect place = placementOf(this);
  state_.left = place.left;
  state_.top = place.top;
  state_.width = place.width;
  state_.height = place.height;
  storeEntries();
  if (state_.autoSave) {
    // A list never named is kept beside the program, not in whatever
    // folder happens to be current.
    if (state_.path.isEmpty() || state_.path == QLatin1String("New_WordList.lst")) state_.path = unnamedHeldListPath();
    WriteWordListFile();
  }
  QDialog::closeEvent(event);
}

void frmHoldWordList::resizeEvent(QResizeEvent *event) { QDialog::resizeEvent(event); }

bool frmHoldWordList::eventFilter(QObject *watched, QEvent *event) {
  if (watched == lstWordList && event->type() == QEvent::KeyPress) {
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Minus && (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) == 0) {
      mnuInsert_Click();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh

#include "moc_held_word_list.cpp"
