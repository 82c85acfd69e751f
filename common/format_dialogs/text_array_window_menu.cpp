// The word processor's form of the text array: its menu bar and buttons,
// the commands behind them, the keys of the list and the entry field, the
// text's selection taken in, and the closing with the save question.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QWindow>
#include <algorithm>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/format_dialogs/text_array_window.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"

namespace vh {

namespace {

const QString kTextArrayLineEnd = QStringLiteral("\r\n");

// The system's number rules first, then the point as decimal separator.
std::optional<double> textArrayNumber(const QString &item) {
  const QString t = item.trimmed();
  bool ok = false;
  double value = QLocale::system().toDouble(t, &ok);
  if (!ok) value = QLocale::c().toDouble(t, &ok);
  return ok ? std::optional<double>(value) : std::nullopt;
}

}  // namespace

void frmListBox::buildCommandMenu() {
  menuBar = objectNamed(new QMenuBar(this), "menuBar");
  layout()->setMenuBar(menuBar);
  auto item = [this](QMenu *menu, const char *name, const QString &caption, const QKeySequence &key,
                     std::function<void()> run) {
    QAction *a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    if (!key.isEmpty()) a->setShortcut(key);
    a->setShortcutContext(Qt::WindowShortcut);
    addAction(a);
    connect(a, &QAction::triggered, this, std::move(run));
    return a;
  };
  QMenu *file = menuBar->addMenu(QStringLiteral("&File"));
  mnuInfo = item(file, "mnuInfo", QStringLiteral("&Info on text array"), QKeySequence(Qt::CTRL | Qt::Key_I), [this] { Info(); });
  mnuAutoSave = item(file, "mnuAutoSave", QStringLiteral("Autosave &list"), QKeySequence(Qt::CTRL | Qt::Key_L),
                     [this] { AskAutoSave(); });
  mnuOpen = item(file, "mnuOpen", QStringLiteral("&Open"), QKeySequence(Qt::CTRL | Qt::Key_O), [this] { NewFile(); });
  mnuSave = item(file, "mnuSave", QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S), [this] { SaveToDisk(); });
  file->addSeparator();
  mnuExit = item(file, "mnuExit", QStringLiteral("E&xit"), QKeySequence(), [this] { reject(); });
  QMenu *edit = menuBar->addMenu(QStringLiteral("&Edit"));
  mnuCopy = item(edit, "mnuCopy", QStringLiteral("Copy to &text"), QKeySequence(Qt::Key_F12), [this] { CopyToText(); });
  mnuCalc = item(edit, "mnuCalc", QStringLiteral("Calc s&um of items"), QKeySequence(Qt::CTRL | Qt::Key_U),
                 [this] { CalcSum(); });
  mnuSort = item(edit, "mnuSort", QStringLiteral("&Sort list"), QKeySequence(), [this] { SortList(); });
  mnuEditItem = item(edit, "mnuEditItem", QStringLiteral("&Edit item in list"), QKeySequence(Qt::Key_F5), [this] { EditItem(); });
  mnuAddItem = item(edit, "mnuAddItem", QStringLiteral("A&dd item to list"), QKeySequence(Qt::CTRL | Qt::Key_F5), [this] { Add(); });
  mnuToClipboard = item(edit, "mnuToClipboard", QStringLiteral("To &clipboard"), QKeySequence(Qt::Key_F8),
                        [this] { CopySelectionToClipboard(1); });
  mnuSelectAll = item(edit, "mnuSelectAll", QStringLiteral("Select &all"), QKeySequence(Qt::CTRL | Qt::Key_A),
                      [this] { SelectAllItems(); });
  mnuDelete = item(edit, "mnuDelete", QStringLiteral("&Delete"), QKeySequence(Qt::SHIFT | Qt::Key_Delete),
                   [this] { DeleteSelected(); });
  edit->addSeparator();
  mnuMoveUp = item(edit, "mnuMoveUp", QStringLiteral("Move item up    ( Alt-U )"), QKeySequence(), [this] { MoveItem(-1); });
  mnuMoveDown = item(edit, "mnuMoveDown", QStringLiteral("Move item down    ( Alt-D )"), QKeySequence(), [this] { MoveItem(1); });
  QMenu *tools = menuBar->addMenu(QStringLiteral("&Programs"));
  mnuTextEditor = item(tools, "mnuTextEditor", QStringLiteral("Text &editor"), QKeySequence(Qt::CTRL | Qt::Key_E),
                       [this] { OpenTextEditor(); });
  mnuSmallExplorer = item(tools, "mnuSmallExplorer", QStringLiteral("&Small explorer"),
                          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F1), [this] {
                            if (edition_.smallExplorer) edition_.smallExplorer();
                          });
  mnuExplorer = item(tools, "mnuExplorer", QStringLiteral("&Windows Explorer"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F9),
                     [this] {
                       if (edition_.explorer) edition_.explorer();
                     });
  ApplyMenuFont(menuBar);

  // The buttons run the menu's routines; their captions carry no keys, so
  // that Alt+U and Alt+D stay the list's moves.
  cmdInfo = objectNamed(new QPushButton(QStringLiteral("Info"), this), "cmdInfo");
  cmdAutoSave = objectNamed(new QPushButton(QStringLiteral("Autosave"), this), "cmdAutoSave");
  cmdCalc = objectNamed(new QPushButton(QStringLiteral("Sum"), this), "cmdCalc");
  cmdToClipboard = objectNamed(new QPushButton(QStringLiteral("To clipboard"), this), "cmdToClipboard");
  cmdSelectAll = objectNamed(new QPushButton(QStringLiteral("Select all"), this), "cmdSelectAll");
  cmdCopy->setText(QStringLiteral("Copy to text"));
  cmdAdd->setText(QStringLiteral("Add"));
  cmdRemove->setText(QStringLiteral("Delete"));
  cmdSave->setText(QStringLiteral("Save"));
  cmdCancel->setText(QStringLiteral("Exit"));
  cmdNewFile->setText(QStringLiteral("Open"));
  cmdNewFile->setVisible(true);
  // Delete counts the selection itself and asks; Copy to text with none
  // does nothing.
  cmdRemove->setEnabled(true);
  disconnect(cmdRemove, nullptr, this, nullptr);
  disconnect(cmdCopy, nullptr, this, nullptr);
  disconnect(lstItems, &QListWidget::itemSelectionChanged, this, nullptr);
  connect(cmdRemove, &QPushButton::clicked, this, &frmListBox::DeleteSelected);
  connect(cmdCopy, &QPushButton::clicked, this, &frmListBox::CopyToText);
  connect(cmdInfo, &QPushButton::clicked, this, &frmListBox::Info);
  connect(cmdAutoSave, &QPushButton::clicked, this, &frmListBox::AskAutoSave);
  connect(cmdCalc, &QPushButton::clicked, this, &frmListBox::CalcSum);
  connect(cmdToClipboard, &QPushButton::clicked, this, [this] { CopySelectionToClipboard(1); });
  connect(cmdSelectAll, &QPushButton::clicked, this, &frmListBox::SelectAllItems);
  // The side column holds the shared buttons; the word processor's own
  // follow them, before the stretch.
  for (QLayout *l : findChildren<QLayout *>()) {
    auto *column = qobject_cast<QVBoxLayout *>(l);
    if (!column || column->indexOf(cmdCancel) < 0) continue;
    int at = column->indexOf(cmdCancel);
    for (QPushButton *b : {cmdCalc, cmdToClipboard, cmdSelectAll, cmdInfo, cmdAutoSave}) {
      b->setAutoDefault(false);
      column->insertWidget(at++, b);
    }
    break;
  }
  // No find box: the list starts at the top.
  if (auto *grid = qobject_cast<QGridLayout *>(layout())) {
    grid->removeWidget(lstItems);
    grid->addWidget(lstItems, 0, 0, 6, 1);
  }
  lstItems->setMinimumSize(360, 260);
  txtAddToList->installEventFilter(this);

  connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow *w) {
    if (!w) return;
    if (w == windowHandle()) {
      const bool take = firstActivation_ || cameFromMain_;
      firstActivation_ = false;
      cameFromMain_ = false;
      if (take) TakeDocumentSelection();
      lstItems->setFocus();
      return;
    }
    QWidget *main = Host::current().mainWindow();
    cameFromMain_ = main && main->windowHandle() == w;
  });
}

