#include "common/text_windows/word_list_finder.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/positional_settings.h"
#include "common/text_windows/held_word_list.h"

namespace vh {

namespace {
const QString kListFilter = QStringLiteral("List files (*.lst)|*.lst|All files (*.*)|*.*");
}

QString finderWordListCaption(const QString &path) {
  return QStringLiteral("Word list file: ") +
         (path.isEmpty() ? QStringLiteral("(not yet saved!)") : QFileInfo(path).fileName());
}

frmWordListFinder::frmWordListFinder(HeldWordListState &state, QWidget *parent) : QDialog(parent), state_(state) {
  setObjectName(QStringLiteral("frmWordList"));
  setWindowTitle(finderWordListCaption(state_.path));
  auto *layout = new QVBoxLayout(this);
  lstWordList = objectNamed(new QListWidget(this), "lstWordList");
  lstWordList->setSelectionMode(QAbstractItemView::ExtendedSelection);
  layout->addWidget(lstWordList, 1);
  auto *row = new QHBoxLayout;
  layout->addLayout(row);
  auto button = [&](const char *name, const QString &caption, auto &&run) {
    auto *b = objectNamed(new QPushButton(caption, this), name);
    b->setAutoDefault(false);
    row->addWidget(b);
    connect(b, &QPushButton::clicked, this, run);
    return b;
  };
  cmdOk = button("cmdOk", QStringLiteral("&Insert"), [this] { InsertSelected(); });
  cmdCancel = button("cmdCancel", QStringLiteral("&Cancel"), [this] { reject(); });
  cmdSelectAll = button("cmdSelectAll", QStringLiteral("Select &all"), [this] { lstWordList->selectAll(); });
  cmdClip = button("cmdClip", QStringLiteral("&To clipboard"), [this] { ToClipboard(); });
  cmdClear = button("cmdClear", QStringLiteral("&Delete"), [this] { Clear(); });
  cmdSave = button("cmdSave", QStringLiteral("&Save"), [this] { Save(); });
  cmdLoad = button("cmdLoad", QStringLiteral("&Load"), [this] { Load(); });
  // Each entry once, in its order.
  QStringList seen;
  for (const QString &e : state_.entries)
    if (!seen.contains(e)) seen << e;
  lstWordList->addItems(seen);
  if (lstWordList->count() > 0) {
    const int last = std::clamp(state_.lastIndex, 0, lstWordList->count() - 1);
    lstWordList->setCurrentRow(last);
  }
  connect(lstWordList, &QListWidget::itemDoubleClicked, this, [this] { InsertCurrent(); });
  ApplyWindowStyle(this);
  resize(std::max(420, sizeHint().width()), 420);
  // Centred over the main window.
  if (QWidget *main = Host::current().mainWindow()) {
    const QRect over = main->frameGeometry();
    move(over.left() + (over.width() - width()) / 2, over.top() + (over.height() - height()) / 2);
  }
}

void frmWordListFinder::showForHost(HeldWordListState &state, QWidget *parent) {
  Host &host = Host::current();
  addWaitingLines(state.entries, host.value(QStringLiteral("HeldWordListText")).toString());
  host.setValue(QStringLiteral("HeldWordListText"), QString());
  frmWordListFinder window(state, parent ? parent : host.mainWindow());
  runModal(window);
  host.setValue(QStringLiteral("WordListPick"), window.pick);
}

void frmWordListFinder::storeEntries() {
  state_.entries.clear();
  for (int i = 0; i < lstWordList->count(); ++i) state_.entries << lstWordList->item(i)->text();
}

void frmWordListFinder::InsertSelected() {
  QString out;
  for (int i = 0; i < lstWordList->count(); ++i)
    if (lstWordList->item(i)->isSelected()) out += lstWordList->item(i)->text() + kCrLf;
  pick = out;
  accept();
}

void frmWordListFinder::InsertCurrent() {
  if (QListWidgetItem *it = lstWordList->currentItem()) pick = it->text();
  accept();
}

void frmWordListFinder::ToClipboard() {
  QString out;
  for (int i = 0; i < lstWordList->count(); ++i)
    if (lstWordList->item(i)->isSelected()) out += lstWordList->item(i)->text() + kCrLf;
  QApplication::clipboard()->setText(out);
  if (!out.isEmpty()) TellPasteFromClipboard();
}

void frmWordListFinder::Clear() {
  if (lstWordList->count() == 0) return;
  QApplication::beep();
  if (msgBox(QStringLiteral("Clear list of ") + QLatin1Char(' ') + QString::number(lstWordList->count()) +
                 QStringLiteral(" items ?"),
             mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) != mb::Yes)
    return;
  lstWordList->clear();
  state_.entries.clear();
}

void frmWordListFinder::Save() {
  if (lstWordList->count() == 0) return;
  FileDialogRequest request;
  request.kind = FileDialogRequest::Save;
  request.title = QStringLiteral("Save Word List As");
  request.fileName = QFileInfo(state_.path).fileName();
  request.initialFolder = state_.path.isEmpty() ? QString() : QFileInfo(state_.path).absolutePath();
  request.filters = dialogFilters(kListFilter);
  const std::optional<QString> chosen = RunFileDialog(request);
  if (!chosen || chosen->isEmpty()) return;
  storeEntries();
  // The comments of the file the list came from stay in it.
  const QStringList lines = heldWordListFileLines(state_, *chosen);
  QString error;
  if (!writeWholeFile(*chosen, heldWordListBytes(lines), &error)) {
    msgBox(QStringLiteral("The file could not be saved:") + kCrLf + kCrLf + *chosen + kCrLf + kCrLf + error,
           mb::OkOnly | mb::Critical, QString(), this);
    return;
  }
  state_.path = *chosen;
  setWindowTitle(finderWordListCaption(state_.path));
}

void frmWordListFinder::Load() {
  FileDialogRequest request;
  request.kind = FileDialogRequest::Open;
  request.title = QStringLiteral("Load Word List");
  request.initialFolder = state_.path.isEmpty() ? QString() : QFileInfo(state_.path).absolutePath();
  request.filters = dialogFilters(kListFilter);
  const std::optional<QString> chosen = RunFileDialog(request);
  if (!chosen || chosen->isEmpty()) return;
  bool empty = false;
  if (lstWordList->count() > 0) {
    QApplication::beep();
    const int answer = msgBox(QStringLiteral("Clear existing list of ") + QLatin1Char(' ') +
                                  QString::number(lstWordList->count()) +
                                  QStringLiteral(" items before loading new list from disk?"),
                              mb::YesNoCancel | mb::Question | mb::DefaultButton2, QString(), this);
    if (answer == mb::Cancel) return;
    empty = answer == mb::Yes;
  }
  QByteArray bytes;
  QString error;
  // A file that is no list of lines is never shown as one, so it cannot be
  // saved back as a list.
  if (readListBytes(*chosen, &bytes, &error, QStringLiteral("The file holds NUL bytes: it is not a list of lines.")) !=
      ListFileStatus::Ok) {
    QApplication::beep();
    msgBox(QStringLiteral("Can't open file: ") + *chosen + (error.isEmpty() ? QString() : kCrLf + kCrLf + error),
           mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  if (empty) lstWordList->clear();
  lstWordList->addItems(readHeldWordListBytes(bytes));
  storeEntries();
  state_.path = *chosen;
  setWindowTitle(finderWordListCaption(state_.path));
  keepHeldWordListComments(state_, *chosen, bytes);
  if (!state_.commentLines.isEmpty())
    msgBox(QString::number(state_.commentLines.size()) +
               QStringLiteral(" line(s) of this file begin with \";\": a list file keeps its comments in such "
                              "lines, so they are not in the list.") +
               kCrLf + kCrLf + *chosen + kCrLf + kCrLf +
               QStringLiteral("Saving the list to this file writes them back at its head."),
           mb::OkOnly | mb::Information, QString(), this);
}

void frmWordListFinder::keyPressEvent(QKeyEvent *event) {
  if (DockFormByKey(Host::current().mainWindow(), this, event->key(), event->modifiers())) return;
  const bool onList = lstWordList->hasFocus();
  if (onList && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Minus)) {
    InsertCurrent();
    return;
  }
  QDialog::keyPressEvent(event);
}

void frmWordListFinder::done(int result) {
  storeEntries();
  state_.lastIndex = std::max(0, lstWordList->currentRow());
  QDialog::done(result);
}

}  // namespace vh
