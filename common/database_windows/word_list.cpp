#include "common/database_windows/word_list.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/file_helpers.h"
#include "common/format_dialogs/file_error.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"

namespace vh {

WordListState &wordListState() {
  static WordListState state;
  return state;
}

QStringList readWordListFile(const QByteArray &bytes) {
  // Read as the suite writes its lists: a line Windows-1252 cannot hold
  // comes as UTF-8, so a saved list reads back as it was.
  ListFileOptions options;
  options.skipComments = true;
  QStringList items;
  for (const QString &line : splitListLines(bytes, options))
    items << (line.trimmed().isEmpty() ? QStringLiteral("-") : line);
  return items;
}

frmClipList::frmClipList(WordListTarget target, QWidget *parent) : QDialog(parent), target_(std::move(target)) {
  setObjectName(QStringLiteral("frmClipList"));
  setAttribute(Qt::WA_DeleteOnClose);
  setModal(false);
  lstClipList = objectNamed(new QListWidget(this), "lstClipList");
  lstClipList->installEventFilter(this);
  cmdCopyFromList = objectNamed(new QPushButton(QStringLiteral("&Copy item to cell"), this), "cmdCopyFromList");
  cmdGetClipList = objectNamed(new QPushButton(QStringLiteral("&Get list"), this), "cmdGetClipList");
  cmdSaveClipList = objectNamed(new QPushButton(QStringLiteral("&Save list"), this), "cmdSaveClipList");
  cmdCloseList = objectNamed(new QPushButton(QStringLiteral("E&xit"), this), "cmdCloseList");
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(lstClipList, 1);
  auto *buttons = new QHBoxLayout;
  for (QPushButton *b : {cmdCopyFromList, cmdGetClipList, cmdSaveClipList, cmdCloseList}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  layout->addLayout(buttons);
  resize(std::max(sizeHint().width(), twipsToPixels(6000)), twipsToPixels(5000));
  if (target_.place.size() == 4) {
    const QList<int> &p = target_.place;
    if (p[2] > 2000 && p[3] > 2000) resize(twipsToPixels(p[2]), twipsToPixels(p[3]));
    if (p[0] > 0 || p[1] > 0) move(twipsToPixels(p[0]), twipsToPixels(p[1]));
  }
  WordListState &s = wordListState();
  // A list file chosen before is read once; with none yet the list opens
  // empty rather than naming a file nobody chose.
  if (!s.readOnce && !s.WordListPath.isEmpty()) loadFile(s.WordListPath);
  if (!s.keptList.isEmpty()) {
    lstClipList->clear();
    lstClipList->addItems(s.keptList);
  }
  if (!s.WordListStartText.isEmpty() && lstClipList->findItems(s.WordListStartText, Qt::MatchExactly).isEmpty())
    lstClipList->addItem(s.WordListStartText);
  s.WordListStartText.clear();
  showCaption();
  lstClipList->setCurrentRow(std::clamp(s.keptIndex, 0, std::max(0, lstClipList->count() - 1)));
  connect(cmdCopyFromList, &QPushButton::clicked, this, [this] { CopyItem(); });
  connect(lstClipList, &QListWidget::itemDoubleClicked, this, [this] { CopyItem(); });
  connect(cmdGetClipList, &QPushButton::clicked, this, &frmClipList::GetList);
  connect(cmdSaveClipList, &QPushButton::clicked, this, &frmClipList::SaveList);
  connect(cmdCloseList, &QPushButton::clicked, this, &QWidget::close);
}

frmClipList *frmClipList::showWindow(WordListTarget target, QWidget *parent) {
  static QPointer<frmClipList> window;
  if (window) {
    WordListState &s = wordListState();
    if (!s.WordListStartText.isEmpty() &&
        window->lstClipList->findItems(s.WordListStartText, Qt::MatchExactly).isEmpty())
      window->lstClipList->addItem(s.WordListStartText);
    s.WordListStartText.clear();
    window->showCaption();
  } else {
    window = new frmClipList(std::move(target), parent);
  }
  window->show();
  window->raise();
  return window;
}

void frmClipList::showCaption() {
  const QString name = QFileInfo(wordListState().WordListPath).fileName();
  setWindowTitle(name + QStringLiteral("   ( ") + QString::number(lstClipList->count()) + QStringLiteral(" items )"));
}

void frmClipList::keep() {
  WordListState &s = wordListState();
  s.keptIndex = std::max(0, lstClipList->currentRow());
  s.keptList.clear();
  for (int i = 0; i < lstClipList->count(); ++i)
    if (!lstClipList->item(i)->text().trimmed().isEmpty()) s.keptList << lstClipList->item(i)->text();
}

bool frmClipList::loadFile(const QString &path) {
  QByteArray bytes;
  QString error;
  // A pipe or a device chosen under "All files" would never end, and a
  // picture would read as lines of garbage: neither changes the list.
  const ListFileStatus status =
      path.isEmpty() ? ListFileStatus::Missing
                     : readListBytes(path, &bytes, &error, QStringLiteral("It holds zero bytes: it is no list of words."));
  if (status != ListFileStatus::Ok) {
    QString text = QStringLiteral("Cannot open this file:\r\n\r\n") + path;
    if (status == ListFileStatus::ReadError && !error.isEmpty()) text += QStringLiteral("\r\n\r\n") + error;
    msgBox(text, mb::OkOnly | mb::Critical);
    return false;
  }
  lstClipList->clear();
  lstClipList->addItems(readWordListFile(bytes));
  wordListState().readOnce = true;
  keep();
  return true;
}

void frmClipList::CopyItem(const QString &answer) {
  QString text = answer;
  if (text.isEmpty() && lstClipList->currentItem()) text = lstClipList->currentItem()->text();
  text = text.trimmed();
  if (!text.isEmpty() && text != QLatin1String("-") && target_.putInCell) target_.putInCell(text);
  lstClipList->setFocus();
}

void frmClipList::GetList() {
  const int remembered = lstClipList->currentRow();
  FileDialogRequest ask;
  ask.title = QStringLiteral("Get clip list from disk");
  ask.filters = dialogFilters(QStringLiteral("List files (*.lst)|*.lst|All files (*.*)|*.*"));
  ask.fileName = wordListState().WordListPath;
  const auto chosen = RunFileDialog(ask);
  if (!chosen || chosen->isEmpty()) return;
  wordListState().WordListPath = *chosen;
  if (loadFile(*chosen)) showCaption();
  lstClipList->setFocus();
  lstClipList->setCurrentRow(std::min(std::max(0, remembered), lstClipList->count() - 1));
}

void frmClipList::SaveList() {
  WordListState &s = wordListState();
  if (s.WordListPath.isEmpty()) s.WordListPath = QDir(programFolder()).filePath(QStringLiteral("ClipList.lst"));
  FileDialogRequest ask;
  ask.kind = FileDialogRequest::Save;
  ask.title = QStringLiteral("Save clip list to disk");
  ask.filters = dialogFilters(QStringLiteral("List files (*.lst)|*.lst|All files (*.*)|*.*"));
  ask.defaultSuffix = QStringLiteral("lst");
  ask.fileName = s.WordListPath;
  const auto chosen = RunFileDialog(ask);
  // The dialog asks only about a file that is there; a link whose target
  // is gone would have the list written wherever it points, unasked.
  if (chosen && !chosen->isEmpty() && mayWriteThroughDanglingLink(*chosen, this)) {
    QStringList items;
    for (int i = 0; i < lstClipList->count(); ++i) items << lstClipList->item(i)->text();
    // Each line in the suite's list form, which the reader above takes
    // back whole; an item it would read as a comment or as two lines is
    // refused, and the file left as it is, rather than lost on reading.
    QString error;
    for (const QString &item : items)
      if (const QString problem = listEntryProblem(item); !problem.isEmpty()) {
        error = problem + QStringLiteral("\r\n") + item;
        break;
      }
    // The caption names the list's file only once the list is in it.
    if (error.isEmpty() && writeListFile(*chosen, items, &error)) {
      s.WordListPath = *chosen;
      showCaption();
    } else {
      ReportFailedSave(*chosen, error);
    }
  }
  lstClipList->setFocus();
}

bool frmClipList::eventFilter(QObject *watched, QEvent *event) {
  if (watched == lstClipList && event->type() == QEvent::KeyPress) {
    const KeyCode k = keyCodeOf(*static_cast<QKeyEvent *>(event));
    const bool ctrlOrAlt = (k.shift & (shift::Ctrl | shift::Alt)) != 0;
    switch (k.key) {
      case vk::Enter: CopyItem(); return true;
      case vk::Escape: close(); return true;
      case 'Y': CopyItem(QStringLiteral("yes")); return true;
      case 'N': CopyItem(QStringLiteral("no")); return true;
      case '1': CopyItem(QStringLiteral("ticked")); return true;
      case 'I': CopyItem(QStringLiteral("I don't know")); return true;
      case '2': CopyItem(QStringLiteral("not ticked")); return true;
      case vk::Space:
        if (target_.emptyCell) target_.emptyCell();
        return true;
      case vk::Down:
      case vk::Up:
        if (!ctrlOrAlt) break;
        if (target_.moveRecord) target_.moveRecord(k.key == vk::Down ? 1 : -1);
        return true;
      default: break;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmClipList::done(int result) {
  keep();
  if (target_.keepPlace)
    target_.keepPlace({int(pixelsToTwips(x())), int(pixelsToTwips(y())), int(pixelsToTwips(width())),
                       int(pixelsToTwips(height()))});
  QDialog::done(result);
}

}  // namespace vh
