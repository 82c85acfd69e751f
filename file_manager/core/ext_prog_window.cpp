#include "file_manager/core/ext_prog_window.h"

#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/dispatcher.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/format_dialogs/file_error.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/positional_settings.h"
#include "file_manager/core/file_dispatch.h"

namespace vh::shelver {

namespace {
const QString kDeletedMark = QStringLiteral("---");

QString bareExtension(QString typed) {
  typed.remove(QLatin1Char('*'));
  typed.remove(QLatin1Char('.'));
  typed.remove(QLatin1Char(' '));
  return typed.toUpper();
}
}  // namespace

frmExt_And_Prog::frmExt_And_Prog(ExtProgOptions options, QWidget *parent) : QDialog(parent), options_(std::move(options)) {
  setObjectName(QStringLiteral("frmExt_And_Prog"));
  auto *layout = new QVBoxLayout(this);
  auto *bar = new QMenuBar(this);
  layout->setMenuBar(bar);
  QMenu *file = bar->addMenu(QStringLiteral("&File"));
  const auto item = [this](QMenu *menu, const QString &caption, void (frmExt_And_Prog::*run)()) {
    menu->addAction(caption, this, run);
  };
  file->addAction(QStringLiteral("&Close"), this, &QDialog::reject);
  QMenu *edit = bar->addMenu(QStringLiteral("&Edit"));
  item(edit, QStringLiteral("&Add item"), &frmExt_And_Prog::AddItem);
  item(edit, QStringLiteral("D&uplicate"), &frmExt_And_Prog::Duplicate);
  item(edit, QStringLiteral("&Delete item"), &frmExt_And_Prog::DeleteItems);
  item(edit, QStringLiteral("E&xtension"), &frmExt_And_Prog::EditExtension);
  item(edit, QStringLiteral("&Program"), &frmExt_And_Prog::ChooseProgram);
  edit->addAction(QStringLiteral("&Save to disk"), this, [this] { SaveToDisk(); });
  item(edit, QStringLiteral("&Edit file"), &frmExt_And_Prog::EditFile);

  layout->addWidget(new QLabel(QStringLiteral("These programs are used when you press Return or Double Click on a file"), this));
  ListView1 = objectNamed(new QTreeWidget(this), "ListView1");
  ListView1->setColumnCount(2);
  ListView1->setHeaderLabels({QStringLiteral("Extension"), QStringLiteral("Program to use")});
  ListView1->setRootIsDecorated(false);
  ListView1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  ListView1->setSortingEnabled(true);
  ListView1->sortByColumn(0, Qt::AscendingOrder);
  layout->addWidget(ListView1, 1);

  Frame1 = objectNamed(new QGroupBox(this), "Frame1");
  auto *frameRow = new QHBoxLayout(Frame1);
  txtNote = objectNamed(new QLineEdit(Frame1), "txtNote");
  cmdAccept = objectNamed(new QPushButton(QStringLiteral("Acce&pt"), Frame1), "cmdAccept");
  cmdReject = objectNamed(new QPushButton(QStringLiteral("&Reject"), Frame1), "cmdReject");
  frameRow->addWidget(txtNote, 1);
  frameRow->addWidget(cmdAccept);
  frameRow->addWidget(cmdReject);
  layout->addWidget(Frame1);
  Frame1->hide();

  auto *buttons = new QHBoxLayout;
  const auto button = [this, buttons](const char *name, const QString &caption) {
    auto *b = objectNamed(new QPushButton(caption, this), name);
    b->setAutoDefault(false);
    buttons->addWidget(b);
    return b;
  };
  cmdAdd = button("cmdAdd", QStringLiteral("Add"));
  cmdDuplicate = button("cmdDuplicate", QStringLiteral("Duplicate"));
  cmdDelete = button("cmdDelete", QStringLiteral("Delete"));
  cmdExtension = button("cmdExtension", QStringLiteral("Extension"));
  cmdProgram = button("cmdProgram", QStringLiteral("Program"));
  cmdSave = button("cmdSave", QStringLiteral("Save"));
  cmdEditList = button("cmdEditList", QStringLiteral("Edit file"));
  cmdExit = button("cmdExit", QStringLiteral("Close"));
  layout->addLayout(buttons);

  connect(cmdAdd, &QPushButton::clicked, this, &frmExt_And_Prog::AddItem);
  connect(cmdDuplicate, &QPushButton::clicked, this, &frmExt_And_Prog::Duplicate);
  connect(cmdDelete, &QPushButton::clicked, this, &frmExt_And_Prog::DeleteItems);
  connect(cmdExtension, &QPushButton::clicked, this, &frmExt_And_Prog::EditExtension);
  connect(cmdProgram, &QPushButton::clicked, this, &frmExt_And_Prog::ChooseProgram);
  connect(cmdSave, &QPushButton::clicked, this, [this] { SaveToDisk(); });
  connect(cmdEditList, &QPushButton::clicked, this, &frmExt_And_Prog::EditFile);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdAccept, &QPushButton::clicked, this, &frmExt_And_Prog::Accept);
  connect(cmdReject, &QPushButton::clicked, this, &frmExt_And_Prog::Reject);
  connect(txtNote, &QLineEdit::returnPressed, this, &frmExt_And_Prog::Accept);

  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
  QFont listFont(Host::current().setting(QStringLiteral("InputLineFontName"), ListView1->font().family()).toString());
  const int size = Host::current().setting(QStringLiteral("InputLineFontSize"), 0).toInt();
  if (size > 0) listFont.setPointSize(size);
  listFont.setBold(false);
  ListView1->setFont(listFont);
  txtNote->setFont(listFont);
  resize(820, 520);
  ListView1->setColumnWidth(0, 140);
  listPath_ = extensionProgramListPath();
  ReadExtProgList();
}

