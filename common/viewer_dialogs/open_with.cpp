#include "common/viewer_dialogs/open_with.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStandardPaths>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/units.h"

namespace vh {
namespace {

struct TypeRule {
  QStringList types;
  QString program;
  bool ignoreCase;
};

const QList<TypeRule> &typeRules() {
  static const QList<TypeRule> rules = {
      {{"doc", "docx"}, "WINWORD.EXE", true},
      {{"ppt", "pptx"}, "POWERPNT.EXE", true},
      {{"xls", "xlsx"}, "EXCEL.EXE", true},
      {{"odp"}, "soffice.exe", true},
      {{"rtf"}, "VH_Scribe.exe", false},
      {{"htm", "html", "xhtml"}, "VH_Pagewright.exe", false},
      {{"pdf"}, "Folio_Lens.exe", false},
      {{"jpg", "jpeg", "gif", "png", "bmp"}, "PixelGlance.exe", false},
      {{"wav", "mp3"}, "ToneCue.exe", true},
      {{"mov", "flv", "mp4"}, "GOM.EXE", true},
      {{"dbf"}, "VH_Vault.exe", false},
      {{"mdb"}, "VH_Cabinet.exe", false},
  };
  return rules;
}

bool sameProgram(const QString &row, const QString &wanted, bool ignoreCase) {
  const Qt::CaseSensitivity cs = ignoreCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
  if (QString::compare(row, wanted, cs) == 0) return true;
  QString bare = wanted;
  if (bare.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) bare.chop(4);
  return QString::compare(row, bare, cs) == 0;
}

bool runnable(const QString &path) {
  const QFileInfo info(path);
  return info.isFile() && info.isExecutable();
}

}  // namespace

QList<OpenWithProgram> parseOpenWithPrograms(const QByteArray &bytes) {
  ListFileOptions options;
  options.skipComments = true;
  options.dropEmptyLines = true;
  const QStringList lines = splitListLines(bytes, options);
  QList<OpenWithProgram> programs;
  for (qsizetype i = 0; i + 1 < lines.size(); i += 2) programs.append({lines[i].trimmed(), lines[i + 1].trimmed()});
  return programs;
}

QList<OpenWithProgram> readOpenWithPrograms(const QString &listPath) {
  QFile file(listPath);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return parseOpenWithPrograms(file.read(1 << 20));
}

int preselectProgramForType(const QString &file, const QList<OpenWithProgram> &programs, int current) {
  if (programs.isEmpty()) return current;
  const QString name = file.mid(file.lastIndexOf(QLatin1Char('/')) + 1);
  const QString type = name.mid(name.lastIndexOf(QLatin1Char('.')) + 1).toLower();
  QString wanted = QStringLiteral("VH_Workbench.exe");
  bool ignoreCase = false;
  for (const TypeRule &r : typeRules()) {
    if (r.types.contains(type)) {
      wanted = r.program;
      ignoreCase = r.ignoreCase;
      break;
    }
  }
  int chosen = current;
  for (int i = 0; i < programs.size(); ++i)
    if (sameProgram(programs[i].name, wanted, ignoreCase)) chosen = i;
  return chosen;
}

bool writeOpenWithPrograms(const QString &listPath, const QList<OpenWithProgram> &programs, QString *error) {
  QStringList lines;
  for (const OpenWithProgram &p : programs) {
    if (p.name == QLatin1String("---")) continue;
    lines << p.name << p.folder;
  }
  return writeListFile(listPath, lines, error);
}

QString resolveOpenWithProgram(const OpenWithProgram &program) {
  if (program.name.isEmpty() || program.name.contains(QLatin1Char('/'))) {
    return runnable(program.name) ? program.name : QString();
  }
  for (const QString &folder : {program.folder, programFolder()}) {
    if (folder.isEmpty()) continue;
    const QString path = QDir(folder).filePath(program.name);
    if (runnable(path)) return path;
  }
  return QStandardPaths::findExecutable(program.name);
}

frmOpenFileWith::frmOpenFileWith(QWidget *parent, OpenWithOptions options)
    : QDialog(parent), options_(std::move(options)) {
  Host &host = Host::current();
  const QString listPath =
      options_.listPath.isEmpty() ? QDir(programFolder()).filePath(kOpenWithListName) : options_.listPath;
  listPath_ = listPath;
  setWindowTitle(QDir::toNativeSeparators(listPath));
  auto *bar = new QMenuBar(this);
  ApplyMenuFont(bar);
  mnuLoadFile = bar->addAction(QStringLiteral("&Load file"));
  mnuInternalViewer = bar->addAction(QStringLiteral("&Internal viewer"));
  mnuExit = bar->addAction(QStringLiteral("E&xit"));
  connect(mnuLoadFile, &QAction::triggered, this, &frmOpenFileWith::LoadFile);
  connect(mnuInternalViewer, &QAction::triggered, this, &frmOpenFileWith::InternalViewer);
  connect(mnuExit, &QAction::triggered, this, &QDialog::reject);
  if (options_.deleteItems) {
    mnuDeleteItem = bar->addAction(QStringLiteral("&Delete item"));
    mnuDeleteItem->setToolTip(QStringLiteral("Delete item from list"));
    connect(mnuDeleteItem, &QAction::triggered, this, &frmOpenFileWith::DeleteItems);
    cmdDelete = new QPushButton(QStringLiteral("Delete"), this);
    connect(cmdDelete, &QPushButton::clicked, this, &frmOpenFileWith::DeleteItems);
  }

  const QString file = host.value(QStringLiteral("OpenWithFile")).toString();
  const qsizetype slash = file.lastIndexOf(QLatin1Char('/'));
  lblFiletoLoad = new QLabel(file.mid(slash + 1), this);
  lblDirectory = new QLabel(slash <= 0 ? QStringLiteral("/") : file.left(slash), this);
  ListView1 = new QTreeWidget(this);
  ListView1->setRootIsDecorated(false);
  ListView1->setHeaderLabels({QStringLiteral("Program"), QStringLiteral("Folder")});
  ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListView1->installEventFilter(this);
  connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { LoadFile(); });
  programs_ = readOpenWithPrograms(listPath);
  for (const OpenWithProgram &p : programs_)
    ListView1->addTopLevelItem(new QTreeWidgetItem({p.name, QDir::toNativeSeparators(p.folder)}));
  const int kept = host.value(QStringLiteral("OpenWithLastRow"), 0).toInt();
  const int row = preselectProgramForType(file, programs_, std::clamp(kept, 0, std::max(int(programs_.size()) - 1, 0)));
  if (row >= 0 && row < ListView1->topLevelItemCount()) {
    ListView1->setCurrentItem(ListView1->topLevelItem(row));
    ListView1->scrollToItem(ListView1->topLevelItem(row));
  }
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(bar);
  if (options_.deleteItems) {
    // Several entries can be marked for deleting; the file to load stands
    // below the list.
    ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
    layout->addWidget(ListView1, 1);
    layout->addWidget(lblFiletoLoad);
    layout->addWidget(lblDirectory);
    layout->addWidget(cmdDelete, 0, Qt::AlignRight);
  } else {
    layout->addWidget(lblFiletoLoad);
    layout->addWidget(lblDirectory);
    layout->addWidget(ListView1);
  }
  resize(twipsToPixels(6000), twipsToPixels(7000));
  if (options_.minHeightTwips > 0) setMinimumHeight(twipsToPixels(options_.minHeightTwips));
  if (options_.fixedWidthTwips > 0) setFixedWidth(twipsToPixels(options_.fixedWidthTwips));
  if (options_.heightTwips > 0) resize(width(), std::max(twipsToPixels(options_.heightTwips), minimumHeight()));
  ApplyWindowStyle(this);
}

