#include "common/text_windows/macros_window.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/core/file_helpers.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/widgets/item_grid_lines.h"

namespace vh {

namespace {

const QString kMacroFilter = QStringLiteral("Macro files (*.mac)|*.mac|All files (*.*)|*.*");

QString fileNameOf(const QString &path) {
  const QString native = QDir::toNativeSeparators(path);
  const qsizetype cut = std::max(native.lastIndexOf(QLatin1Char('\\')), native.lastIndexOf(QLatin1Char('/')));
  return cut < 0 ? path : native.mid(cut + 1);
}

// The macro file's dialog: the current file's name proposed in its folder.
FileDialogRequest macroFileRequest(FileDialogRequest::Kind kind, const QString &title, const QString &current) {
  FileDialogRequest ask;
  ask.kind = kind;
  ask.title = title;
  ask.filters = dialogFilters(kMacroFilter);
  ask.fileName = fileNameOf(current);
  if (!current.isEmpty() && QFileInfo(current).absoluteDir().exists())
    ask.initialFolder = QFileInfo(current).absolutePath();
  return ask;
}

}  // namespace

QStringList macrosFromBytes(const QByteArray &bytes, const QStringList &current, int count) {
  QStringList macros = current;
  macros.resize(count);
  ListFileOptions options;
  options.maxLines = count;
  const QStringList lines = splitListLines(bytes, options);
  for (qsizetype i = 0; i < lines.size(); ++i) macros[i] = lines[i];
  return macros;
}

bool macroFileLongerThanTable(const QByteArray &bytes, int count) {
  int lines = 0;
  forEachListLine(bytes, [&lines, count](QByteArrayView) { return ++lines <= count; });
  return lines > count;
}

QByteArray macroFileBytes(const QStringList &macros, int count) {
  QStringList lines = macros;
  lines.resize(count);
  return joinListLines(lines);
}

QString macroFileTooLongText(const QString &path, qsizetype lines, int count) {
  return QStringLiteral("This macro list holds %1 lines; only the first %2 are taken, the rest stays in the file "
                        "unless the list is saved over it:\r\n\r\n")
             .arg(lines)
             .arg(count) +
         QDir::toNativeSeparators(path);
}

QString macroTextProblem(const QString &text) {
  if (text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')))
    return QStringLiteral("A macro cannot hold a line break: the macro file keeps one macro a line, and every "
                          "later macro would move down by one.");
  return QString();
}

bool writeMacroFile(const QString &path, const QStringList &macros, QString *reason, int count) {
  QStringList lines = macros;
  lines.resize(count);
  return writeListFile(path, lines, reason);
}

frmMacros::frmMacros(MacrosWindowOptions options, QWidget *parent) : QDialog(parent), options_(std::move(options)) {
  setObjectName(QStringLiteral("frmMacros"));
  lvMacros = objectNamed(new QTreeWidget(this), "lvMacros");
  lvMacros->setColumnCount(2);
  lvMacros->setHeaderLabels({QStringLiteral("No."), QStringLiteral("Text")});
  lvMacros->setRootIsDecorated(false);
  lvMacros->setAllColumnsShowFocus(true);
  lvMacros->setSelectionBehavior(QAbstractItemView::SelectRows);
  lvMacros->setUniformRowHeights(true);
  showItemGridLines(lvMacros);
  txtMacro = objectNamed(new QLineEdit(this), "txtMacro");
  lblFill = objectNamed(new QLabel(QStringLiteral("&Fill line with text for current macro"), this), "lblFill");
  lblFill->setBuddy(txtMacro);
  lblFill->hide();
  cmdInsert = objectNamed(new QPushButton(options_.intoField ? QStringLiteral("&Insert into field")
                                                             : QStringLiteral("&Insert into text"),
                                          this),
                          "cmdInsert");
  cmdPutIntoMacro = objectNamed(new QPushButton(QStringLiteral("&Put line in macro"), this), "cmdPutIntoMacro");
  cmdEdit = objectNamed(new QPushButton(QStringLiteral("&Edit macro"), this), "cmdEdit");
  cmdSaveFile = objectNamed(
      new QPushButton(options_.saveCaption.isEmpty() ? QStringLiteral("&Save to disk") : options_.saveCaption, this),
      "cmdSaveFile");
  cmdNewFile = objectNamed(new QPushButton(QStringLiteral("&New file"), this), "cmdNewFile");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  cmdNewFile->setVisible(options_.intoField || options_.newFileShown);
  for (QPushButton *b : {cmdInsert, cmdPutIntoMacro, cmdEdit, cmdSaveFile, cmdNewFile, cmdCancel}) b->setAutoDefault(false);

  auto *buttons = new QHBoxLayout;
  for (QPushButton *b : {cmdInsert, cmdPutIntoMacro, cmdEdit, cmdSaveFile, cmdNewFile}) buttons->addWidget(b);
  buttons->addStretch();
  buttons->addWidget(cmdCancel);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(lvMacros, 1);
  if (!options_.hint.isEmpty()) {
    Label1 = objectNamed(new QLabel(options_.hint, this), "Label1");
    layout->addWidget(Label1);
  }
  if (options_.doubleClickInserts)
    connect(lvMacros, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
      lvMacros->setCurrentItem(item);
      cmdInsert_Click();
    });
  layout->addWidget(lblFill);
  layout->addWidget(txtMacro);
  layout->addLayout(buttons);

  connect(cmdInsert, &QPushButton::clicked, this, &frmMacros::cmdInsert_Click);
  connect(cmdPutIntoMacro, &QPushButton::clicked, this, &frmMacros::cmdPutIntoMacro_Click);
  connect(cmdEdit, &QPushButton::clicked, this, &frmMacros::cmdEdit_Click);
  connect(cmdSaveFile, &QPushButton::clicked, this, &frmMacros::cmdSaveFile_Click);
  connect(cmdNewFile, &QPushButton::clicked, this, &frmMacros::cmdNewFile_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &frmMacros::StoreMacrosAndClose);
  lvMacros->installEventFilter(this);
  txtMacro->installEventFilter(this);

  fillList(options_.macros ? *options_.macros : QStringList());
  showCaption();
  resize(720, 520);
  if (options_.restorePlace) options_.restorePlace(this);
  lvMacros->setFocus();
}

void frmMacros::showCaption() {
  setWindowTitle(QStringLiteral("File: ") +
                 QDir::toNativeSeparators(options_.macroFile ? *options_.macroFile : QString()));
}

void frmMacros::fillList(const QStringList &macros) {
  const int current = std::max(0, selectedRow());
  lvMacros->clear();
  QList<QTreeWidgetItem *> rows;
  for (int i = 0; i < options_.count; ++i) {
    auto *row = new QTreeWidgetItem;
    row->setText(0, QStringLiteral("  %1 ").arg(i + options_.firstNumber));
    row->setText(1, i < macros.size() ? macros[i] : QString());
    rows.push_back(row);
  }
  lvMacros->addTopLevelItems(rows);
  // "No." a fifteenth of the list's width, "Text" eight tenths.
  const int width = std::max(lvMacros->viewport()->width(), 680);
  lvMacros->setColumnWidth(0, width / 15);
  lvMacros->setColumnWidth(1, width * 8 / 10);
  lvMacros->setCurrentItem(lvMacros->topLevelItem(std::min(current, options_.count - 1)));
}

int frmMacros::selectedRow() const {
  QTreeWidgetItem *item = lvMacros->currentItem();
  return item ? lvMacros->indexOfTopLevelItem(item) : -1;
}

QStringList frmMacros::listedMacros() const {
  QStringList out;
  for (int i = 0; i < lvMacros->topLevelItemCount(); ++i) out << lvMacros->topLevelItem(i)->text(1);
  return out;
}

void frmMacros::cmdInsert_Click() {
  const int row = selectedRow();
  if (row >= 0) chosen_ = lvMacros->topLevelItem(row)->text(1);
  StoreMacrosAndClose();
}

bool frmMacros::writeEditLine() {
  const int row = selectedRow();
  if (row < 0) return false;
  const QString problem = macroTextProblem(txtMacro->text());
  if (!problem.isEmpty()) {
    msgBox(problem, mb::OkOnly | mb::Exclamation, QString(), this);
    return false;
  }
  lvMacros->topLevelItem(row)->setText(1, txtMacro->text());
  return true;
}

void frmMacros::cmdPutIntoMacro_Click() {
  if (txtMacro->text().isEmpty()) return;
  writeEditLine();
}

void frmMacros::cmdEdit_Click() {
  const int row = selectedRow();
  if (row < 0) return;
  txtMacro->setText(lvMacros->topLevelItem(row)->text(1));
  txtMacro->setFocus();
  lblFill->show();
}

std::optional<QString> frmMacros::askForFile(const QString &title, bool save) {
  const QString current = options_.macroFile ? *options_.macroFile : QString();
  if (options_.askFile) return options_.askFile(title, options_.pattern, current, save);
  FileDialogRequest ask = macroFileRequest(save ? FileDialogRequest::Save : FileDialogRequest::Open, title, current);
  if (!options_.pattern.isEmpty()) ask.filters = QStringList{options_.pattern + QStringLiteral(" (") +
                                                            QString(options_.pattern).replace(u';', u' ') + u')'};
  return RunFileDialog(ask);
}

void frmMacros::cmdSaveFile_Click() {
  const std::optional<QString> answer = askForFile(QStringLiteral("Save macro list to disk"), true);
  if (!answer || answer->isEmpty()) return;
  const QStringList macros = listedMacros();
  for (qsizetype i = 0; i < macros.size(); ++i) {
    if (!macroTextProblem(macros[i]).isEmpty()) {
      msgBox(QStringLiteral("Macro %1: ").arg(i + options_.firstNumber) + macroTextProblem(macros[i]), mb::OkOnly | mb::Exclamation,
             QString(), this);
      return;
    }
  }
  QString reason;
  if (!writeMacroFile(*answer, macros, &reason, options_.count)) {
    if (options_.saveFailed) {
      options_.saveFailed(*answer, reason);
    } else {
      msgBox(QStringLiteral("Cannot save this file :\r\n\r\n") + QDir::toNativeSeparators(*answer) +
                 (reason.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + reason),
             mb::OkOnly | mb::Exclamation, QString(), this);
    }
    return;
  }
  if (options_.macroFile) *options_.macroFile = *answer;
  if (options_.savedCaptionPathAlone) setWindowTitle(QDir::toNativeSeparators(*answer));
  else showCaption();
}

void frmMacros::cmdNewFile_Click() {
  const std::optional<QString> answer = askForFile(QStringLiteral("Get macro list from disk"), false);
  if (!answer || answer->isEmpty()) return;
  QStringList read;
  if (options_.readMacroFile) {
    const auto taken = options_.readMacroFile(*answer, listedMacros());
    if (!taken) return;
    read = *taken;
  } else {
    QByteArray bytes;
    QString error;
    if (readListFileBytes(*answer, &bytes, &error) != ListFileStatus::Ok || !isListFileBytes(bytes)) {
      msgBox(QStringLiteral("This file cannot be read as a macro file:\r\n\r\n") + QDir::toNativeSeparators(*answer) +
                 (error.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + error),
             mb::OkOnly | mb::Exclamation, QString(), this);
      return;
    }
    read = macrosFromBytes(bytes, listedMacros(), options_.count);
    if (options_.namesExtraLines) {
      const qsizetype lines = splitListLines(bytes).size();
      if (lines > options_.count)
        msgBox(macroFileTooLongText(*answer, lines, options_.count), mb::OkOnly | mb::Exclamation, QString(), this);
    }
  }
  if (options_.macroFile) *options_.macroFile = *answer;
  fillList(read);
  showCaption();
}

void frmMacros::StoreMacrosAndClose() {
  if (options_.macros) *options_.macros = listedMacros();
  stored_ = true;
  accept();
}

void frmMacros::reject() {
  // The close box keeps the edits as "&Cancel" does.
  if (!stored_) {
    StoreMacrosAndClose();
    return;
  }
  QDialog::reject();
}

void frmMacros::done(int result) {
  if (options_.keepPlace) options_.keepPlace(this);
  QDialog::done(result);
}

bool frmMacros::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(event);
    if (watched == lvMacros) {
      if (key->key() == Qt::Key_Escape) {
        StoreMacrosAndClose();
        return true;
      }
      if (key->text() == QLatin1String("-")) {
        cmdInsert_Click();
        return true;
      }
    } else if (watched == txtMacro) {
      if (key->key() == Qt::Key_Escape) {
        lblFill->hide();
        return true;
      }
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->text() == QLatin1String("-")) {
        if (writeEditLine()) lblFill->hide();
        return !options_.storingKeysTyped;
      }
    }
  } else if (event->type() == QEvent::FocusIn && watched == txtMacro) {
    lblFill->show();
  }
  return QDialog::eventFilter(watched, event);
}

QString frmMacros::showModal(const MacrosWindowOptions &options, QWidget *parent) {
  frmMacros window(options, parent);
  runModal(window);
  return window.chosenText();
}

}  // namespace vh