QStringList frmListBox::selectedTexts() const {
  QStringList out;
  for (int i = 0; i < lstItems->count(); ++i)
    if (lstItems->item(i)->isSelected()) out << lstItems->item(i)->text();
  return out;
}

void frmListBox::Info() {
  const QFileInfo info(filePath());
  QString folder = info.absolutePath();
  if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  msgBox(QStringLiteral("Current \"Text Array\" file:\r\n\r\nFile:  ") + info.fileName() + QStringLiteral("\r\n\r\nFolder:  ") +
             folder + QStringLiteral("\r\n\r\nItem total:  ") + QString::number(lstItems->count()) +
             QStringLiteral("\r\n\r\nSelected:  ") + QString::number(selectedTexts().size()),
         mb::OkOnly | mb::Information, QString(), this);
}

void frmListBox::AskAutoSave() {
  const bool on = edition_.autoSave && edition_.autoSave();
  const int answer = msgBox(QStringLiteral("Auto save text array on exit?\r\n\r\nCurrent setting:  ") +
                                (on ? QStringLiteral("YES") : QStringLiteral("NO")),
                            mb::YesNo | mb::Question, QString(), this);
  if (edition_.keepAutoSave) edition_.keepAutoSave(answer == mb::Yes);
}

void frmListBox::CopyToText() {
  const QStringList picked = selectedTexts();
  if (picked.isEmpty()) return;
  QString text = picked.join(kTextArrayLineEnd) + kTextArrayLineEnd;
  if (picked.size() == 1) text = picked.first();
  if (edition_.copyToText && edition_.copyToText(text)) lastIndex() = lstItems->currentRow();
}