void frmOpenFileWith::showModal(const OpenWithOptions &options, QWidget *parent) {
  frmOpenFileWith w(parent, options);
  runModal(w);
}

void frmOpenFileWith::DeleteItems() {
  QList<QTreeWidgetItem *> selected = ListView1->selectedItems();
  if (selected.isEmpty()) {
    msgBox(QStringLiteral("No items selected."), mb::OkOnly | mb::Information);
    return;
  }
  if (options_.deleteQuestion &&
      msgBox(options_.deleteQuestion(int(selected.size())), mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes)
    return;
  const QString mark = QStringLiteral("---");
  for (QTreeWidgetItem *item : selected) {
    const int row = ListView1->indexOfTopLevelItem(item);
    item->setText(0, mark);
    item->setText(1, mark);
    if (row >= 0 && row < programs_.size()) programs_[row] = {mark, mark};
  }
  altered_ = true;
  ListView1->viewport()->update();
}

void frmOpenFileWith::done(int result) {
  if (options_.keepHeight) {
    options_.keepHeight(pixelsToTwips(height()));
    if (QTreeWidgetItem *item = ListView1->currentItem())
      Host::current().setValue(QStringLiteral("OpenWithLastRow"), ListView1->indexOfTopLevelItem(item));
  }
  if (altered_) {
    QString error;
    if (!writeOpenWithPrograms(listPath_, programs_, &error)) ReportSaveDeleteFailure(listPath_, false, error);
    altered_ = false;
  }
  QDialog::done(result);
}

void frmOpenFileWith::showModal(QWidget *parent) {
  frmOpenFileWith w(parent);
  runModal(w);
}

void frmOpenFileWith::LoadFile() {
  QTreeWidgetItem *item = ListView1->currentItem();
  if (!item) return;
  const int row = ListView1->indexOfTopLevelItem(item);
  if (row < 0 || row >= programs_.size() || programs_[row].name == QLatin1String("---")) return;
  Host &host = Host::current();
  const QString program = resolveOpenWithProgram(programs_[row]);
  if (program.isEmpty()) {
    msgBox(QStringLiteral("Cannot locate the following program/file:\r\n\r\n") +
               QDir::toNativeSeparators(QDir(programs_[row].folder).filePath(programs_[row].name)),
           mb::OkOnly | mb::Exclamation);
    return;
  }
  host.setValue(QStringLiteral("OpenWithLastRow"), row);
  host.setValue(QStringLiteral("OpenWithCommand"), program);
  host.DialogResult = 1;
  accept();
}

void frmOpenFileWith::InternalViewer() {
  // One internal window at a time.
  if (viewerOpen_) return;
  Host &host = Host::current();
  host.setValue(QStringLiteral("TextWindowFile"), QDir(lblDirectory->text()).filePath(lblFiletoLoad->text()));
  host.setValue(QStringLiteral("TextWindowMode"), 0);
  viewerOpen_ = true;
  host.showTextWindow();
  viewerOpen_ = false;
}

bool frmOpenFileWith::eventFilter(QObject *watched, QEvent *event) {
  if (watched == ListView1 && event->type() == QEvent::KeyPress) {
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->modifiers() == Qt::NoModifier && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
      LoadFile();
      return true;
    }
    if (options_.deleteItems && key->modifiers() == Qt::NoModifier && key->key() == Qt::Key_Delete) {
      DeleteItems();
      return true;
    }
    if (key->modifiers() == Qt::NoModifier && key->key() == Qt::Key_Space) {
      InternalViewer();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh
