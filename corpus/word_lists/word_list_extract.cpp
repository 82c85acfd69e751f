#include "corpus/word_lists/word_list_extract.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QResizeEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "common/core/file_helpers.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/units.h"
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
  Line1 = new QFrame(this);
  Line1->setObjectName(QStringLiteral("Line1"));
  Line1->setFrameShape(QFrame::HLine);
  Line1->setFrameShadow(QFrame::Sunken);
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

void frmWordlistForSearch::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  layOut();
}

void frmWordlistForSearch::layOut() {
  // The places in twips of the client area, as the window's settings keep
  // its size.
  const int width = pixelsToTwips(this->width()), height = pixelsToTwips(this->height());
  const auto place = [](QWidget *w, int left, int top, int wide, int high) {
    w->setGeometry(twipsToPixels(QRect(left, top, std::max(wide, 15), std::max(high, 15))));
  };
  constexpr int kMargin = 120, kListTop = 420, kButtonHigh = 375, kArrowWide = 500;
  const int listHigh = height - 1560;
  const int arrowLeft = width / 2 - 250;
  place(cmdAddToCustomList, arrowLeft, kListTop, kArrowWide, kButtonHigh);
  place(cmdDeleteFromCustomList, arrowLeft, kListTop + 480, kArrowWide, kButtonHigh);
  place(lstAllWords, kMargin, kListTop, arrowLeft - kMargin - kMargin, listHigh);
  place(lblAllWords, kMargin, kMargin, arrowLeft - kMargin - kMargin, kListTop - kMargin - 30);
  const int customLeft = arrowLeft + kArrowWide + 100;
  const int customWide = width - 140 - customLeft;
  place(lstCustomList, customLeft, kListTop, customWide, listHigh);
  place(lblCustomList, customLeft, kMargin, customWide, kListTop - kMargin - 30);
  const int upperRow = height - 1040, lowerRow = height - 440;
  place(cmdLoadFullList, kMargin, upperRow, arrowLeft - kMargin - kMargin, kButtonHigh);
  place(cmdSaveCustomList, customLeft, upperRow, 1000, kButtonHigh);
  place(cmdLoadCustomList, customLeft + 1080, upperRow, customWide - 1080, kButtonHigh);
  place(Line1, kMargin, height - 560, width - 200 - kMargin, 30);
  place(cmdProceed, kMargin, lowerRow, arrowLeft - kMargin - kMargin, kButtonHigh);
  place(cmdCancel, customLeft, lowerRow, 1000, kButtonHigh);
  place(cmdExtractToClip, customLeft + 1080, lowerRow, customWide - 1080, kButtonHigh);
}

void frmWordlistForSearch::done(int result) {
  keepPlaceInSettings(this, settings_, {wl_line::ExtractLeft, wl_line::ExtractTop, wl_line::ExtractWidth,
                                        wl_line::ExtractHeight});
  QDialog::done(result);
}

}  // namespace vh::corpus

#include "moc_word_list_extract.cpp"
