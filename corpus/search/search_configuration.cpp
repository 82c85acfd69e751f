#include "corpus/search/search_configuration.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/launcher.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/positional_settings.h"
#include "corpus/frame/corpus_messages.h"
#include "corpus/frame/corpus_settings.h"
#include "corpus/search/search_menus.h"

namespace vh::corpus {

namespace {

const QStringList kRangeTexts = {QStringLiteral("Only current text"), QStringLiteral("Only this branch"),
                                 QStringLiteral("From first file"), QStringLiteral("From here to end"),
                                 QStringLiteral("Only checked files")};
const QStringList kPositionTexts = {QStringLiteral("Anywhere in word"), QStringLiteral("At beginning"),
                                    QStringLiteral("At end of word"), QStringLiteral("Entire word")};
// The file-dialog modes of the chooser: configuration files, their folder.
constexpr int kConfigFileMode = 21, kConfigFolderMode = 101;

// An editor's UTF-8 mark would make the first label a value and shift
// every entry after it by one.
QStringList configurationLines(const QByteArray &bytes) {
  return splitListLines(bytes.startsWith("\xef\xbb\xbf") ? bytes.mid(3) : bytes);
}

}  // namespace

const QStringList &configurationLabels() {
  static const QStringList labels = {
      "=> Search range:", "=> Search string 1:", "=> Position in word:", "=> Search string 2:",
      "=> Position in word:", "=> Search for two strings:", "=> Use delimiters for finds:",
      "=> Left delimiter for finds:", "=> Right delimiter for finds:", "=> Case-sensitive search:",
      "=> Return sentence context:", "=> Allow finds across sentences:", "=> No. of flanking items:",
      "=> Allow intervening items:", "=> Kind of intervening items:", "=> Max intervening items:",
      "=> Use input list 1:", "=> Input list 1:", "=> Use input list 2:", "=> Input list 2:",
      "=> Keep line breaks in returns:", "=> Tick checkboxes for files with finds:", "=> Bytewise operation mode:",
      "=> Snap text display:", "=> List negative finds:", "=> Use Cocoa parameters:"};
  return labels;
}

QByteArray writeConfiguration(const QStringList &values) {
  QStringList lines;
  const QStringList &labels = configurationLabels();
  for (int i = 0; i < kConfigurationEntries; ++i) {
    // A value is one line: a line break in it would shift every later one.
    QString value = values.value(i);
    value.replace(u'\r', u' ').replace(u'\n', u' ');
    lines << labels[i] << value;
  }
  return joinListLines(lines);
}

QStringList readConfigurationValues(const QByteArray &bytes) {
  const QStringList lines = configurationLines(bytes);
  const auto isLabel = [](const QString &line) { return line.startsWith(QLatin1String("=>")); };
  const auto isComment = [](const QString &line) { return line.startsWith(u';'); };
  // A ";" line after a label is a comment of a hand-written file when a
  // value still follows before the next label; the written files put a
  // label behind every value, so a value that begins with ";" stays one.
  const auto valueFollows = [&](qsizetype from) {
    for (qsizetype k = from; k < lines.size(); ++k) {
      if (isLabel(lines[k])) return false;
      if (!lines[k].isEmpty() && !isComment(lines[k])) return true;
    }
    return false;
  };
  QStringList values;
  bool afterLabel = false;
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QString &line = lines[i];
    if (values.size() == kConfigurationEntries) break;
    if (afterLabel) {
      afterLabel = false;
      if (isComment(line) && valueFollows(i + 1)) continue;
      values << line;
      continue;
    }
    if (isLabel(line)) {
      afterLabel = true;
      continue;
    }
    if (line.isEmpty() || isComment(line)) continue;
    values << line;
  }
  return values;
}

bool readConfigurationFile(const QString &path, QByteArray *bytes, QString *reason) {
  ListReadRules rules;
  rules.notAList = QStringLiteral("It holds zero bytes: it is no search configuration.");
  rules.limit = kLargestConfigurationBytes;
  rules.tooLarge = QStringLiteral("The file is too large for a search configuration.");
  QString error;
  switch (readListBytes(path, bytes, &error, rules)) {
    case ListFileStatus::Ok:
      return true;
    case ListFileStatus::Missing:
      *reason = QStringLiteral("There is no such file.");
      return false;
    case ListFileStatus::ReadError:
      *reason = error;
      return false;
  }
  return false;
}

QString configurationRangeText(int range) { return kRangeTexts.value(range); }
int configurationRange(const QString &text) { return int(kRangeTexts.indexOf(text.trimmed())); }
QString configurationPositionText(int position) { return kPositionTexts.value(position); }
int configurationPosition(const QString &text) { return int(kPositionTexts.indexOf(text.trimmed())); }

QString withConfigurationExtension(const QString &path) {
  return path.endsWith(QLatin1String(".cfg"), Qt::CaseInsensitive) ? path : path + QStringLiteral(".cfg");
}

// ---------------------------------------------------------------- frmConfigGetFile

