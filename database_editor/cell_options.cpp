#include "database_editor/cell_options.h"

#include <limits>

#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/file_helpers.h"
#include "common/format_dialogs/file_error.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "database_editor/vault_files.h"

namespace vh::vault {

namespace {

const QString kShortcutFilter = QStringLiteral("Short cut file (*.sho)|*.sho|All files (*.*)|*.*");
constexpr int kHistoryLimit = 24;

// The first character of a locale's short format that is not part of a
// field, as the system's separator.
QChar separatorIn(const QString &format, QChar fallback) {
  for (QChar c : format)
    if (!c.isLetter() && c != QLatin1Char(' ')) return c;
  return fallback;
}

// The folder of a path, when it exists, becomes the current one, so the
// file dialogs open there.
void enterFolderOf(const QString &path) {
  if (path.isEmpty()) return;
  const QFileInfo info(path);
  if (info.absoluteDir().exists()) QDir::setCurrent(info.absolutePath());
}

// The short-cut file's dialog, opened in the folder of the current file.
FileDialogRequest shortcutFileRequest(FileDialogRequest::Kind kind, const QString &title, const QString &current,
                                      const QString &proposed) {
  enterFolderOf(current);
  FileDialogRequest ask;
  ask.kind = kind;
  ask.title = title;
  ask.fileName = proposed;
  ask.initialFolder = QDir::currentPath();
  ask.filters = dialogFilters(kShortcutFilter);
  return ask;
}

}  // namespace

bool CheckEntryLength(int maximum, int current) {
  if (maximum <= 0 || current <= maximum) return true;
  QApplication::beep();
  msgBox(QStringLiteral("The current entry is too long ! \r\n\r\nMax. field length  :   %1\r\n\r\nCurr. field length :   %2")
             .arg(maximum)
             .arg(current),
         mb::OkOnly | mb::Exclamation);
  return false;
}

QStringList historyEntries(const QString &history) {
  QStringList entries = history.split(QLatin1Char('\r'));
  // Every entry ends with its CR, so the last piece is what follows the
  // last CR: nothing in a history this program wrote.
  if (!entries.isEmpty() && entries.back().isEmpty()) entries.removeLast();
  return entries;
}

QString joinHistory(const QStringList &entries) {
  QString out;
  for (const QString &e : entries) out += e + QLatin1Char('\r');
  return out;
}

bool addToHistory(QStringList &entries, const QString &text) {
  if (entries.size() >= kHistoryLimit || entries.contains(text, Qt::CaseSensitive)) return false;
  entries.push_back(text);
  // A sorted list box's order: case does not count, but keeps equal
  // texts apart.
  std::sort(entries.begin(), entries.end(), [](const QString &a, const QString &b) {
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
  });
  return true;
}

frmEdOptions::frmEdOptions(CellEditRequest &request, QWidget *parent) : QDialog(parent), request_(request) {
  setObjectName(QStringLiteral("frmEdOptions"));
  const QString shortcutFile = request.shortcutFile ? *request.shortcutFile : QString();
  setWindowTitle(QStringLiteral("Editing current cell  ( Short cut file: ") + QDir::toNativeSeparators(shortcutFile) +
                 QStringLiteral(" )"));
  lblCurrCell = objectNamed(new QLabel(QStringLiteral("Field :  ") + request.fieldName + QStringLiteral("    ") +
                                           QStringLiteral("Length :  ") + QStringLiteral(" %1").arg(request.fieldSize),
                                       this),
                            "lblCurrCell");
  txtCurrCell = objectNamed(new QLineEdit(request.text, this), "txtCurrCell");
  // A memo's text is longer than a line box takes by default; the entry's
  // length is checked against the field instead of being cut.
  txtCurrCell->setMaxLength(std::numeric_limits<int>::max());
  UserHistory = objectNamed(new QListWidget(this), "UserHistory");
  ShortCutList = objectNamed(new QListWidget(this), "ShortCutList");
  lstDateFormat = objectNamed(new QComboBox(this), "lstDateFormat");
  lstDateFormat->addItems({QStringLiteral(" mm/dd/yy"), QStringLiteral(" dd.mm.yy")});
  lstTimeFormat = objectNamed(new QComboBox(this), "lstTimeFormat");
  lstTimeFormat->addItems({QStringLiteral(" AM / PM"), QStringLiteral(" 24 hour")});
  auto button = [this](const char *name, const QString &caption) {
    auto *b = objectNamed(new QPushButton(caption, this), name);
    b->setAutoDefault(false);
    return b;
  };
  cmdCopyItem = button("cmdCopyItem", QStringLiteral("Copy from &history list"));
  cmdClearHist = button("cmdClearHist", QStringLiteral("Clea&r history"));
  cmdShortCutList = button("cmdShortCutList", QStringLiteral("Copy from &short cut list"));
  cmdGetShortCuts = button("cmdGetShortCuts", QStringLiteral("&Get short cut file"));
  cmdSaveShortCuts = button("cmdSaveShortCuts", QStringLiteral("Sa&ve short cuts"));
  cmdDate = button("cmdDate", QStringLiteral("&Date"));
  cmdTime = button("cmdTime", QStringLiteral("&Time"));
  cmdOk = button("cmdOk", QStringLiteral("&Ok"));
  cmdCancel = button("cmdCancel", QStringLiteral("&Cancel"));
  cmdOk->setDefault(true);

  auto *lists = new QGridLayout;
  lists->addWidget(new QLabel(QStringLiteral("History"), this), 0, 0);
  lists->addWidget(new QLabel(QStringLiteral("Short cuts"), this), 0, 1);
  lists->addWidget(UserHistory, 1, 0);
  lists->addWidget(ShortCutList, 1, 1);
  lists->addWidget(cmdCopyItem, 2, 0);
  lists->addWidget(cmdShortCutList, 2, 1);
  lists->addWidget(cmdClearHist, 3, 0);
  auto *shortcutButtons = new QHBoxLayout;
  shortcutButtons->addWidget(cmdGetShortCuts);
  shortcutButtons->addWidget(cmdSaveShortCuts);
  lists->addLayout(shortcutButtons, 3, 1);
  auto *stamps = new QHBoxLayout;
  stamps->addWidget(cmdDate);
  stamps->addWidget(lstDateFormat);
  stamps->addWidget(cmdTime);
  stamps->addWidget(lstTimeFormat);
  stamps->addStretch();
  stamps->addWidget(cmdOk);
  stamps->addWidget(cmdCancel);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(lblCurrCell);
  layout->addWidget(txtCurrCell);
  layout->addLayout(lists, 1);
  layout->addLayout(stamps);

  lstDateFormat->setCurrentIndex(0);
  lstTimeFormat->setCurrentIndex(0);
  if (request.history) UserHistory->addItems(historyEntries(*request.history));
  ShortCutList->addItems(ReadShortcutList(shortcutFile));
  if (ShortCutList->count() > 0) ShortCutList->setCurrentRow(0);

  connect(cmdOk, &QPushButton::clicked, this, &frmEdOptions::AcceptCellText);
  connect(cmdCancel, &QPushButton::clicked, this, &frmEdOptions::reject);
  connect(cmdCopyItem, &QPushButton::clicked, this, [this] {
    if (QListWidgetItem *item = UserHistory->currentItem()) txtCurrCell->setText(item->text());
  });
  connect(cmdShortCutList, &QPushButton::clicked, this, [this] {
    if (QListWidgetItem *item = ShortCutList->currentItem()) txtCurrCell->setText(item->text());
  });
  connect(cmdClearHist, &QPushButton::clicked, this, [this] {
    QApplication::beep();
    if (msgBox(QStringLiteral("Clear history list now?"), mb::YesNo | mb::Information, QStringLiteral(" "), this) ==
        mb::Yes)
      UserHistory->clear();
  });
  connect(cmdGetShortCuts, &QPushButton::clicked, this, &frmEdOptions::GetShortCuts);
  connect(cmdSaveShortCuts, &QPushButton::clicked, this, &frmEdOptions::SaveShortCuts);
  connect(cmdDate, &QPushButton::clicked, this, &frmEdOptions::AppendDate);
  connect(cmdTime, &QPushButton::clicked, this, &frmEdOptions::AppendTime);
  resize(640, 420);
  txtCurrCell->setFocus();
}

void frmEdOptions::UpdateHistory() {
  QStringList entries;
  for (int i = 0; i < UserHistory->count(); ++i) entries << UserHistory->item(i)->text();
  if (addToHistory(entries, txtCurrCell->text())) {
    UserHistory->clear();
    UserHistory->addItems(entries);
  }
  if (request_.history) *request_.history = joinHistory(entries);
}

void frmEdOptions::AcceptCellText() {
  if (!CheckEntryLength(request_.fieldSize, int(txtCurrCell->text().size()))) return;
  UpdateHistory();
  request_.text = txtCurrCell->text();
  accepted = true;
  accept();
}

void frmEdOptions::reject() {
  UpdateHistory();
  QDialog::reject();
}

void frmEdOptions::GetShortCuts() {
  const QString current = request_.shortcutFile ? *request_.shortcutFile : QString();
  const auto answer = RunFileDialog(shortcutFileRequest(FileDialogRequest::Open, QStringLiteral("Get short text file"),
                                                        current, current));
  if (!answer || answer->isEmpty()) return;
  if (request_.shortcutFile) *request_.shortcutFile = *answer;
  ShortCutList->addItems(ReadShortcutList(*answer));
  if (!ShortCutList->currentItem() && ShortCutList->count() > 0) ShortCutList->setCurrentRow(0);
}

void frmEdOptions::SaveShortCuts() {
  const QString current = request_.shortcutFile ? *request_.shortcutFile : QString();
  const auto answer = RunFileDialog(shortcutFileRequest(FileDialogRequest::Save, QStringLiteral("Save short cut file as"),
                                                        current, QFileInfo(current).fileName()));
  if (!answer || answer->isEmpty()) return;
  QStringList lines;
  for (int i = 0; i < ShortCutList->count(); ++i) lines << ShortCutList->item(i)->text();
  QString reason;
  if (!writeListFile(*answer, lines, &reason)) ReportFailedSave(*answer, reason);
}

void frmEdOptions::AppendDate() {
  const QDate today = QDate::currentDate();
  QString stamp;
  if (lstDateFormat->currentIndex() == 0) {
    const QChar sep = separatorIn(QLocale::system().dateFormat(QLocale::ShortFormat), QLatin1Char('/'));
    stamp = today.toString(QStringLiteral("MM")) + sep + today.toString(QStringLiteral("dd")) + sep +
            today.toString(QStringLiteral("yy"));
  } else {
    stamp = today.toString(QStringLiteral("dd.MM.yy"));
  }
  txtCurrCell->setText(txtCurrCell->text() + stamp);
}

void frmEdOptions::AppendTime() {
  const QTime now = QTime::currentTime();
  const QLocale system = QLocale::system();
  const QChar sep = separatorIn(system.timeFormat(QLocale::ShortFormat), QLatin1Char(':'));
  QString stamp;
  if (lstTimeFormat->currentIndex() == 0) {
    const int hour12 = now.hour() % 12 == 0 ? 12 : now.hour() % 12;
    stamp = QStringLiteral("%1").arg(hour12, 2, 10, QLatin1Char('0')) + sep +
            QStringLiteral("%1").arg(now.minute(), 2, 10, QLatin1Char('0')) + QLatin1Char(' ') +
            (now.hour() < 12 ? system.amText() : system.pmText());
  } else {
    stamp = QStringLiteral("%1").arg(now.hour(), 2, 10, QLatin1Char('0')) + sep +
            QStringLiteral("%1").arg(now.minute(), 2, 10, QLatin1Char('0'));
  }
  txtCurrCell->setText(txtCurrCell->text() + stamp);
}

bool frmEdOptions::showModal(CellEditRequest &request, QWidget *parent) {
  frmEdOptions window(request, parent);
  runModal(window);
  return window.accepted;
}

}  // namespace vh::vault
