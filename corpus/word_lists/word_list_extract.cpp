#include "corpus/word_lists/word_list_extract.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "common/core/file_helpers.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "corpus/frame/corpus_file_dialog.h"
#include "corpus/frame/corpus_messages.h"
#include "corpus/frame/corpus_settings.h"
#include "corpus/frame/secondary_window_place.h"
#include "corpus/frame/window_keys.h"
#include "corpus/word_lists/word_list_dialogs.h"

namespace vh::corpus {

ExtractPaths &extractPaths() {
  static ExtractPaths paths;
  return paths;
}

QStringList extractListLines(const QByteArray &bytes, const QString &ci) {
  QStringList lines;
  for (QByteArray raw : bytes.split('\n')) {
    if (raw.endsWith('\r')) raw.chop(1);
    const QString line = decodeFileLine(raw);
    if (line.isEmpty() || (!ci.isEmpty() && line.startsWith(ci))) continue;
    lines << line;
  }
  return lines;
}

frmWordlistForSearch::frmWordlistForSearch(CorpusSettings &settings, FileDialogState &files, bool forWordList,
                                           QWidget *parent)
    : QDialog(parent), settings_(settings), files_(files) {
  setObjectName(QStringLiteral("frmWordlistForSearch"));
  setWindowTitle(QStringLiteral("Create extract from full word list and use for search"));
  lstAllWords = new QListWidget(this);
  lstAllWords->setObjectName(QStringLiteral("lstAllWords"));
  lstAllWords->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lstCustomList = new QListWidget(this);
  lstCustomList->setObjectName(QStringLiteral("lstCustomList"));
  lstCustomList->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lblAllWords = new QLabel(this);
  lblCustomList = new QLabel(this);
  auto button = [this](const char *name, const QString &caption) {
    auto *b = new QPushButton(caption, this);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
  };
  cmdLoadFullList = button("cmdLoadFullList", QStringLiteral("&Load full list of words"));
  cmdAddToCustomList = button("cmdAddToCustomList", QStringLiteral(">>"));
  cmdDeleteFromCustomList = button("cmdDeleteFromCustomList", QStringLiteral("X"));
  cmdLoadCustomList = button("cmdLoadCustomList", QStringLiteral("Load &custom list"));
  cmdSaveCustomList = button("cmdSaveCustomList", QStringLiteral("&Save list"));
  cmdExtractToClip = button("cmdExtractToClip", QStringLiteral("E&xtract to clipboard"));
  cmdProceed = button("cmdProceed", QStringLiteral("&Proceed to Basic Search level"));
  cmdCancel = button("cmdCancel", QStringLiteral("&Cancel"));
  auto *grid = new QGridLayout(this);
  grid->addWidget(lblAllWords, 0, 0);
  grid->addWidget(lblCustomList, 0, 2, 1, 2);
  grid->addWidget(lstAllWords, 1, 0, 2, 1);
  grid->addWidget(cmdAddToCustomList, 1, 1);
  grid->addWidget(cmdDeleteFromCustomList, 2, 1, Qt::AlignTop);
  grid->addWidget(lstCustomList, 1, 2, 2, 2);
  grid->addWidget(cmdLoadFullList, 3, 0);
  grid->addWidget(cmdSaveCustomList, 3, 2);
  grid->addWidget(cmdLoadCustomList, 3, 3);
  grid->addWidget(cmdProceed, 4, 0);
  grid->addWidget(cmdCancel, 4, 2);
  grid->addWidget(cmdExtractToClip, 4, 3);
  cmdProceed->setEnabled(!forWordList);
  setMinimumSize(409, 409);
  placeFromSettings(this, settings_, {wl_line::ExtractLeft, wl_line::ExtractTop, wl_line::ExtractWidth,
                                      wl_line::ExtractHeight});

  connect(cmdLoadFullList, &QPushButton::clicked, this, [this] {
    const QString path = chooseFile(false, extractPaths().FullWordListPath);
    if (path.isEmpty()) return;
    extractPaths().FullWordListPath = path;
    LoadList(lstAllWords, lblAllWords, path);
  });
  connect(cmdLoadCustomList, &QPushButton::clicked, this, [this] {
    const QString path = chooseFile(false, extractPaths().ExtractListPath);
    if (path.isEmpty()) return;
    extractPaths().ExtractListPath = path;
    LoadList(lstCustomList, lblCustomList, path);
  });
  connect(cmdAddToCustomList, &QPushButton::clicked, this, &frmWordlistForSearch::AddToCustomList);
  connect(cmdDeleteFromCustomList, &QPushButton::clicked, this, &frmWordlistForSearch::DeleteFromCustomList);
  connect(cmdSaveCustomList, &QPushButton::clicked, this, &frmWordlistForSearch::SaveCustomList);
  connect(cmdExtractToClip, &QPushButton::clicked, this, &frmWordlistForSearch::ExtractToClipboard);
  connect(cmdProceed, &QPushButton::clicked, this, &frmWordlistForSearch::ProceedToSearch);
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    DialogAccepted = 0;
    reject();
  });
  SharedWindowKeys::install(this);
}