void frmExt_And_Prog::showModal(ExtProgOptions options, QWidget *parent) {
  frmExt_And_Prog w(std::move(options), parent);
  runModal(w);
}

void frmExt_And_Prog::setCaption() {
  setWindowTitle(QDir::toNativeSeparators(listPath_) + QStringLiteral("  ( ") +
                 QString::number(ListView1->topLevelItemCount()) + QStringLiteral(" entries )"));
}

void frmExt_And_Prog::ReadExtProgList() {
  ListView1->clear();
  added_ = 0;
  QList<ExtensionProgram> entries;
  QString error;
  if (readExtensionProgramList(listPath_, entries, &error, &comments_) != ExtensionListRead::Read) {
    msgBox(error, mb::OkOnly | mb::Exclamation);
  } else {
    for (const ExtensionProgram &e : entries) {
      auto *it = new QTreeWidgetItem(ListView1, QStringList{e.extension, e.program});
      it->setData(0, Qt::UserRole, QString(QStringLiteral("K_") + QString::number(++added_)));
    }
  }
  if (QTreeWidgetItem *first = ListView1->topLevelItem(0)) ListView1->setCurrentItem(first);
  ListAltered = 0;
  setCaption();
}

void frmExt_And_Prog::AddItem() {
  auto *it = new QTreeWidgetItem(ListView1, QStringList{QString(), QString()});
  it->setData(0, Qt::UserRole, QString(QStringLiteral("K_") + QString::number(++added_)));
  ListView1->clearSelection();
  ListView1->setCurrentItem(it);
  ListView1->setFocus();
  ListAltered = 1;
  setCaption();
}

void frmExt_And_Prog::Duplicate() {
  QTreeWidgetItem *from = ListView1->currentItem();
  if (!from) return;
  auto *it = new QTreeWidgetItem(ListView1, QStringList{from->text(0), from->text(1)});
  it->setData(0, Qt::UserRole, QString(QStringLiteral("K_") + QString::number(++added_)));
  ListView1->clearSelection();
  ListView1->setCurrentItem(it);
  ListAltered = 1;
  setCaption();
}

void frmExt_And_Prog::DeleteItems() {
  if (ListView1->topLevelItemCount() == 0) return;
  const QList<QTreeWidgetItem *> selected = ListView1->selectedItems();
  if (selected.isEmpty()) {
    WarnNoItemsSelected();
    return;
  }
  if (msgBox(QStringLiteral("Delete ") + QString::number(selected.size()) + QStringLiteral(" items from list ? "),
             mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes)
    return;
  for (QTreeWidgetItem *it : selected) {
    it->setText(0, kDeletedMark);
    it->setText(1, kDeletedMark);
  }
  ListAltered = 1;
}

void frmExt_And_Prog::EditExtension() {
  QTreeWidgetItem *it = ListView1->currentItem();
  if (!it) return;
  EditMode = 1;
  Frame1->setTitle(QStringLiteral("Enter file name extension (typically three letters)"));
  txtNote->setText(it->text(0));
  Frame1->show();
  txtNote->setFocus();
}

QString frmExt_And_Prog::pick(const QString &title, const QString &pattern, const QString &proposed, bool save) {
  const QString kept = QDir::currentPath();
  QString chosen;
  if (options_.pickFile) {
    chosen = options_.pickFile(title, pattern, proposed, save);
  } else {
    QString folder;
    chosen = ShowWindowsFileDialog(pattern, title, proposed, folder, save ? 1 : 0).file;
  }
  QDir::setCurrent(kept);
  return chosen;
}

void frmExt_And_Prog::ChooseProgram() {
  QTreeWidgetItem *it = ListView1->currentItem();
  if (!it) return;
  const QString chosen =
      pick(QStringLiteral("Set program for files with given extension  [ ") + it->text(0) + QStringLiteral(" ]"),
           QStringLiteral("*"), QString(), false);
  if (chosen.isEmpty()) return;
  EditMode = 2;
  Frame1->setTitle(QStringLiteral("Program to load this type of file with"));
  txtNote->setText(chosen);
  Frame1->show();
  txtNote->setFocus();
}

void frmExt_And_Prog::Accept() {
  QTreeWidgetItem *it = ListView1->currentItem();
  if (it && EditMode == 1) it->setText(0, bareExtension(txtNote->text()));
  if (it && EditMode == 2) it->setText(1, txtNote->text().trimmed());
  if (it && EditMode != 0) ListAltered = 1;
  EditMode = 0;
  Frame1->hide();
}

void frmExt_And_Prog::Reject() {
  EditMode = 0;
  Frame1->hide();
}

bool frmExt_And_Prog::SaveToDisk() {
  if (ListView1->topLevelItemCount() == 0) {
    msgBox(QStringLiteral("Data grid contains no entries !"), mb::OkOnly | mb::Exclamation);
    return false;
  }
  QList<ExtensionProgram> entries;
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i)
    entries.append({ListView1->topLevelItem(i)->text(0), ListView1->topLevelItem(i)->text(1)});
  QString problem;
  const QByteArray bytes = serializeExtensionPrograms(entries, &problem);
  if (!problem.isEmpty()) {
    msgBox(problem, mb::OkOnly | mb::Exclamation);
    return false;
  }
  const QString chosen = pick(QString(), QStringLiteral("*.lst;*.txt;*.asc"), listPath_, true);
  if (chosen.isEmpty()) return false;
  // The user's comment lines stay, ahead of the entries.  Written whole: a
  // failed save keeps the old file and the list altered; a list this
  // program could not read (a damaged one, a pipe) holds what the window
  // never showed, and is not replaced by the window's rows.
  QString error;
  if (!writeListBytes(chosen, joinListLines(comments_) + bytes, &error)) {
    ReportFailedSave(chosen, error);
    return false;
  }
  listPath_ = chosen;
  setExtensionProgramListPath(chosen);
  ListAltered = 0;
  setCaption();
  return true;
}

void frmExt_And_Prog::EditFile() {
  if (options_.editFile)
    options_.editFile(listPath_);
  else
    EditInTextEditor(listPath_);
  if (msgBox(QStringLiteral("Reload list of extensions + programs from file?"), mb::YesNo | mb::Question) == mb::Yes)
    ReadExtProgList();
}

void frmExt_And_Prog::done(int result) {
  if (ListAltered == 1 &&
      msgBox(QStringLiteral("Save the list of extensions + programs before existing?"), mb::YesNo | mb::Question) == mb::Yes &&
      !SaveToDisk())
    return;  // a cancelled or failed save keeps the window open
  QDialog::done(result);
}

}  // namespace vh::shelver
