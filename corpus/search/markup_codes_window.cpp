#include "corpus/search/markup_codes_window.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "common/platform/system/drives.h"
#include "common/platform/system/message_box.h"
#include "corpus/frame/corpus_file_dialog.h"
#include "corpus/frame/corpus_messages.h"
#include "corpus/frame/corpus_settings.h"

namespace vh::corpus {

namespace {

constexpr int kListWidth = 640;


QString yesNo(bool on) { return on ? QStringLiteral("Yes") : QStringLiteral("No"); }

// The system's save dialog with the window's own title and filter.
QString saveByDialog(const FileDialogAsk &ask) {
  const QStringList chosen = askStandardFileDialog(ask);
  return chosen.isEmpty() ? QString() : chosen.first();
}

}  // namespace

QString markupExplanationPath(const QString &listPath) {
  const qsizetype end = listPath.indexOf(QLatin1String(".lst"));
  return (end < 0 ? listPath : listPath.left(end)) + QStringLiteral("_(explain).rtf");
}

frmCommentCodes::frmCommentCodes(CorpusSettings &settings, CommentSettings &comments,
                                 MarkupCodesWindowServices services, QWidget *parent)
    : QDialog(parent), settings_(settings), comments_(comments), services_(std::move(services)) {
  setObjectName(QStringLiteral("frmCommentCodes"));
  setModal(true);
  buildControls();
  table_.load(comments_.pairs);
  showRows();
  showFlags();
  chkCheckForCommentCodes->setChecked(settings_.number(line::CheckCommentCodes) == 1);
  chkCheckForCommentLines->setChecked(settings_.number(line::CheckCommentLines) == 1);
  txtCommentLine->setText(settings_.text(line::CommentIndicator));
  updateCaption();
  lvwCodes->setCurrentCell(0, 0);
  adjustSize();
  if (const QScreen *s = screen()) {
    QRect place = frameGeometry();
    place.moveCenter(s->availableGeometry().center());
    move(place.topLeft());
  }
  previewDialogKeys(*this, services_.commonKeys);
}

void frmCommentCodes::buildControls() {
  lvwCodes = objectNamed(new QTableWidget(kCommentCodeRows, 3), "lvwCodes");
  lvwCodes->setHorizontalHeaderLabels({QStringLiteral("Opening code"), QStringLiteral("Closing code"),
                                       QStringLiteral("Ignore enclosed text during searches?")});
  lvwCodes->verticalHeader()->hide();
  lvwCodes->setSelectionBehavior(QAbstractItemView::SelectRows);
  lvwCodes->setSelectionMode(QAbstractItemView::SingleSelection);
  lvwCodes->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lvwCodes->setShowGrid(true);
  lvwCodes->setMinimumWidth(kListWidth);
  lvwCodes->setColumnWidth(0, kListWidth * 11 / 64);
  lvwCodes->setColumnWidth(1, kListWidth * 11 / 64);
  lvwCodes->setColumnWidth(2, kListWidth * 14 / 32);
  for (int r = 0; r < kCommentCodeRows; ++r) {
    lvwCodes->setVerticalHeaderItem(r, new QTableWidgetItem(QStringLiteral("K_%1").arg(r + 1)));
    for (int c = 0; c < 3; ++c)
      lvwCodes->setItem(r, c, new QTableWidgetItem);
  }

  Text1 = objectNamed(new QLineEdit, "Text1");
  cmdOpeningCode = objectNamed(new QPushButton(QStringLiteral("&Opening code")), "cmdOpeningCode");
  cmdClosingCode = objectNamed(new QPushButton(QStringLiteral("&Closing code")), "cmdClosingCode");
  cmdIgnoreEnclosedText =
      objectNamed(new QPushButton(QStringLiteral("&Ignore enclosed text during searches")), "cmdIgnoreEnclosedText");
  cmdDelete = objectNamed(new QPushButton(QStringLiteral("&Delete")), "cmdDelete");
  cmdLoad = objectNamed(new QPushButton(QStringLiteral("&Load")), "cmdLoad");
  cmdSave = objectNamed(new QPushButton(QStringLiteral("&Save")), "cmdSave");
  cmdQuit = objectNamed(new QPushButton(QStringLiteral("E&xit")), "cmdQuit");
  cmdDelimiters = objectNamed(new QPushButton(QStringLiteral("&Delimiters")), "cmdDelimiters");
  chkCheckForCommentCodes =
      objectNamed(new QCheckBox(QStringLiteral("Check for &markup codes during searches")), "chkCheckForCommentCodes");
  chkCheckForCommentLines =
      objectNamed(new QCheckBox(QStringLiteral("Ignore co&mment lines when searching")), "chkCheckForCommentLines");
  txtCommentLine = objectNamed(new QLineEdit, "txtCommentLine");
  lblAltered = objectNamed(new QLabel, "lblAltered");
  lblSaved = objectNamed(new QLabel, "lblSaved");
  imgEditor = objectNamed(new QToolButton, "imgEditor");
  imgEditor->setText(QStringLiteral("..."));
  imgQuickHelp = objectNamed(new QToolButton, "imgQuickHelp");
  imgQuickHelp->setText(QStringLiteral("?"));

  auto *entry = new QHBoxLayout;
  entry->addWidget(Text1, 1);
  for (QPushButton *b : {cmdOpeningCode, cmdClosingCode, cmdIgnoreEnclosedText, cmdDelete})
    entry->addWidget(b);

  auto *options = new QGridLayout;
  options->addWidget(chkCheckForCommentCodes, 0, 0, 1, 2);
  options->addWidget(chkCheckForCommentLines, 1, 0, 1, 2);
  auto *indicatorLabel = new QLabel(QStringLiteral("Comment line i&ndicator"));
  indicatorLabel->setBuddy(txtCommentLine);  // else the "&" shows and Alt+N goes nowhere
  options->addWidget(indicatorLabel, 2, 0);
  options->addWidget(txtCommentLine, 2, 1);
  options->addWidget(new QLabel(QStringLiteral("Altered")), 0, 2);
  options->addWidget(lblAltered, 0, 3);
  options->addWidget(new QLabel(QStringLiteral("Saved to disk")), 1, 2);
  options->addWidget(lblSaved, 1, 3);

  auto *buttons = new QHBoxLayout;
  buttons->addWidget(imgQuickHelp);
  buttons->addWidget(imgEditor);
  buttons->addStretch();
  for (QPushButton *b : {cmdDelimiters, cmdLoad, cmdSave, cmdQuit})
    buttons->addWidget(b);

  auto *layout = new QVBoxLayout(this);
  layout->addWidget(lvwCodes);
  layout->addLayout(entry);
  layout->addLayout(options);
  layout->addLayout(buttons);

  connect(cmdOpeningCode, &QPushButton::clicked, this, &frmCommentCodes::setOpeningCode);
  connect(cmdClosingCode, &QPushButton::clicked, this, &frmCommentCodes::setClosingCode);
  connect(cmdIgnoreEnclosedText, &QPushButton::clicked, this, &frmCommentCodes::toggleIgnoreEnclosedText);
  connect(cmdDelete, &QPushButton::clicked, this, &frmCommentCodes::deleteRow);
  connect(cmdLoad, &QPushButton::clicked, this, &frmCommentCodes::load);
  connect(cmdSave, &QPushButton::clicked, this, [this] { save(); });
  connect(cmdQuit, &QPushButton::clicked, this, &QDialog::close);
  connect(cmdDelimiters, &QPushButton::clicked, this, [this] {
    if (services_.openDelimiters)
      services_.openDelimiters();
  });
  connect(imgEditor, &QToolButton::clicked, this, &frmCommentCodes::openExplanation);
  connect(imgQuickHelp, &QToolButton::clicked, this, [this] {
    if (services_.showContextHelp)
      services_.showContextHelp(kMarkupHelpTopic);
  });
  connect(chkCheckForCommentLines, &QCheckBox::clicked, this, [this](bool on) {
    // Comment lines are stripped by the same pass as the markup.
    if (on)
      chkCheckForCommentCodes->setChecked(true);
  });
  connect(chkCheckForCommentCodes, &QCheckBox::clicked, this, [this](bool on) {
    if (on || !chkCheckForCommentLines->isChecked())
      return;
    msgBox(commentLinesNeedMarkupText(), mb::OkOnly + mb::Critical, QString(), this);
    chkCheckForCommentLines->setChecked(false);
  });
}

int frmCommentCodes::selectedRow() const {
  const QList<QTableWidgetItem *> items = lvwCodes->selectedItems();
  return items.isEmpty() ? -1 : items.first()->row();
}

void frmCommentCodes::showRows() {
  const QList<CommentCodePair> &rows = table_.rows();
  for (int r = 0; r < kCommentCodeRows; ++r) {
    lvwCodes->item(r, 0)->setText(rows.at(r).startCode);
    lvwCodes->item(r, 1)->setText(rows.at(r).endCode);
    lvwCodes->item(r, 2)->setText(rows.at(r).option);
  }
}

void frmCommentCodes::showFlags() {
  lblAltered->setText(yesNo(table_.altered()));
  lblSaved->setText(yesNo(table_.savedToDisk()));
}

void frmCommentCodes::updateCaption() {
  setWindowTitle(QStringLiteral("File :  ") + settings_.text(line::CommentCodeList));
}

void frmCommentCodes::setOpeningCode() {
  table_.setOpeningCode(selectedRow(), Text1->text());
  showRows();
  showFlags();
}

void frmCommentCodes::setClosingCode() {
  table_.setClosingCode(selectedRow(), Text1->text());
  showRows();
  showFlags();
}

void frmCommentCodes::toggleIgnoreEnclosedText() {
  table_.toggleOption(selectedRow());
  showRows();
  showFlags();
}

void frmCommentCodes::deleteRow() {
  table_.deleteRow(selectedRow());
  showRows();
  showFlags();
}

void frmCommentCodes::reloadList(const QString &path) {
  if (path.isEmpty() || !QFileInfo::exists(path))
    return;
  const auto drive = driveOfPath(path);
  if (drive && drive->type == DriveType::CdRom) {
    warnFileOnCdRom(path);
    return;
  }
  QList<CommentCodePair> pairs;
  if (!loadCommentCodeList(path, settings_.text(line::CommentIndicator), pairs)) {
    showCannotLoadFile(path);
    return;
  }
  comments_.pairs = pairs;
  table_.load(pairs);
  showRows();
  showFlags();
}

void frmCommentCodes::load() {
  const QString path = services_.chooseFile ? services_.chooseFile(kFileModeOpenList, QString())
                                            : chooseFileByDialog(kFileModeOpenList, QString());
  if (path.isEmpty())
    return;
  settings_.set(line::CommentCodeList, path);
  updateCaption();
  reloadList(path);
}

bool frmCommentCodes::save() {
  FileDialogAsk ask;
  ask.title = QStringLiteral("Save list of markup codes to disk");
  ask.filter = QStringLiteral("List files (*.lst)|*.lst|All files (*.*)|*.*");
  ask.proposedName = settings_.text(line::CommentCodeList);
  ask.saving = true;
  ask.defaultSuffix = QStringLiteral("lst");
  const QString path = services_.chooseSaveFile ? services_.chooseSaveFile(ask) : saveByDialog(ask);
  if (path.isEmpty())
    return false;
  // The old file stays until the new one is complete, so a failed write
  // loses neither the file nor the rows shown.
  QString error;
  if (!saveCommentCodeList(path, table_.rows(), &error)) {
    reportSaveDeleteFailure(path, false, error);
    return false;
  }
  settings_.set(line::CommentCodeList, path);
  table_.markSaved();
  showFlags();
  reloadList(path);
  updateCaption();
  return true;
}

void frmCommentCodes::openExplanation() {
  if (!services_.openEditor)
    return;
  const QString current = QDir::currentPath();
  services_.openEditor(markupExplanationPath(settings_.text(line::CommentCodeList)));
  QDir::setCurrent(current);
}

void frmCommentCodes::takeOverSwitches() {
  comments_.checkCommentCodes = chkCheckForCommentCodes->isChecked();
  comments_.checkCommentLines = chkCheckForCommentLines->isChecked();
  comments_.commentIndicator = txtCommentLine->text();
  settings_.set(line::CheckCommentCodes, comments_.checkCommentCodes ? 1 : 0);
  settings_.set(line::CheckCommentLines, comments_.checkCommentLines ? 1 : 0);
  settings_.set(line::CommentIndicator, comments_.commentIndicator);
  settings_.set(line::MarkupWarning,
                confirmMarkupChecks(comments_.checkCommentCodes, comments_.checkCommentLines,
                                    int(settings_.number(line::MarkupWarning))));
}

void frmCommentCodes::reject() {
  bool stay = false;
  if (table_.altered()) {
    const int answer = msgBox(QStringLiteral("Save altered markup list?"), mb::YesNoCancel + mb::Question, QString(), this);
    if (answer == mb::Yes)
      stay = !save();
    else if (answer == mb::Cancel)
      stay = true;
  }
  takeOverSwitches();
  if (!stay)
    QDialog::reject();
}

}  // namespace vh::corpus

#include "moc_markup_codes_window.cpp"
