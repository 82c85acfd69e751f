#include "corpus/search/stop_words_window.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/platform/system/drives.h"
#include "corpus/frame/corpus_file_dialog.h"
#include "corpus/frame/corpus_messages.h"
#include "corpus/frame/corpus_settings.h"

namespace vh::corpus {

namespace {



}  // namespace

bool loadStopWordList(const CorpusSettings &settings, corpus::StopWordList &stopWords) {
  // The case rule kept from an earlier session holds before the stop-word
  // window is ever opened in this one.
  stopWords.caseSensitive = settings.number(line::StopWordCaseSensitive) == 1;
  const QString path = settings.text(line::StopWordListPath);
  // A list that cannot be read drops no word: the words of a list read
  // earlier must not go on being dropped in its stead.
  if (path.isEmpty() || !QFileInfo::exists(path)) {
    stopWords.setWords({});
    return false;
  }
  const auto drive = driveOfPath(path);
  if (drive && drive->type == DriveType::CdRom) {
    stopWords.setWords({});
    warnFileOnCdRom(path);
    return false;
  }
  if (!stopWords.load(path, settings.text(line::CommentIndicator))) {
    showCannotLoadFile(path);
    return false;
  }
  return true;
}

frmStopWords::frmStopWords(CorpusSettings &settings, corpus::StopWordList &stopWords,
                           StopWordsWindowServices services, QWidget *parent)
    : QDialog(parent), settings_(settings), stopWords_(stopWords), services_(std::move(services)) {
  setObjectName(QStringLiteral("frmStopWords"));
  setModal(true);
  buildControls();
  chkUseStopWordList->setChecked(settings_.number(line::UseStopWordList) == 1);
  chkStopWordsHeedCase->setChecked(settings_.number(line::StopWordCaseSensitive) == 1);
  stopWords_.caseSensitive = chkStopWordsHeedCase->isChecked();
  if (chkUseStopWordList->isChecked())
    readAndShowList();
  previewDialogKeys(*this, services_.commonKeys);
}

void frmStopWords::buildControls() {
  auto *frame = objectNamed(new QGroupBox(QStringLiteral("Stop word list")), "fraStopWords");
  chkUseStopWordList = objectNamed(new QCheckBox(QStringLiteral("Use stop word list")), "chkUseStopWordList");
  chkStopWordsHeedCase = objectNamed(new QCheckBox(QStringLiteral("Case-sensitive")), "chkStopWordsHeedCase");
  StopWordList = objectNamed(new QListWidget, "StopWordList");
  auto *inFrame = new QVBoxLayout(frame);
  inFrame->addWidget(chkUseStopWordList);
  inFrame->addWidget(chkStopWordsHeedCase);
  inFrame->addWidget(StopWordList);

  cmdHelp = objectNamed(new QPushButton(QStringLiteral("&Help")), "cmdHelp");
  cmdGetStopWordList = objectNamed(new QPushButton(QStringLiteral("&Get stop word list")), "cmdGetStopWordList");
  cmdClose = objectNamed(new QPushButton(QStringLiteral("&Close")), "cmdClose");
  auto *buttons = new QHBoxLayout;
  for (QPushButton *b : {cmdHelp, cmdGetStopWordList, cmdClose})
    buttons->addWidget(b);

  auto *layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  layout->addLayout(buttons);

  connect(chkUseStopWordList, &QCheckBox::clicked, this, &frmStopWords::useStopWordListClicked);
  connect(chkStopWordsHeedCase, &QCheckBox::clicked, this, &frmStopWords::heedCaseClicked);
  connect(cmdGetStopWordList, &QPushButton::clicked, this, &frmStopWords::getStopWordList);
  connect(cmdHelp, &QPushButton::clicked, this, [this] {
    if (services_.showContextHelp)
      services_.showContextHelp(kStopWordsHelpTopic);
  });
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
}

void frmStopWords::readAndShowList() {
  StopWordList->clear();
  if (loadStopWordList(settings_, stopWords_))
    StopWordList->addItems(stopWords_.words());
}

void frmStopWords::useStopWordListClicked() {
  const bool fast = services_.fastRetrievalMode ? services_.fastRetrievalMode()
                                                : settings_.number(line::FastTextRetrieval) == 1;
  if (fast) {
    settings_.set(line::UseStopWordList, chkUseStopWordList->isChecked() ? 1 : 0);
    return;
  }
  // The setting stays, and so must the box that shows it.
  chkUseStopWordList->setChecked(settings_.number(line::UseStopWordList) == 1);
  warnFastRetrievalOnly();
  if (services_.openSettings)
    services_.openSettings();
}

void frmStopWords::heedCaseClicked() {
  const bool on = chkStopWordsHeedCase->isChecked();
  settings_.set(line::StopWordCaseSensitive, on ? 1 : 0);
  stopWords_.caseSensitive = on;
}

void frmStopWords::getStopWordList() {
  const QString current = QDir::currentPath();
  const QString path = services_.chooseFile ? services_.chooseFile(kFileModeOpenList, QString())
                                            : chooseFileByDialog(kFileModeOpenList, QString());
  if (!path.isEmpty()) {
    settings_.set(line::StopWordListPath, path);
    readAndShowList();
  }
  QDir::setCurrent(current);
}

}  // namespace vh::corpus

#include "moc_stop_words_window.cpp"