bool frmWordlistForSearch::run(CorpusSettings &settings, FileDialogState &files, bool forWordList, QWidget *parent,
                               QStringList *searchForms) {
  frmWordlistForSearch w(settings, files, forWordList, parent);
  runModal(w);
  if (searchForms) *searchForms = w.QuickUseExtract ? w.QuickExtractForms : QStringList();
  return w.DialogAccepted == 1;
}

QString frmWordlistForSearch::chooseFile(bool saving, const QString &proposed) {
  files_.FileDialogMode = kFileModeOpenList;
  files_.FileDialogSaving = saving ? 1 : 0;
  files_.FileDialogFileName = proposed;
  files_.ChosenFile.clear();
  files_.DialogResult = 0;
  runFileDialogRequest(files_, settings_, this);
  return requestedFile(files_, saving);
}

void frmWordlistForSearch::showCount(QListWidget *list, QLabel *label, const QString &path) {
  label->setText(QFileInfo(QString(path).replace(u'\\', u'/')).fileName() + QStringLiteral(" [ ") +
                 QString::number(list->count()) + QStringLiteral(" items ]"));
  if (list->count() > 0) {
    list->setCurrentRow(0);
    list->item(0)->setSelected(true);
  }
}

void frmWordlistForSearch::LoadList(QListWidget *list, QLabel *label, const QString &path) {
  if (path.isEmpty() || !QFileInfo::exists(path)) {
    showCannotLocate(path);
    return;
  }
  if (const auto drive = driveOfPath(path); drive && drive->type == DriveType::CdRom) {
    warnFileOnCdRom(path);
    return;
  }
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    showCannotOpenFile(path, int(f.error()), f.errorString());
    return;
  }
  QString ci = settings_.text(wl_line::CommentIndicator);
  list->clear();
  list->addItems(extractListLines(f.readAll(), ci));
  showCount(list, label, path);
}

void frmWordlistForSearch::AddToCustomList() {
  for (int i = 0; i < lstAllWords->count(); ++i) {
    if (!lstAllWords->item(i)->isSelected()) continue;
    const QString word = lstAllWords->item(i)->text();
    if (lstCustomList->findItems(word, Qt::MatchExactly | Qt::MatchCaseSensitive).isEmpty())
      lstCustomList->addItem(word);
  }
}

void frmWordlistForSearch::DeleteFromCustomList() {
  const int n = int(lstCustomList->selectedItems().size());
  if (n == 0) {
    msgBox(QStringLiteral("No items selected in list on right."), mb::OkOnly | mb::Information, QString(), this);
    return;
  }
  if (settings_.number(wl_line::AlwaysConfirmDelete) == 1 &&
      msgBox(QStringLiteral("Delete [ ") + QString::number(n) + QStringLiteral(" ] items from list on right?"),
             mb::YesNo | mb::Question, QString(), this) != mb::Yes)
    return;
  for (int i = lstCustomList->count() - 1; i >= 0; --i)
    if (lstCustomList->item(i)->isSelected()) delete lstCustomList->takeItem(i);
}

void frmWordlistForSearch::SaveCustomList() {
  const QString path = chooseFile(true, extractPaths().ExtractListPath);
  if (path.isEmpty()) return;
  extractPaths().ExtractListPath = path;
  setWindowTitle(QStringLiteral("File: ") + path);
  QByteArray bytes;
  for (int i = 0; i < lstCustomList->count(); ++i) bytes += encodeFileLine(lstCustomList->item(i)->text()) + "\r\n";
  QString error;
  if (!writeWholeFile(path, bytes, &error)) {
    ReportSaveDeleteFailure(path, false, error);
    return;
  }
  showCount(lstCustomList, lblCustomList, path);
}

void frmWordlistForSearch::ExtractToClipboard() {
  // An empty extract would only wipe what the user has on the clipboard.
  if (lstCustomList->count() == 0) {
    msgBox(QStringLiteral("The extract is empty: the clipboard is left as it is."), mb::OkOnly | mb::Information,
           QString(), this);
    return;
  }
  QString text;
  for (int i = 0; i < lstCustomList->count(); ++i) text += lstCustomList->item(i)->text() + QStringLiteral("\r\n");
  QApplication::clipboard()->clear();
  QApplication::clipboard()->setText(text);
  DialogAccepted = 1;
  accept();
}

void frmWordlistForSearch::ProceedToSearch() {
  QuickExtractForms.clear();
  for (int i = 0; i < lstCustomList->count(); ++i)
    if (!lstCustomList->item(i)->text().isEmpty()) QuickExtractForms << lstCustomList->item(i)->text();
  QuickUseExtract = true;
  DialogAccepted = 1;
  accept();
}

void frmWordlistForSearch::done(int result) {
  keepPlaceInSettings(this, settings_, {wl_line::ExtractLeft, wl_line::ExtractTop, wl_line::ExtractWidth,
                                        wl_line::ExtractHeight});
  QDialog::done(result);
}

}  // namespace vh::corpus

#include "moc_word_list_extract.cpp"