void frmListBox::CalcSum() {
  double total = 0;
  bool any = false;
  for (const QString &item : selectedTexts())
    if (const std::optional<double> n = textArrayNumber(item)) {
      total += *n;
      any = true;
    }
  // A total of 0 or below is a total all the same; only no number at all
  // has none to show.
  if (!any) {
    msgBox(QStringLiteral("Could not calculate total of selected items."), mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  txtAddToList->setText(QString::number(total, 'g', 15));
}

void frmListBox::SortList() {
  if (msgBox(QStringLiteral("Sort list now?"), mb::YesNo | mb::Question, QString(), this) != mb::Yes) return;
  QStringList items = entries();
  std::stable_sort(items.begin(), items.end(),
                   [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
  lstItems->setUpdatesEnabled(false);
  lstItems->clear();
  lstItems->addItems(items);
  lstItems->setUpdatesEnabled(true);
  altered_ = true;
  showCount();
}

void frmListBox::EditItem() {
  QListWidgetItem *current = lstItems->currentItem();
  if (!current) return;
  const std::optional<QString> answer =
      inputBox(QStringLiteral("Edit text line as required."), QString(), current->text(), this);
  if (!answer || answer->trimmed().isEmpty()) return;
  if (const QString problem = textArrayEntryProblem(*answer); !problem.isEmpty()) {
    msgBox(problem, mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  current->setText(*answer);
  altered_ = true;
}

void frmListBox::DeleteSelected() {
  QList<int> rows;
  for (int i = 0; i < lstItems->count(); ++i)
    if (lstItems->item(i)->isSelected()) rows << i;
  if (rows.isEmpty()) return;
  if (msgBox(QStringLiteral("Delete %1 from text array?").arg(rows.size()), mb::YesNo | mb::Question, QString(), this) ==
      mb::Yes) {
    for (qsizetype i = rows.size() - 1; i >= 0; --i) delete lstItems->takeItem(rows[i]);
    altered_ = true;
    lstItems->clearSelection();
    const int before = rows.first() - 1;
    if (before >= 0 && before < lstItems->count()) {
      lstItems->setCurrentRow(before);
    } else {
      lstItems->setCurrentRow(-1);
    }
    showCount();
  }
  lstItems->setFocus();
}

void frmListBox::CopySelectionToClipboard(int mode) {
  const QStringList picked = selectedTexts();
  if (picked.isEmpty()) return;
  QApplication::clipboard()->clear();
  QApplication::clipboard()->setText(picked.join(kTextArrayLineEnd) + kTextArrayLineEnd);
  if (mode == 1 && edition_.clipboardViewer) edition_.clipboardViewer();
}

void frmListBox::SelectAllItems() { lstItems->selectAll(); }

void frmListBox::MoveItem(int step) {
  const int row = lstItems->currentRow();
  const int to = row + step;
  if (row < 0 || to < 0 || to >= lstItems->count()) return;
  QListWidgetItem *item = lstItems->takeItem(row);
  lstItems->insertItem(to, item);
  lstItems->clearSelection();
  lstItems->setCurrentRow(to);
  altered_ = true;
}

void frmListBox::OpenTextEditor() {
  const int count = int(selectedTexts().size());
  if (count == 0) return;
  const int answer = msgBox(QStringLiteral("Load Scratchpad with %1 items in Windows clipboard ?").arg(count),
                            mb::YesNoCancel | mb::Question, QString(), this);
  if (answer == mb::Cancel) return;
  if (answer == mb::Yes) CopySelectionToClipboard(0);
  if (edition_.textEditor) edition_.textEditor();
}

void frmListBox::TakeDocumentSelection() {
  const QString selected = edition_.documentSelection ? edition_.documentSelection() : QString();
  if (selected.isEmpty()) return;
  if (!selected.contains(QLatin1Char('\n'))) {
    txtAddToList->setText(selected);
  } else {
    QStringList pieces;
    for (QString piece : selected.split(QLatin1Char('\n'))) {
      if (piece.endsWith(QLatin1Char('\r'))) piece.chop(1);
      if (!piece.isEmpty()) pieces << piece;
    }
    if (msgBox(QStringLiteral("Text selection contains %1 lines.\r\n\r\nInsert these into array?").arg(pieces.size()),
               mb::YesNo | mb::Question, QString(), this) == mb::Yes) {
      // A piece the file could not read back as it is stays out, and the
      // user is told which and why.
      QStringList refused;
      for (const QString &piece : pieces) {
        if (const QString problem = textArrayEntryProblem(piece); problem.isEmpty()) lstItems->addItem(piece);
        else refused << piece + kTextArrayLineEnd + QStringLiteral("    ") + problem;
      }
      if (!refused.isEmpty())
        msgBox(QStringLiteral("These lines cannot stand in the text array and were left out:\r\n\r\n") +
                   refused.join(kTextArrayLineEnd),
               mb::OkOnly | mb::Exclamation, QString(), this);
    }
  }
  if (lstItems->count() > 0) {
    lstItems->clearSelection();
    lstItems->setCurrentRow(lstItems->count() - 1);
  }
  altered_ = true;
  showCount();
}

bool frmListBox::commandMenuClosing() {
  if (!altered_) return true;
  const QString path = filePath();
  if (edition_.autoSave && edition_.autoSave() && !path.isEmpty())
    // A failed automatic save has said why; the window stays with the list.
    return WriteListFile(path);
  if (msgBox(QStringLiteral("Save altered list before exiting?\r\n\r\n") + path + QStringLiteral("\r\n"),
             mb::YesNo | mb::Question, QString(), this) != mb::Yes)
    return true;
  SaveToDisk();
  return !altered_;
}

QAction *frmListBox::ownMenuAction(const QKeyEvent *key) const { return actionForKey(actions(), key, true); }

bool frmListBox::commandMenuKey(QObject *watched, const QKeyEvent *key, bool run) {
  const Qt::KeyboardModifiers mods = key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
  const int k = key->key();
  const bool inList = watched == lstItems, inEntry = watched == txtAddToList;
  if (!inList && !inEntry) return false;
  // Without `run` only whether the key is the window's own.
  auto handled = [run](const std::function<void()> &action) {
    if (run && action) action();
    return true;
  };
  const auto ctrlAlt = Qt::ControlModifier | Qt::AltModifier, ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
  if (k == Qt::Key_Escape && mods == Qt::NoModifier) return handled([this] { reject(); });
  if (k == Qt::Key_X && mods == ctrlAlt) return handled(edition_.explorer);
  if (k == Qt::Key_B && mods == Qt::AltModifier) return handled(edition_.browser);
  if (k == Qt::Key_F5 && mods == ctrlAlt) return handled(edition_.webmail);
  if (k == Qt::Key_F2 && mods == ctrlShift) return handled([this] { CentreFormOnMain(this, 0); });
  if (QAction *own = ownMenuAction(key)) return handled([own] { own->trigger(); });
  if (inEntry) {
    if ((k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Insert) && mods == Qt::NoModifier)
      return handled([this] { Add(); });
    if (k == Qt::Key_D && mods == ctrlAlt) return handled(edition_.toggleDesktop);
    return false;
  }
  if (k == Qt::Key_Insert && mods == Qt::NoModifier) return handled([this] { Add(); });
  // U and D move with every modifier but none, Shift alone and Ctrl alone
  // (Ctrl+U is the sum, Ctrl+D nothing).
  if ((k == Qt::Key_U || k == Qt::Key_D) && mods != Qt::NoModifier && mods != Qt::ShiftModifier &&
      mods != Qt::ControlModifier)
    return handled([this, k] { MoveItem(k == Qt::Key_U ? -1 : 1); });
  if (k == Qt::Key_Return || k == Qt::Key_Enter) return false;
  if (isDockFormKey(k, mods) && Host::current().mainWindow())
    return handled([this, k, mods] { DockFormByKey(Host::current().mainWindow(), this, k, mods); });
  return false;
}

}  // namespace vh