frmConfigGetFile::frmConfigGetFile(CorpusSettings &settings, ChooseFile chooseFile, QWidget *parent)
    : QDialog(parent), settings_(settings), chooseFile_(std::move(chooseFile)) {
  setObjectName(QStringLiteral("frmConfigGetFile"));
  setWindowTitle(QStringLiteral("Load configuration"));
  lblConfigFilesPath = new QLabel(this);
  lblConfigFilesPath->setObjectName(QStringLiteral("lblConfigFilesPath"));
  File1 = new QListWidget(this);
  File1->setObjectName(QStringLiteral("File1"));
  txtConfigFile = new QPlainTextEdit(this);
  txtConfigFile->setObjectName(QStringLiteral("txtConfigFile"));
  txtConfigFile->setReadOnly(true);
  cmdGetPath = new QPushButton(QStringLiteral("..."), this);
  cmdGetPath->setObjectName(QStringLiteral("cmdGetPath"));
  cmdGetFromDir = new QPushButton(QStringLiteral("Get file from directory"), this);
  cmdGetFromDir->setObjectName(QStringLiteral("cmdGetFromDir"));
  cmdLoadPreset = new QPushButton(QStringLiteral("&Load selected configuration above"), this);
  cmdLoadPreset->setObjectName(QStringLiteral("cmdLoadPreset"));
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  for (QPushButton *b : {cmdGetPath, cmdGetFromDir, cmdLoadPreset, cmdCancel}) b->setAutoDefault(false);

  auto *layout = new QVBoxLayout(this);
  auto *pathRow = new QHBoxLayout;
  pathRow->addWidget(new QLabel(QStringLiteral("File path"), this));
  pathRow->addWidget(lblConfigFilesPath, 1);
  pathRow->addWidget(cmdGetPath);
  layout->addLayout(pathRow);
  auto *lists = new QHBoxLayout;
  lists->addWidget(File1, 1);
  lists->addWidget(txtConfigFile, 2);
  layout->addLayout(lists, 1);
  auto *buttons = new QHBoxLayout;
  for (QPushButton *b : {cmdGetFromDir, cmdLoadPreset, cmdCancel}) buttons->addWidget(b);
  layout->addLayout(buttons);
  resize(640, 420);

  connect(File1, &QListWidget::currentRowChanged, this, &frmConfigGetFile::selectFile);
  connect(cmdGetPath, &QPushButton::clicked, this, &frmConfigGetFile::getPath);
  connect(cmdGetFromDir, &QPushButton::clicked, this, &frmConfigGetFile::getFromDirectory);
  connect(cmdLoadPreset, &QPushButton::clicked, this, &frmConfigGetFile::loadPreset);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  showFolder();
}

bool frmConfigGetFile::ask(CorpusSettings &settings, ChooseFile chooseFile, QWidget *parent) {
  frmConfigGetFile window(settings, std::move(chooseFile), parent);
  runModal(window);
  return window.accepted();
}

void frmConfigGetFile::showFolder() {
  const QString folder = settings_.text(config_line::ConfigurationFolder);
  lblConfigFilesPath->setText(folder);
  File1->clear();
  selected_.clear();
  txtConfigFile->clear();
  if (folder.isEmpty()) return;
  File1->addItems(QDir(folder).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase));
  if (File1->count() > 0) File1->setCurrentRow(0);
}

void frmConfigGetFile::selectFile(int row) {
  if (row < 0 || row >= File1->count()) return;
  selected_ = QDir(settings_.text(config_line::ConfigurationFolder)).filePath(File1->item(row)->text());
  QByteArray bytes;
  QString reason;
  txtConfigFile->clear();
  if (!readConfigurationFile(selected_, &bytes, &reason)) {
    if (QFileInfo::exists(selected_))
      showCannotLoadFile(selected_, reason);
    else
      ShowCannotLocate(selected_);
    return;
  }
  txtConfigFile->setPlainText(configurationLines(bytes).join(u'\n'));
}

void frmConfigGetFile::getPath() {
  if (!chooseFile_) return;
  const QString folder = chooseFile_(kConfigFolderMode, settings_.text(config_line::ConfigurationFolder));
  if (!folder.isEmpty()) settings_.set(config_line::ConfigurationFolder, folder);
  showFolder();
}

void frmConfigGetFile::getFromDirectory() {
  if (!chooseFile_) return;
  // The file window opens in the current folder: the configurations' one
  // for this choice, the program's own again afterwards.
  const QString before = QDir::currentPath();
  const QString folder = settings_.text(config_line::ConfigurationFolder);
  if (!folder.isEmpty() && QFileInfo(folder).isDir()) QDir::setCurrent(folder);
  const QString path = chooseFile_(kConfigFileMode, settings_.text(config_line::ConfigurationFile));
  QDir::setCurrent(before);
  if (path.isEmpty() || !QFile::exists(path)) return;
  settings_.set(config_line::ConfigurationFile, path);
  accepted_ = true;
  accept();
}

void frmConfigGetFile::loadPreset() {
  if (selected_.isEmpty()) return;
  settings_.set(config_line::ConfigurationFile, selected_);
  accepted_ = true;
  accept();
}

void frmConfigGetFile::keyPressEvent(QKeyEvent *event) {
  if (!searchWindowKey(this, *event)) QDialog::keyPressEvent(event);
}

}  // namespace vh::corpus

#include "moc_search_configuration.cpp"
