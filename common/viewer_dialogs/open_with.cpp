#include "common/viewer_dialogs/open_with.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QStandardPaths>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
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

frmOpenFileWith::frmOpenFileWith(QWidget *parent) : QDialog(parent) {
  Host &host = Host::current();
  // A program that keeps the list's path in its settings names it here.
  const QString chosenList = host.value(QStringLiteral("OpenWithListPath")).toString();
  const QString listPath = chosenList.isEmpty() ? QDir(programFolder()).filePath(kOpenWithListName) : chosenList;
  setWindowTitle(QDir::toNativeSeparators(listPath));
  auto *bar = new QMenuBar(this);
  ApplyMenuFont(bar);
  mnuLoadFile = bar->addAction(QStringLiteral("&Load file"));
  mnuInternalViewer = bar->addAction(QStringLiteral("&Internal viewer"));
  mnuDelete = bar->addAction(QStringLiteral("&Delete item"));
  mnuDelete->setToolTip(QStringLiteral("Delete item from list"));
  mnuExit = bar->addAction(QStringLiteral("E&xit"));
  connect(mnuLoadFile, &QAction::triggered, this, &frmOpenFileWith::LoadFile);
  connect(mnuInternalViewer, &QAction::triggered, this, &frmOpenFileWith::InternalViewer);
  connect(mnuDelete, &QAction::triggered, this, &frmOpenFileWith::DeleteItems);
  connect(mnuExit, &QAction::triggered, this, &QDialog::reject);

  const QString file = host.value(QStringLiteral("OpenWithFile")).toString();
  const qsizetype slash = file.lastIndexOf(QLatin1Char('/'));
  lblFiletoLoad = new QLabel(file.mid(slash + 1), this);
  lblDirectory = new QLabel(slash <= 0 ? QStringLiteral("/") : file.left(slash), this);
  ListView1 = new QTreeWidget(this);
  ListView1->setRootIsDecorated(false);
  ListView1->setHeaderLabels({QStringLiteral("Program"), QStringLiteral("Folder")});
  ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ListView1->installEventFilter(this);
  connect(ListView1, &QTreeWidget::itemDoubleClicked, this, [this] { LoadFile(); });
  listPath_ = listPath;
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
  layout->addWidget(lblFiletoLoad);
  layout->addWidget(lblDirectory);
  layout->addWidget(ListView1);
  resize(twipsToPixels(6000), twipsToPixels(7000));
  // A program that keeps the window's height: a kept height above the
  // least one is taken, and the height is kept again when it closes.
  const int keptHeight = host.setting(QStringLiteral("OpenWith.Height"), 0).toInt();
  if (keptHeight > 7000) resize(width(), twipsToPixels(keptHeight));
  connect(this, &QDialog::finished, this, [this] {
    Host &h = Host::current();
    if (h.hasSetting(QStringLiteral("OpenWith.Height"))) h.setSetting(QStringLiteral("OpenWith.Height"), pixelsToTwips(height()));
  });
  ApplyWindowStyle(this);
}

void frmOpenFileWith::showModal(QWidget *parent) {
  frmOpenFileWith w(parent);
  runModal(w);
}

void frmOpenFileWith::LoadFile() {
  QTreeWidgetItem *item = ListView1->currentItem();
  if (!item) return;
  const int row = ListView1->indexOfTopLevelItem(item);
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

void frmOpenFileWith::DeleteItems() {
  if (programs_.isEmpty()) return;
  QList<int> chosen;
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
    if (ListView1->topLevelItem(i)->isSelected()) chosen << i;
  if (chosen.isEmpty()) {
    msgBox(QStringLiteral("No items selected."), mb::OkOnly | mb::Information, QString(), this);
    return;
  }
  if (msgBox(QStringLiteral("Delete ") + QString::number(chosen.size()) + QStringLiteral(" items from list ? "),
             mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) != mb::Yes)
    return;
  const QString gone = QStringLiteral("---");
  for (int i : chosen) {
    programs_[i] = {gone, gone};
    ListView1->topLevelItem(i)->setText(0, gone);
    ListView1->topLevelItem(i)->setText(1, gone);
  }
  listChanged_ = true;
  ListView1->viewport()->update();
}

void frmOpenFileWith::done(int r) {
  if (listChanged_) {
    QStringList lines;
    for (const OpenWithProgram &p : programs_)
      if (p.name != QLatin1String("---")) lines << p.name << p.folder;
    QString error;
    if (!writeListFile(listPath_, lines, &error))
      msgBox(QStringLiteral("Cannot save this file :\r\n\r\n") + QDir::toNativeSeparators(listPath_) +
                 QStringLiteral("\r\n\r\nError: \"") + error + QLatin1Char('"'),
             mb::OkOnly | mb::Critical, QString(), this);
    listChanged_ = false;
  }
  QDialog::done(r);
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
    if (key->modifiers() == Qt::NoModifier && key->key() == Qt::Key_Delete) {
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
