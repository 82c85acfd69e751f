#include "word_processor/editing_aids/find_replace_strings.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/units.h"
#include "word_processor/core/file_dialogs.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/file_choosers/scribe_picker.h"

namespace vh::scribe {

namespace {
constexpr int kStringListPathLine = 1027, kStringListTopLine = 1028, kStringListLeftLine = 1029,
              kStringListAutoSaveLine = 1030;
const QString kStringListPattern = QStringLiteral("*.lst;*.cfl;*.txt;*.asc");
}  // namespace

FindReplaceLists parseFindReplaceLists(const QByteArray &bytes) {
  FindReplaceLists lists;
  ListFileOptions options;
  options.skipComments = true;
  QStringList lines = splitListLines(bytes, options);
  // A file ends with its last line end: no entry after it.
  for (qsizetype i = 0; i < lines.size(); ++i) (i % 2 == 0 ? lists.find : lists.replace).append(lines[i]);
  return lists;
}

QByteArray findReplaceListBytes(FindReplaceLists lists, const QString &path) {
  while (lists.find.size() < lists.replace.size()) lists.find.append(QString());
  while (lists.replace.size() < lists.find.size()) lists.replace.append(QString());
  QStringList lines;
  for (qsizetype i = 0; i < lists.find.size(); ++i) lines << QStringLiteral(";") << lists.find[i] << lists.replace[i];
  lines << QStringLiteral(";") << QStringLiteral("; File: ") + QDir::toNativeSeparators(path) << QStringLiteral(";");
  return joinListLines(lines);
}

QString findReplaceEntryProblem(const QString &entry) { return listEntryProblem(entry); }

frmFindReplaceStrings::frmFindReplaceStrings(QLineEdit *findBox, QLineEdit *replaceBox, QWidget *parent)
    : QDialog(parent), findBox_(findBox), replaceBox_(replaceBox) {
  setObjectName(QStringLiteral("frmFindReplaceStrings"));
  setWindowTitle(QStringLiteral("Find/Replace strings"));
  auto *grid = new QGridLayout(this);
  auto *bar = new QMenuBar(this);
  grid->setMenuBar(bar);
  auto menuItem = [&](const char *name, const QString &caption, void (frmFindReplaceStrings::*handler)()) {
    QAction *a = bar->addAction(caption);
    a->setObjectName(QLatin1String(name));
    connect(a, &QAction::triggered, this, handler);
  };
  menuItem("mnuOpen", QStringLiteral("&Open"), &frmFindReplaceStrings::Open);
  menuItem("mnuSave", QStringLiteral("&Save"), &frmFindReplaceStrings::Save);
  menuItem("mnuAutoSave", QStringLiteral("&AutoSave"), &frmFindReplaceStrings::AutoSave);
  QAction *exit = bar->addAction(QStringLiteral("E&xit"));
  exit->setObjectName(QStringLiteral("mnuExit"));
  connect(exit, &QAction::triggered, this, &QWidget::close);
  txtFileName = objectNamed(new QLineEdit(this), "txtFileName");
  txtFileName->setReadOnly(true);
  grid->addWidget(txtFileName, 0, 0, 1, 2);
  txtFindString = objectNamed(new QLineEdit(this), "txtFindString");
  txtReplaceString = objectNamed(new QLineEdit(this), "txtReplaceString");
  grid->addWidget(txtFindString, 1, 0);
  grid->addWidget(txtReplaceString, 1, 1);
  lstFindStrings = objectNamed(new QListWidget(this), "lstFindStrings");
  lstReplaceStrings = objectNamed(new QListWidget(this), "lstReplaceStrings");
  grid->addWidget(lstFindStrings, 2, 0);
  grid->addWidget(lstReplaceStrings, 2, 1);
  auto button = [&](const char *name, const QString &caption, void (frmFindReplaceStrings::*handler)(), int row, int column) {
    auto *b = objectNamed(new QPushButton(caption, this), name);
    b->setAutoDefault(false);
    connect(b, &QPushButton::clicked, this, handler);
    grid->addWidget(b, row, column);
    return b;
  };
  button("cmdAddFind", QStringLiteral("Add to &Find list"), &frmFindReplaceStrings::AddToFindList, 3, 0);
  button("cmdAddReplace", QStringLiteral("Add to &Replace list"), &frmFindReplaceStrings::AddToReplaceList, 3, 1);
  button("cmdDeleteFind", QStringLiteral("&Delete item"), &frmFindReplaceStrings::DeleteFindItem, 4, 0);
  button("cmdDeleteReplace", QStringLiteral("De&lete item"), &frmFindReplaceStrings::DeleteReplaceItem, 4, 1);
  cmdCopyToFind = button("cmdCopyToFind", QStringLiteral("&Copy back to Find input line"), &frmFindReplaceStrings::CopyBackToFind, 5, 0);
  cmdCopyToReplace = button("cmdCopyToReplace", QStringLiteral("Copy bac&k to Replace input line"), &frmFindReplaceStrings::CopyBackToReplace, 5, 1);
  cmdCopyToFind->setEnabled(findBox_ != nullptr);
  cmdCopyToReplace->setEnabled(replaceBox_ != nullptr);
  connect(lstFindStrings, &QListWidget::itemClicked, this, [this](QListWidgetItem *i) { txtFindString->setText(i->text()); });
  connect(lstReplaceStrings, &QListWidget::itemClicked, this, [this](QListWidgetItem *i) { txtReplaceString->setText(i->text()); });
  lstFindStrings->installEventFilter(this);
  lstReplaceStrings->installEventFilter(this);
  ReadStringLists();
  showFileName();
  const ScribeSettings &s = G().settings;
  resize(twipsToPixels(7200), twipsToPixels(6000));
  if (s.number(kStringListTopLine) > 0 || s.number(kStringListLeftLine) > 0) {
    move(twipsToPixels(int(s.number(kStringListLeftLine))), twipsToPixels(int(s.number(kStringListTopLine))));
    FitFormIntoWorkArea(Host::current().mainWindow(), this);
  }
  ApplyWindowStyle(this);
}

void frmFindReplaceStrings::showModal(QLineEdit *findBox, QLineEdit *replaceBox, QWidget *parent) {
  frmFindReplaceStrings window(findBox, replaceBox, parent ? parent : Host::current().mainWindow());
  runModal(window);
}

void frmFindReplaceStrings::showFileName() {
  const QFileInfo f(G().settings.text(kStringListPathLine));
  txtFileName->setText(f.filePath().isEmpty() ? QString()
                                               : f.fileName() + QStringLiteral("  |  ") +
                                                     QDir::toNativeSeparators(f.absolutePath()) + QDir::separator());
}

FindReplaceLists frmFindReplaceStrings::lists() const {
  FindReplaceLists l;
  for (int i = 0; i < lstFindStrings->count(); ++i) l.find << lstFindStrings->item(i)->text();
  for (int i = 0; i < lstReplaceStrings->count(); ++i) l.replace << lstReplaceStrings->item(i)->text();
  return l;
}

void frmFindReplaceStrings::AddToFindList() {
  const QString problem = findReplaceEntryProblem(txtFindString->text());
  if (!problem.isEmpty()) return void(msgBox(problem, mb::OkOnly | mb::Exclamation));
  lstFindStrings->addItem(txtFindString->text());
  altered = true;
}

void frmFindReplaceStrings::AddToReplaceList() {
  const QString problem = findReplaceEntryProblem(txtReplaceString->text());
  if (!problem.isEmpty()) return void(msgBox(problem, mb::OkOnly | mb::Exclamation));
  lstReplaceStrings->addItem(txtReplaceString->text());
  altered = true;
}

void frmFindReplaceStrings::DeleteFindItem() {
  if (QListWidgetItem *i = lstFindStrings->currentItem()) delete i, altered = true;
}

void frmFindReplaceStrings::DeleteReplaceItem() {
  if (QListWidgetItem *i = lstReplaceStrings->currentItem()) delete i, altered = true;
}

void frmFindReplaceStrings::CopyBackToFind() {
  if (findBox_) findBox_->insert(txtFindString->text());
}

void frmFindReplaceStrings::CopyBackToReplace() {
  if (replaceBox_) replaceBox_->insert(txtReplaceString->text());
}

bool frmFindReplaceStrings::ReadStringLists() {
  const QString path = G().settings.text(kStringListPathLine);
  if (path.isEmpty()) return false;
  // The whole file or nothing: lists read in part would be saved over it.
  // A pipe or a device would hold the window before a line came; a file
  // with zero bytes is no list; a list saved as UTF-16 is read by its
  // characters.  A file not taken is withheld from the writer.
  QByteArray bytes;
  QString error;
  if (readListBytes(path, &bytes, &error, QStringLiteral("It holds zero bytes: it is no list of strings.")) !=
      ListFileStatus::Ok) {
    msgBox(QStringLiteral("Can't open file: ") + QDir::toNativeSeparators(path));
    return false;
  }
  const FindReplaceLists l = parseFindReplaceLists(bytes);
  lstFindStrings->clear();
  lstReplaceStrings->clear();
  lstFindStrings->addItems(l.find);
  lstReplaceStrings->addItems(l.replace);
  if (lstFindStrings->count() > 0) lstFindStrings->setCurrentRow(0);
  if (lstReplaceStrings->count() > 0) lstReplaceStrings->setCurrentRow(0);
  lstFindStrings->setFocus();
  altered = false;
  return true;
}

bool frmFindReplaceStrings::WriteStringLists() {
  const QString path = G().settings.text(kStringListPathLine);
  FindReplaceLists l = lists();
  // The padded entries show in the window, as the file will hold them.
  while (lstFindStrings->count() < lstReplaceStrings->count()) lstFindStrings->addItem(QString());
  while (lstReplaceStrings->count() < lstFindStrings->count()) lstReplaceStrings->addItem(QString());
  QString error;
  // A list that could not be read is not written over: what the window
  // does not show of it would be gone.
  if (path.isEmpty() || !writeListBytes(path, findReplaceListBytes(l, path), &error)) {
    ReportFileError(path, false, error, true);
    return false;
  }
  altered = false;
  return true;
}

void frmFindReplaceStrings::Open() {
  const QString chosen = PickFileFromTree(this, QStringLiteral("Select \"FindReplaceStrings\" file"), kStringListPattern,
                                          G().settings.text(kStringListPathLine), false);
  if (chosen.isEmpty()) return;
  // The lists shown stay with their own file when the chosen one cannot be read.
  const QString shown = G().settings.text(kStringListPathLine);
  G().settings.set(kStringListPathLine, chosen);
  if (!ReadStringLists()) G().settings.set(kStringListPathLine, shown);
  showFileName();
}

void frmFindReplaceStrings::Save() {
  const QString chosen = PickFileFromTree(this, QStringLiteral("Save \"FindReplaceStrings\" list"), kStringListPattern,
                                          G().settings.text(kStringListPathLine), true);
  if (chosen.isEmpty()) return;
  G().settings.set(kStringListPathLine, chosen);
  WriteStringLists();
  showFileName();
}

void frmFindReplaceStrings::AutoSave() {
  ScribeSettings &s = G().settings;
  const bool on = s.number(kStringListAutoSaveLine) == 1;
  const int answer = msgBox(QStringLiteral("Auto save lists to file on exit?\r\n\r\nCurrent setting:  ") +
                                (on ? QStringLiteral("YES") : QStringLiteral("NO")),
                            mb::YesNo | mb::Question);
  s.set(kStringListAutoSaveLine, answer == mb::Yes ? 1 : 0);
}

bool frmFindReplaceStrings::mayClose() {
  if (closing_) return true;
  ScribeSettings &s = G().settings;
  if (s.number(kStringListAutoSaveLine) == 1 && altered) {
    // With no list file yet the lists need a name first.
    if (s.text(kStringListPathLine).isEmpty()) Save();
    else WriteStringLists();
  }
  if (altered && msgBox(QStringLiteral("Altered lists have not been saved.\r\nStop exit now to save them?"),
                        mb::YesNo | mb::Question) == mb::Yes)
    return false;
  closing_ = true;
  s.set(kStringListTopLine, pixelsToTwips(y()));
  s.set(kStringListLeftLine, pixelsToTwips(x()));
  return true;
}

void frmFindReplaceStrings::closeEvent(QCloseEvent *event) {
  if (!mayClose()) return event->ignore();
  QDialog::closeEvent(event);
}

void frmFindReplaceStrings::done(int result) {
  if (mayClose()) QDialog::done(result);
}

bool frmFindReplaceStrings::eventFilter(QObject *watched, QEvent *event) {
  if ((watched == lstFindStrings || watched == lstReplaceStrings) && event->type() == QEvent::KeyPress) {
    const KeyCode k = keyCodeOf(*static_cast<QKeyEvent *>(event));
    if (k.shift == 0 && k.key == vk::Delete) {
      watched == lstFindStrings ? DeleteFindItem() : DeleteReplaceItem();
      return true;
    }
    if (k.shift == 0 && k.key == vk::Escape) return close(), true;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh::scribe
