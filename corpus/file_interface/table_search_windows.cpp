#include "corpus/file_interface/table_search_windows.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "corpus/file_interface/database_window.h"
#include "corpus/frame/corpus_messages.h"
#include "corpus/frame/corpus_settings.h"
#include "corpus/frame/window_keys.h"

namespace vh::corpus {

namespace {
// The history list takes new strings while it holds fewer than this.
constexpr int kHistoryLimit = 24;

// "C:" for a folder on the drive the drive table letters C.
QString driveLetterText(const QString &folder) {
  const std::optional<Drive> drive = driveOfPath(folder);
  return drive ? QString(drive->letter) + QLatin1Char(':') : QString();
}
}  // namespace

// --- frmExtract ----------------------------------------------------------------

frmExtract::frmExtract(CorpusSettings &settings, const QStringList &fieldNames, DatasetTables tables, int startNode,
                       QString extractionTable, QWidget *parent)
    : QDialog(parent),
      settings_(settings),
      tables_(std::move(tables)),
      startNode_(startNode),
      extractionTable_(std::move(extractionTable)) {
  setObjectName(QStringLiteral("frmExtract"));
  setWindowTitle(QStringLiteral("Extract records from dataset"));
  auto *layout = new QVBoxLayout(this);
  FrameFilter = new FilterFrame(QStringLiteral("Construct a filter condition"), this);
  layout->addWidget(FrameFilter);
  // The progress frame stands over the window while a run lasts.
  FrameProgress = objectNamed(new QFrame(this), "FrameProgress");
  FrameProgress->setFrameShape(QFrame::Panel);
  FrameProgress->setAutoFillBackground(true);
  auto *progress = new QVBoxLayout(FrameProgress);
  for (QLabel *&l : lblProgress) {
    l = new QLabel(FrameProgress);
    progress->addWidget(l);
  }
  cmdCancelSearch = new QPushButton(QStringLiteral("&Cancel search"), FrameProgress);
  cmdCancelSearch->setAutoDefault(false);
  progress->addWidget(cmdCancelSearch);
  FrameProgress->hide();
  connect(cmdCancelSearch, &QPushButton::clicked, this, [this] { CancelExtraction = 27; });

  FrameFilter->setFieldNames(fieldNames);
  // The remembered filter: an index past its list gives an empty text.
  const auto entry = [](QListWidget *list, qint64 index) {
    return index >= 0 && index < list->count() ? list->item(int(index))->text() : QString();
  };
  const int first = tableline::ExtractFilterFirst;
  for (int k = 0; k < 3; ++k) {
    FrameFilter->lblField[k]->setText(entry(FrameFilter->lstFields, settings_.number(first + k)));
    FrameFilter->txtOperator[k]->setPlainText(entry(FrameFilter->lstRelation, settings_.number(first + 3 + k)));
    FrameFilter->txtFieldContents[k]->setPlainText(settings_.text(first + 6 + k));
  }
  for (int k = 0; k < 2; ++k)
    FrameFilter->txtConnect[k]->setPlainText(entry(FrameFilter->lstConnectors, settings_.number(first + 9 + k)));
  FrameFilter->onPick = [this](int list, int target, int row) {
    const int line = list == 0 ? first + target : list == 1 ? first + 3 + target : first + 9 + target;
    settings_.set(line, row);
  };
  connect(FrameFilter->cmdAccept, &QPushButton::clicked, this, &frmExtract::Accept);
  connect(FrameFilter->cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  SharedWindowKeys::install(this);
}

bool frmExtract::showModal(CorpusSettings &settings, const QStringList &fieldNames, DatasetTables tables,
                           int startNode, const QString &extractionTable, QWidget *parent,
                           std::function<bool()> makeTable) {
  frmExtract window(settings, fieldNames, std::move(tables), startNode, extractionTable, parent);
  window.makeTable = std::move(makeTable);
  runModal(window);
  return window.ran;
}

void frmExtract::showProgressFrame() {
  FrameProgress->setMinimumWidth(twipsToPixels(6000));
  FrameProgress->adjustSize();
  const int top = (height() - FrameProgress->height()) / 2 - twipsToPixels(360);
  FrameProgress->move(std::max(0, (width() - FrameProgress->width()) / 2), std::max(0, top));
  FrameProgress->show();
  FrameProgress->raise();
}

void frmExtract::Accept() {
  if (makeTable) {
    const bool made = makeTable();
    makeTable = {};
    if (!made) {
      reject();
      return;
    }
  }
  ran = true;
  const RecordFilter filter = FrameFilter->filter();
  if (filter.conditions[0].contents.isEmpty()) {
    // Nothing can match; the run still ends with its count.
    msgBox(QStringLiteral("You must enter something for first field."), mb::OkOnly | mb::Information);
    lastResult = {};
  } else {
    CancelExtraction = 0;
    sayMissingTableFolders(tables_.baseFolder, tables_.nodeFiles, startNode_);
    showProgressFrame();
    running_ = true;
    lastResult = extractRecords(tables_.baseFolder, tables_.nodeFiles, startNode_, extractionTable_, filter,
                                [this](const QString &folder, const QString &table, qint64 count) {
                                  lblProgress[0]->setText(QStringLiteral("Directory  ") + QDir::toNativeSeparators(folder));
                                  lblProgress[1]->setText(QStringLiteral("Database   ") + table);
                                  lblProgress[2]->setText(QStringLiteral("Matches     ") + QString::number(count));
                                  QCoreApplication::processEvents();
                                  return CancelExtraction != 27;
                                });
    running_ = false;
    FrameProgress->hide();
  }
  const QFileInfo target(extractionTable_);
  msgBox(QStringLiteral("Records matching the filter \t") + QString::number(lastResult.matches) +
             QStringLiteral("\t\r\n\r\nExtraction database  \t") + target.fileName() +
             QStringLiteral("\t\r\nExtraction directory\t") + QDir::toNativeSeparators(target.absolutePath()) +
             QStringLiteral("\t\r\n"),
         mb::OkOnly | mb::Information);
  for (int k = 0; k < 3; ++k)
    settings_.set(tableline::ExtractFilterFirst + 6 + k, FrameFilter->txtFieldContents[k]->toPlainText());
  accept();
}

// The close box reaches here too: QDialog's close event rejects, and keeps
// the window open when it is still shown after.
void frmExtract::reject() {
  if (running_) {
    CancelExtraction = 27;
    return;
  }
  QDialog::reject();
}

// --- frmDbLocate ------------------------------------------------------------------

frmDbLocate::frmDbLocate(CorpusSettings &settings, DatasetTables tables, int startNode, OpenTable openTable,
                         QWidget *parent)
    : QDialog(parent),
      settings_(settings),
      tables_(std::move(tables)),
      startNode_(startNode),
      openTable_(std::move(openTable)) {
  setObjectName(QStringLiteral("frmDbLocate"));
  setWindowTitle(QStringLiteral("Locate string in any database"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto *grid = new QGridLayout(this);
  LocString = objectNamed(new QLineEdit(this), "LocString");
  txtSearchField = objectNamed(new QLineEdit(this), "txtSearchField");
  txtSearchField->setReadOnly(true);
  lstDbFields = objectNamed(new QListWidget(this), "lstDbFields");
  UserHistory = objectNamed(new QListWidget(this), "UserHistory");
  Check1 = new QCheckBox(QStringLiteral("Case-sensitive search, F3"), this);
  Check2 = new QCheckBox(QStringLiteral("Search all fields of db., F4"), this);
  lblDbName = new QLabel(this);
  lblCurrDb = new QLabel(this);
  auto button = [this](const QString &caption) {
    auto *b = new QPushButton(caption, this);
    b->setAutoDefault(false);
    return b;
  };
  cmdLocate = button(QStringLiteral("&Locate"));
  cmdCopyItem = button(QStringLiteral("Copy &Item"));
  cmdClearHistory = button(QStringLiteral("Clear &History"));
  cmdCancel = button(QStringLiteral("&Cancel"));
  grid->addWidget(new QLabel(QStringLiteral("Enter string to be found"), this), 0, 0, 1, 2);
  grid->addWidget(LocString, 1, 0, 1, 2);
  grid->addWidget(new QLabel(QStringLiteral("Field used for search "), this), 2, 0);
  grid->addWidget(txtSearchField, 2, 1);
  grid->addWidget(new QLabel(QStringLiteral("Fields"), this), 3, 0);
  grid->addWidget(new QLabel(QStringLiteral("History"), this), 3, 1);
  grid->addWidget(lstDbFields, 4, 0);
  grid->addWidget(UserHistory, 4, 1);
  grid->addWidget(Check1, 5, 0);
  grid->addWidget(Check2, 5, 1);
  grid->addWidget(new QLabel(QStringLiteral("Current database"), this), 6, 0);
  grid->addWidget(lblDbName, 6, 1);
  grid->addWidget(new QLabel(QStringLiteral("First db. found "), this), 7, 0);
  grid->addWidget(lblCurrDb, 7, 1);
  auto *buttons = new QHBoxLayout;
  for (QPushButton *b : {cmdLocate, cmdCopyItem, cmdClearHistory, cmdCancel}) buttons->addWidget(b);
  grid->addLayout(buttons, 8, 0, 1, 2);

  Check1->setChecked(settings_.number(tableline::DbLocateCompareMode) != 1);
  Check2->setChecked(settings_.number(tableline::DbLocateAllFields) == 1);
  for (const QString &h : settings_.searchHistory.split(QLatin1Char('\r'), Qt::SkipEmptyParts)) UserHistory->addItem(h);
  if (startNode_ >= 1 && startNode_ <= tables_.nodeFiles.size()) {
    const QString name = tables_.nodeFiles[startNode_ - 1];
    const QString table = tablePathOfNode(tables_.baseFolder, name);
    QString folder = QFileInfo(table).absolutePath();
    if (!QFileInfo(folder).isDir()) {
      showCannotChangeFolder(QDir::toNativeSeparators(folder), QStringLiteral("(Trying to load database)"));
      folder = QDir::currentPath();
    }
    lstDbFields->addItems(tableFieldNames(table));
    lblDbName->setText(name + QStringLiteral("  ( Drive ") + driveLetterText(folder) + QStringLiteral(" )"));
  }
  if (lstDbFields->count() > 0) {
    lstDbFields->setCurrentRow(0);
    SearchField = lstDbFields->item(0)->text();
    txtSearchField->setText(SearchField);
  }
  LocString->setText(settings_.text(tableline::DbLocateString));

  connect(cmdLocate, &QPushButton::clicked, this, &frmDbLocate::LocateInDatabases);
  connect(cmdCopyItem, &QPushButton::clicked, this, &frmDbLocate::CopyItem);
  connect(cmdClearHistory, &QPushButton::clicked, this, &frmDbLocate::ClearHistory);
  connect(cmdCancel, &QPushButton::clicked, this, &frmDbLocate::Cancel);
  connect(Check1, &QCheckBox::clicked, this,
          [this](bool on) { settings_.set(tableline::DbLocateCompareMode, on ? 0 : 1); });
  connect(Check2, &QCheckBox::clicked, this,
          [this](bool on) { settings_.set(tableline::DbLocateAllFields, on ? 1 : 0); });
  connect(lstDbFields, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
    SearchField = item->text();
    txtSearchField->setText(SearchField);
  });
  LocString->installEventFilter(this);
  UserHistory->installEventFilter(this);
  SharedWindowKeys::install(this);
}

bool frmDbLocate::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  auto *key = static_cast<QKeyEvent *>(event);
  const bool shift = key->modifiers() & Qt::ShiftModifier;
  if (watched == LocString) {
    switch (key->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_F12: LocateInDatabases(); return true;
      case Qt::Key_F3:
        if (shift) break;
        Check1->click();
        return true;
      case Qt::Key_F4:
        if (shift) break;
        Check2->click();
        return true;
      case Qt::Key_Escape: close(); return true;
      default: break;
    }
  } else if (watched == UserHistory) {
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      CopyItem();
      return true;
    }
    if (key->key() == Qt::Key_Escape) {
      Cancel();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmDbLocate::joinHistory() {
  QString joined;
  for (int i = 0; i < UserHistory->count(); ++i) joined += UserHistory->item(i)->text() + QLatin1Char('\r');
  settings_.searchHistory = joined;
}

void frmDbLocate::LocateInDatabases() {
  const QString text = LocString->text();
  settings_.set(tableline::DbLocateString, text);
  if (text.isEmpty()) return;
  if (UserHistory->count() < kHistoryLimit && UserHistory->findItems(text, Qt::MatchExactly).isEmpty()) {
    UserHistory->addItem(text);
    joinHistory();
  }
  LocateOptions options;
  options.text = text;
  options.caseInsensitive = settings_.number(tableline::DbLocateCompareMode) == 1;
  options.allFields = settings_.number(tableline::DbLocateAllFields) == 1;
  options.searchField = SearchField;
  int from = startNode_;
  bool anyFind = false;
  sayMissingTableFolders(tables_.baseFolder, tables_.nodeFiles, from);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  for (;;) {
    const auto find = locateInTables(tables_.baseFolder, tables_.nodeFiles, from, options,
                                     [this](const QString &folder, const QString &table, qint64) {
                                       lblCurrDb->setText(QDir::toNativeSeparators(QDir(folder).filePath(table)));
                                       return true;
                                     });
    if (!find) break;
    anyFind = true;
    QApplication::restoreOverrideCursor();
    // Shown over this window, so that its keys answer again when the
    // table window closes, not the main window's.
    if (openTable_) openTable_(find->path, int(find->record), find->field, this);
    if (msgBox(QStringLiteral("Continue with search?\r\n"), mb::YesNo | mb::Question, QString(), this) != mb::Yes)
      return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    from = find->node + 1;
  }
  QApplication::restoreOverrideCursor();
  msgBox(QStringLiteral("No (further) find for:\r\n\r\n\"") + text + QStringLiteral("\""), mb::OkOnly | mb::Information,
         QString(), this);
  if (!anyFind)
    msgBox(QStringLiteral("No find for string : \r\n\r\n") + text, mb::OkOnly | mb::Exclamation, QString(), this);
}

void frmDbLocate::CopyItem() {
  if (QListWidgetItem *item = UserHistory->currentItem()) LocString->setText(item->text());
}

void frmDbLocate::ClearHistory() {
  if (msgBox(QStringLiteral("Clear history list now?"), mb::YesNo | mb::Question, QStringLiteral(" "), this) == mb::Yes)
    UserHistory->clear();
}

void frmDbLocate::Cancel() {
  joinHistory();
  close();
}

}  // namespace vh::corpus
