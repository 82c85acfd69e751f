#include "common/text_windows/held_positions_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/list_file_chooser.h"
#include "common/text_windows/auto_correct_list.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/item_grid_lines.h"
#include "common/platform/widgets/text_control.h"

namespace vh {

namespace {

const QString kPlacement = QStringLiteral("HeldPositions");
const QString kListFileRole = QStringLiteral("HeldPositions.ListFile");
const QString kHeldListPattern = QStringLiteral("*.lst;*.txt;*.asc;*.tar");
constexpr int kSelectedLength = 24;
QPointer<frmHoldPosition> g_window;

QString escaped(const QString &s) {
  QString out;
  out.reserve(s.size());
  for (const QChar c : s) {
    switch (c.unicode()) {
      case u'\\': out += QStringLiteral("\\\\"); break;
      case u'\t': out += QStringLiteral("\\t"); break;
      case u'\r': out += QStringLiteral("\\r"); break;
      case u'\n': out += QStringLiteral("\\n"); break;
      default: out += c;
    }
  }
  return out;
}

QString unescaped(const QString &s) {
  QString out;
  out.reserve(s.size());
  for (qsizetype i = 0; i < s.size(); ++i) {
    if (s[i] != u'\\' || i + 1 == s.size()) {
      out += s[i];
      continue;
    }
    const QChar n = s[++i];
    out += n == u't' ? QChar(u'\t') : n == u'r' ? QChar(u'\r') : n == u'n' ? QChar(u'\n') : n;
  }
  return out;
}

// An offset as a list file holds it; one that is no number, or far past
// any text, counts as the text's end when used.
qint64 offsetOf(const QString &text) {
  bool ok = false;
  const qint64 v = text.trimmed().toLongLong(&ok);
  return ok && v >= 0 ? v : -1;
}

}  // namespace

HeldPositionsState &heldPositions() {
  static HeldPositionsState state;
  return state;
}

bool addHeldPosition(HeldPositionsState &state, const HeldPosition &entry) {
  if (state.entries.contains(entry)) return false;
  state.entries.append(entry);
  return true;
}

QByteArray heldPositionsBytes(const QList<HeldPosition> &entries) {
  QByteArray out;
  for (const HeldPosition &e : entries) {
    out += encodeFileLine(escaped(e.rowText) + u'\t' + QString::number(e.offset) + u'\t' + escaped(e.raw));
    out += "\r\n";
  }
  return out;
}

HeldPositionsRead readHeldPositions(const QByteArray &bytes) {
  HeldPositionsRead read;
  QStringList lines;
  for (const QString &l : listFileLines(bytes))
    if (!l.trimmed().isEmpty()) lines << l;
  const bool records = std::any_of(lines.begin(), lines.end(), [](const QString &l) { return l.contains(u'\t'); });
  if (records) {
    for (const QString &l : lines) {
      const QStringList f = l.split(u'\t');
      const qint64 offset = f.size() == 3 ? offsetOf(f[1]) : -1;
      if (offset < 0) {
        ++read.unreadLines;
        continue;
      }
      read.entries.append({unescaped(f[0]), offset, unescaped(f[2])});
    }
    return read;
  }
  // The older form: row text, offset and raw string on three lines.
  qsizetype i = 0;
  for (; i + 2 < lines.size(); i += 3) {
    const qint64 offset = offsetOf(lines[i + 1]);
    if (offset < 0) {
      read.unreadLines += 3;
      continue;
    }
    read.entries.append({lines[i], offset, lines[i + 2]});
  }
  read.unreadLines += int(lines.size() - i);
  return read;
}

frmHoldPosition::frmHoldPosition(HeldPositionsOptions options, QWidget *parent)
    : QDialog(parent), options_(std::move(options)) {
  setObjectName(QStringLiteral("frmHoldPosition"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto *layout = new QVBoxLayout(this);
  auto *menu = new QMenuBar(this);
  layout->setMenuBar(menu);
  ListView1 = objectNamed(new QTreeWidget(this), "ListView1");
  ListView1->setHeaderLabels({QStringLiteral("Text at location"), QStringLiteral("Offset"), QStringLiteral("Raw string")});
  ListView1->setRootIsDecorated(false);
  ListView1->setAllColumnsShowFocus(true);
  ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListView1->installEventFilter(this);
  layout->addWidget(ListView1, 1);
  auto button = [this](const char *name, const char *caption) {
    return objectNamed(new QPushButton(QLatin1String(caption), this), name);
  };
  cmdJumpTo = button("cmdJumpTo", "&Goto");
  cmdFind = button("cmdFind", "&Find");
  cmdClip = button("cmdClip", "To clip&board");
  cmdDeleteItem = button("cmdDeleteItem", "&Delete");
  cmdLoadList = button("cmdLoadList", "&Load");
  cmdSaveList = button("cmdSaveList", "&Save");
  cmdEmpty = button("cmdEmpty", "&Empty");
  cmdCancel = button("cmdCancel", "&Close");
  Image1 = button("Image1", "");
  Image2 = button("Image2", "");
  Image1->setText(QStringLiteral(u"\u25BC"));
  Image2->setText(QStringLiteral(u"\u25B2"));
  Image1->setToolTip(QStringLiteral("Move down"));
  Image2->setToolTip(QStringLiteral("Move up"));
  auto *buttons = new QGridLayout;
  int column = 0;
  for (QPushButton *b : {Image2, cmdJumpTo, cmdFind, cmdClip, cmdDeleteItem}) buttons->addWidget(b, 0, column++);
  column = 0;
  for (QPushButton *b : {Image1, cmdLoadList, cmdSaveList, cmdEmpty, cmdCancel}) buttons->addWidget(b, 1, column++);
  layout->addLayout(buttons);
  const struct {
    const char *caption;
    QPushButton *button;
  } items[] = {{"&Close", cmdCancel},      {"&Empty", cmdEmpty}, {"&Delete", cmdDeleteItem}, {"To clip&board", cmdClip},
               {"&Load", cmdLoadList},     {"&Save", cmdSaveList}, {"&Find", cmdFind},     {"&Goto", cmdJumpTo}};
  for (const auto &item : items) {
    QPushButton *b = item.button;
    connect(menu->addAction(QLatin1String(item.caption)), &QAction::triggered, b, &QPushButton::click);
  }
  ApplyMenuFont(menu);
  connect(cmdJumpTo, &QPushButton::clicked, this, [this] { JumpToEntry(); });
  connect(cmdFind, &QPushButton::clicked, this, [this] { FindEntry(); });
  connect(cmdClip, &QPushButton::clicked, this, [this] { ToClipboard(); });
  connect(cmdDeleteItem, &QPushButton::clicked, this, [this] { DeleteEntry(); });
  connect(cmdLoadList, &QPushButton::clicked, this, [this] { LoadList(); });
  connect(cmdSaveList, &QPushButton::clicked, this, [this] { SaveList(); });
  connect(cmdEmpty, &QPushButton::clicked, this, [this] { EmptyList(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { close(); });
  connect(Image1, &QPushButton::clicked, this, [this] { MoveEntry(1); });
  connect(Image2, &QPushButton::clicked, this, [this] { MoveEntry(-1); });
  connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { JumpToEntry(); });
  if (options_.jumpOnly) {
    menu->hide();
    for (QPushButton *b : {cmdFind, cmdClip, cmdDeleteItem, cmdLoadList, cmdSaveList, cmdEmpty, Image1, Image2}) b->hide();
    cmdJumpTo->setText(QStringLiteral("&GoTo"));
    cmdCancel->setText(QStringLiteral("&Cancel"));
    cmdJumpTo->setDefault(true);
    ListView1->setColumnCount(2);
    showItemGridLines(ListView1);
  }
  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
  if (options_.jumpOnly)
    setMinimumSize(twipsToPixels(4800), twipsToPixels(3200));
  else
    setMinimumSize(twipsToPixels(7530), twipsToPixels(4000));
  resize(twipsToPixels(9000), twipsToPixels(5000));
  if (options_.restorePlace) {
    options_.restorePlace(this);
  } else {
    const TwipsRect kept = keptWindowPlacement(kPlacement);
    if (kept.width > 0 && kept.height > 0) restoreWindowPlacement(this, kept, parent);
  }
  fill();
  ShowLocationCount();
}

frmHoldPosition::~frmHoldPosition() = default;

frmHoldPosition *frmHoldPosition::current() { return g_window.data(); }

frmHoldPosition *frmHoldPosition::showBeside(HeldPositionsOptions options, QWidget *parent) {
  if (!g_window) g_window = new frmHoldPosition(std::move(options), parent);
  g_window->show();
  g_window->raise();
  g_window->activateWindow();
  g_window->TakePending();
  return g_window.data();
}

bool frmHoldPosition::event(QEvent *event) {
  if (event->type() == QEvent::WindowActivate) TakePending();
  return QDialog::event(event);
}

void frmHoldPosition::addRow(const HeldPosition &e) {
  // The raw string may hold line breaks; the row shows them as blanks.
  QString shown = e.raw;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral(" ")).replace(u'\r', u' ').replace(u'\n', u' ');
  auto *item = new QTreeWidgetItem(ListView1, {e.rowText, QString::number(e.offset), shown});
  item->setData(1, Qt::UserRole, e.offset);
  item->setData(2, Qt::UserRole, e.raw);
}

HeldPosition frmHoldPosition::entryOf(int row) const {
  const QTreeWidgetItem *item = ListView1->topLevelItem(row);
  if (!item) return {};
  return {item->text(0), item->data(1, Qt::UserRole).toLongLong(), item->data(2, Qt::UserRole).toString()};
}

void frmHoldPosition::fill() {
  ListView1->clear();
  HeldPositionsState &state = heldPositions();
  for (const HeldPosition &e : state.entries) addRow(e);
  if (ListView1->topLevelItemCount() > 0) {
    const int row = state.selectedRow >= 0 && state.selectedRow < ListView1->topLevelItemCount() ? state.selectedRow : 0;
    ListView1->setCurrentItem(ListView1->topLevelItem(row));
  }
}

void frmHoldPosition::ShowLocationCount() {
  setWindowTitle(QStringLiteral("Locations in text  [ ") + QString::number(ListView1->topLevelItemCount()) +
                 QStringLiteral(" ]"));
}

void frmHoldPosition::TakePending() {
  HeldPositionsState &state = heldPositions();
  if (state.pending) {
    addRow(*state.pending);
    state.entries.append(*state.pending);
    state.pending.reset();
    ListView1->setCurrentItem(ListView1->topLevelItem(ListView1->topLevelItemCount() - 1));
  }
  ListView1->setFocus();
  ShowLocationCount();
}

namespace {

// The text's own window comes to the front with it: a focus given inside a
// window that is not the active one reaches no one.
void focusText(TextControl *box) {
  box->window()->activateWindow();
  box->setFocus();
}

}  // namespace

void frmHoldPosition::JumpToEntry() {
  const int row = ListView1->indexOfTopLevelItem(ListView1->currentItem());
  if (row < 0) return;
  const HeldPosition e = entryOf(row);
  if (e.rowText == QLatin1String("- - -")) return;
  TextControl *box = options_.target ? options_.target() : nullptr;
  if (!box) return;
  // An offset past the end of the text (the text has shrunk, or the list
  // came from elsewhere) goes to its end.
  box->setSelStart(int(std::min<qint64>(e.offset, box->textLength())));
  box->setSelLength(options_.selectedLength > 0 ? options_.selectedLength : kSelectedLength);
  focusText(box);
  if (options_.afterJump) options_.afterJump();
}

void frmHoldPosition::FindEntry() {
  const int row = ListView1->indexOfTopLevelItem(ListView1->currentItem());
  TextControl *box = options_.target ? options_.target() : nullptr;
  if (row < 0 || !box) return;
  const QString raw = entryOf(row).raw;
  const qsizetype at = raw.isEmpty() ? -1 : box->text().indexOf(raw, 0, Qt::CaseSensitive);
  if (at < 0) {
    msgBox(QStringLiteral("This string not found!\r\n\r\n\"") + raw + u'"', mb::OkOnly | mb::Question);
    return;
  }
  box->setSelStart(int(at));
  box->setSelLength(options_.selectedLength > 0 ? options_.selectedLength : kSelectedLength);
  focusText(box);
  if (options_.afterJump) options_.afterJump();
}

void frmHoldPosition::MoveEntry(int step) {
  const int row = ListView1->indexOfTopLevelItem(ListView1->currentItem());
  const int other = row + step;
  if (row < 0 || other < 0 || other >= ListView1->topLevelItemCount()) return;
  QTreeWidgetItem *item = ListView1->takeTopLevelItem(row);
  ListView1->insertTopLevelItem(other, item);
  ListView1->setCurrentItem(item);
}

void frmHoldPosition::DeleteEntry() {
  QTreeWidgetItem *item = ListView1->currentItem();
  if (!item) return;
  QApplication::beep();
  if (msgBox(QStringLiteral("Delete this item from list ?\r\n\r\n") + item->text(0) + QStringLiteral("\r\n"),
             mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes)
    return;
  delete item;
  ShowLocationCount();
}

void frmHoldPosition::EmptyList() {
  if (msgBox(QStringLiteral("Empty list of all entries?"), mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes)
    return;
  ListView1->clear();
  heldPositions().entries.clear();
  ShowLocationCount();
}

void frmHoldPosition::ToClipboard() {
  QString text;
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
    const HeldPosition e = entryOf(i);
    text += e.rowText + QStringLiteral(" | ") + QString::number(e.offset) + QStringLiteral("\r\n");
  }
  QApplication::clipboard()->setText(text);
  TellPasteFromClipboard();
}

QString frmHoldPosition::chooseFile(const QString &title, bool save) {
  const QString start = Host::current().keptValue(kListFileRole).toString();
  return options_.chooseFile ? options_.chooseFile(title, start, save) : chooseListFile(this, title, kHeldListPattern, start, save);
}

void frmHoldPosition::SaveList() {
  if (ListView1->topLevelItemCount() == 0) {
    msgBox(QStringLiteral("List contains no entries !"), mb::OkOnly | mb::Exclamation);
    return;
  }
  const QString path = chooseFile(QStringLiteral("Save list to disk"), true);
  if (path.isEmpty()) return;
  Host::current().keepValue(kListFileRole, path);
  QList<HeldPosition> entries;
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i) entries << entryOf(i);
  QString error;
  if (!writeWholeFile(path, heldPositionsBytes(entries), &error))
    msgBox(QStringLiteral("Cannot save this file :\r\n\r\n") + path + QStringLiteral("\r\n\r\n") + error,
           mb::OkOnly | mb::Exclamation);
}

void frmHoldPosition::LoadList() {
  const QString path = chooseFile(QStringLiteral("Select a list file"), false);
  if (path.isEmpty() || !QFileInfo(path).isFile()) return;
  Host::current().keepValue(kListFileRole, path);
  // The file is read before the list is emptied: one that fails part way
  // leaves the list as it was.
  QFile file(path);
  QByteArray bytes;
  if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
  if (!file.isOpen() || file.error() != QFileDevice::NoError) {
    msgBox(QStringLiteral("Cannot open this file :\r\n\r\n") + path, mb::OkOnly | mb::Exclamation);
    ShowLocationCount();
    return;
  }
  const int count = ListView1->topLevelItemCount();
  if (count > 0) {
    const int answer = msgBox(QStringLiteral("Clear existing list of  ") + QString::number(count) +
                                  QStringLiteral(" items before loading new list from disk?"),
                              mb::YesNoCancel | mb::Question | mb::DefaultButton2);
    if (answer == mb::Cancel) return;
    if (answer == mb::Yes) ListView1->clear();
  }
  const HeldPositionsRead read = readHeldPositions(bytes);
  for (const HeldPosition &e : read.entries) addRow(e);
  if (read.unreadLines > 0)
    msgBox(QString::number(read.unreadLines) + QStringLiteral(" line(s) of this list hold no entry and were left out:\r\n\r\n") +
               path,
           mb::OkOnly | mb::Exclamation);
  ShowLocationCount();
}

void frmHoldPosition::KeepHeldList() {
  HeldPositionsState &state = heldPositions();
  state.entries.clear();
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i) state.entries << entryOf(i);
  state.selectedRow = ListView1->indexOfTopLevelItem(ListView1->currentItem());
  if (options_.keepPlace)
    options_.keepPlace(this);
  else
    keepWindowPlacement(this, kPlacement);
}

void frmHoldPosition::Reload() {
  fill();
  ShowLocationCount();
}

void frmHoldPosition::closeEvent(QCloseEvent *event) {
  KeepHeldList();
  QDialog::closeEvent(event);
}

void frmHoldPosition::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  // The list's own width, which the layout has just set: its viewport
  // learns its width only when the list is shown, after the window's first
  // resize.
  const int w = ListView1->maximumViewportSize().width();
  ListView1->setColumnWidth(0, options_.jumpOnly ? w * 40 / 50 : w * 5 / 8);
  ListView1->setColumnWidth(1, options_.jumpOnly ? w * 11 / 100 : w / 10);
}

bool frmHoldPosition::eventFilter(QObject *watched, QEvent *event) {
  if (watched == ListView1 && event->type() == QEvent::KeyPress) {
    const auto *k = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers mods = k->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    QWidget *main = parentWidget();
    switch (k->key()) {
      case Qt::Key_Escape: close(); return true;
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_Minus:
        if (k->key() == Qt::Key_Minus && !options_.jumpOnly) break;
        JumpToEntry();
        if (options_.jumpOnly) close();
        return true;
      case Qt::Key_Delete:
        if (options_.jumpOnly) break;
        DeleteEntry();
        return true;
      case Qt::Key_L:
      case Qt::Key_R:
        if (DockFormByKey(main, this, k->key(), k->modifiers())) return true;
        break;
      case Qt::Key_F2:
        if (mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
          CentreFormOnMain(this, 0);
          return true;
        }
        break;
      default: break;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh
